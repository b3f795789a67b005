// vexlor-cli export: a saved geometry file set written as a POV-Ray or Polyray scene, exactly
// as File > Export writes it when the output name is typed at its prompt.

#include <iostream>

#include "cli/arguments.h"
#include "cli/batch_platform.h"
#include "cli/commands.h"
#include "curves/save_path.h"
#include "export/export_driver.h"
#include "files/geometry_files.h"
#include "shell/program_files.h"
#include "state/app.h"

namespace vexlor::cli {

namespace {

constexpr const char* ExportUsage =
    "export [--format pov|polyray|pov37] [--polyray] [--raytracer pov|polyray] [--camera] "
    "[--viewpoint] SCENE.cad OUT";

void PrintExportHelp(std::ostream& out) {
    out << "usage: vexlor-cli " << ExportUsage << "\n"
        << "\n"
           "Loads the geometry file set SCENE.cad with its .tex and .wrl files, writes the\n"
           "transformed points of every path to its .pth file, then writes the scene to OUT.\n"
           "\n"
           "  --format pov|polyray|pov37\n"
           "                         the scene to write: POV-Ray (default), Polyray, or\n"
           "                         POV-Ray 3.7 (seen as the iso view shows it, or through\n"
           "                         the camera with --camera)\n"
           "  --polyray              the same as --format polyray\n"
           "  --raytracer pov|polyray\n"
           "                         the catalogues to read from the current directory:\n"
           "                         colors.pv and textures.pv (pov, default) or\n"
           "                         colors.def and textures.def (polyray); without\n"
           "                         them, VEXLOR's own list of POV-Ray 3.7's colour\n"
           "                         names tells colours from textures\n"
           "  --camera               include the camera block with its initial values\n"
           "  --viewpoint            include the viewpoint block with its initial values\n"
           "  --help                 show this text\n"
           "\n"
           "Messages go to standard error. Exit status: 0 written, 1 the export failed or\n"
           "wrote nothing, 2 bad arguments.\n";
}

// The cli:: is needed: this one-argument function hides the shared one of the same name, so an
// unqualified call would find only itself.
int BadArguments(const std::string& why) { return cli::BadArguments("export", ExportUsage, why); }

int RunExport(const std::vector<std::string>& args) {
    // The scene format and the catalogue choice are separate: "--format polyray" alone still reads
    // the POV-Ray catalogues. When an option is repeated the last one wins, so "--format pov
    // --polyray" writes Polyray.
    SceneFormat format = SceneFormat::Pov;
    RayTracer rayTracer = RayTracer::PovRay;
    bool camera = false;
    bool viewpoint = false;
    std::vector<std::string> files;
    Arguments arguments(args);
    while (arguments.Next()) {
        const std::string& a = arguments.Current();
        std::string value;
        if (!arguments.IsOption()) {
            files.push_back(a);
        } else if (a == "--help" || a == "-h") {
            // Help answers as soon as it is reached: a bad option before it still ends with status
            // 2, while anything after it is not looked at.
            PrintExportHelp(std::cout);
            return 0;
        } else if (a == "--polyray") {
            format = SceneFormat::Polyray;
        } else if (a == "--format") {
            if (!arguments.TakeValue(value))
                return BadArguments("--format needs pov, polyray or pov37");
            const std::string& name = value;
            if (name == "pov")
                format = SceneFormat::Pov;
            else if (name == "polyray")
                format = SceneFormat::Polyray;
            else if (name == "pov37")
                format = SceneFormat::Pov37;
            else
                return BadArguments("unknown format \"" + name + "\"");
        } else if (a == "--camera") {
            camera = true;
        } else if (a == "--viewpoint") {
            viewpoint = true;
        } else if (a == "--raytracer") {
            if (!arguments.TakeValue(value))
                return BadArguments("--raytracer needs pov or polyray");
            if (!ParseRayTracer(value, rayTracer))
                return BadArguments("unknown ray tracer \"" + value + "\"");
        } else {
            return BadArguments("unknown option \"" + a + "\"");
        }
    }
    if (files.size() != 2) return BadArguments("give the scene file and the output file");
    // An empty answer is also what InputBox returns when nothing is queued, so the export could
    // not tell it from a prompt left unanswered. It is refused here as a bad argument, before
    // anything is loaded.
    if (files[1].empty()) return BadArguments("the output file name is empty");

    // The platform and the surface are declared before the App that is built on them, so they
    // outlive it. The export needs no picture, hence a surface that draws nothing.
    BatchPlatform platform(std::cerr);
    NullSurface surface;
    App app(platform, surface);
    app.exports.BundledCatalogs = BundledCatalogDir(RunningProgramDir());
    app.exports.RayTracerChoice = rayTracer;
    app.exports.Camera.CameraStatus = camera;
    app.exports.Viewpoint.ViewpointStatus = viewpoint;
    // A set that does not load ends the run before the path points or the scene are written.
    if (!LoadGeometrySet(app, files[0])) return 1;
    SavePathCMD(app);
    // Prompts take their answers in the order they were queued. This one is added after
    // SavePathCMD and just before ExportScene, so the first prompt of the export receives the
    // output name and nothing earlier can use it up.
    platform.AnswerPrompt(files[1]);
    // Every result other than Written gives status 1, so a script can rely on 0 meaning that the
    // scene was written.
    return ExportScene(app, format) == ExportResult::Written ? 0 : 1;
}

}  // namespace

Command ExportCommand() { return {"export", ExportUsage, RunExport}; }

}  // namespace vexlor::cli
