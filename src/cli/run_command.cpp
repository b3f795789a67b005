// vexlor-cli run: a scripted session, started as the program starts and driven line by line.

#include "cli/run_command.h"

#include <iostream>

#include "cli/arguments.h"
#include "core/text_file.h"
#include "export/catalogs.h"
#include "script/script_platform.h"
#include "script/script_runner.h"
#include "script/script_surface.h"
#include "shell/program_files.h"
#include "shell/startup.h"
#include "state/app.h"

namespace vexlor::cli {

namespace {

constexpr const char* RunUsage = "run [--raytracer pov|polyray] SCRIPT";

void PrintRunHelp(std::ostream& out) {
    out << "usage: vexlor-cli " << RunUsage << "\n"
        << "\n"
           "Starts VEXLOR without a window, as start-up does, and runs SCRIPT in the current\n"
           "directory. Blank lines and lines starting with # are ignored. Lines:\n"
           "\n"
           "  NAME                      click the control NAME (SphereCMD, XformCMD, GridCMD, "
           "...)\n"
           "  answer TEXT               the answer to the next prompt (empty: cancel)\n"
           "  button Yes|No             the answer to the next Yes/No question\n"
           "  button Save|Don't Save|Cancel   the answer to the question before unsaved\n"
           "                            changes are lost (Exit)\n"
           "  file PATH | file          the choice in the next open-file dialog (alone: cancel)\n"
           "  dialog NAME C=TEXT ... B  set controls of the next showing of dialog NAME, press B\n"
           "  set CONTROL VALUE         change a text box, VScroll1, SessionList, or MeshLines,\n"
           "                            MeshStatus or ControlGridStatus while BezierSetupCMD\n"
           "                            has the Bezier options open\n"
           "  press left|right X Y [shift]   press the pointer on Picture1 (surface units)\n"
           "  drag left X1 Y1 X2 Y2 [shift|ctrl]  press, move in steps and release: a drag moves,\n"
           "                                 turns (shift) or scales (ctrl) the picked object\n"
           "  move X Y                  move the pointer over Picture1\n"
           "  dump                      print the state\n"
           "\n"
           "  --raytracer pov|polyray   the ray tracer chosen at start-up (default pov)\n"
           "\n"
           "Messages, beeps and prompts are printed as they happen. Exit status: 0 every line ran\n"
           "and every answer was used, 1 something was missing or left over, 2 a malformed script\n"
           "or bad arguments.\n";
}

// Adds this command's name and usage to the shared report; its result is the exit status the
// callers return.
int BadArguments(const std::string& why) { return cli::BadArguments("run", RunUsage, why); }

// Builds a session by hand in the order start-up needs, then leaves everything else to RunScript.
// Options may stand before or after the script's name, because a word that is not an option is
// simply collected.
int RunScriptFile(const std::vector<std::string>& args) {
    RayTracer rayTracer = RayTracer::PovRay;
    std::vector<std::string> files;
    Arguments arguments(args);
    while (arguments.Next()) {
        const std::string& a = arguments.Current();
        std::string value;
        if (!arguments.IsOption()) {
            files.push_back(a);
        } else if (a == "--help" || a == "-h") {
            // Help wins over whatever follows it, but an error in an earlier argument has already
            // ended the loop.
            PrintRunHelp(std::cout);
            return 0;
        } else if (a == "--raytracer") {
            if (!arguments.TakeValue(value))
                return BadArguments("--raytracer needs pov or polyray");
            // The choice is written straight into rayTracer, so when the option is repeated the
            // last one counts.
            if (!ParseRayTracer(value, rayTracer))
                return BadArguments("unknown ray tracer \"" + value + "\"");
        } else {
            return BadArguments("unknown option \"" + a + "\"");
        }
    }
    if (files.size() != 1) return BadArguments("give one script file");
    const auto script = ReadWholeFile(files[0]);
    // An unreadable script gives 2, like a bad argument: status 1 is left to scripts that did run.
    if (!script) {
        std::cerr << "vexlor-cli run: cannot read " << files[0] << "\n";
        return 2;
    }

    // The platform and RunScript below write to the same stream, so messages, prompts and dumps
    // appear in the order in which they happen.
    ScriptPlatform platform(std::cout);
    ScriptSurface surface;
    App app(platform, surface);
    app.exports.BundledCatalogs = BundledCatalogDir(RunningProgramDir());
    // The two need each other: the App is constructed with the platform, so the platform can be
    // given the App only afterwards. Attach comes before NewScene so that the link is in place for
    // the first code that works on the session.
    platform.Attach(app);
    NewScene(app);
    // Both fields are set after NewScene, so nothing it resets can undo them, and before
    // RunScript, so the first line of the script already finds the chosen ray tracer.
    app.startup.FirstActivation = 1;
    app.exports.RayTracerChoice = rayTracer;
    const ScriptResult result = RunScript(*script, app, platform, std::cout);
    // The status is passed on unchanged. The error text goes to standard error with the script's
    // name, apart from the session's own output on standard output.
    if (result.status != 0)
        std::cerr << "vexlor-cli run: " << files[0] << ": " << result.error << "\n";
    return result.status;
}

}  // namespace

Command RunCommand() { return {"run", RunUsage, RunScriptFile}; }

}  // namespace vexlor::cli
