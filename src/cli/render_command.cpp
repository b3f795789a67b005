// vexlor-cli render: the render preview without a window. The scene is seen as a view shows it
// and rendered by POV-Ray into a PNG picture.

#include <iostream>

#include "cli/arguments.h"
#include "cli/batch_platform.h"
#include "cli/commands.h"
#include "cli/spawn_ray_trace.h"
#include "core/text_file.h"
#include "export/pov37_export.h"
#include "export/render_preview.h"
#include "files/geometry_files.h"
#include "shell/program_files.h"
#include "state/app.h"
#include "view/projection.h"
#include "view/view_window.h"

namespace vexlor::cli {

namespace {

constexpr const char* RenderUsage =
    "render [--view iso|yx|yz|zx] [--size W H] [--quality draft|normal|high] SCENE.cad OUT.png";

constexpr const char* RenderHelp =
    "Renders the scene of a geometry file set with POV-Ray as the view shows it: an\n"
    "orthographic camera frames the world window of its .wrl file, and a scene without a light\n"
    "is lit from the camera. The picture is the render preview of the window.\n"
    "\n"
    "  --view V     iso (the default), yx, yz or zx\n"
    "  --size W H   the picture's width and height in pixels (default 480 480)\n"
    "  --quality Q  draft (no antialiasing), normal (the default, as the preview) or high\n"
    "               (finer antialiasing, area lights and every effect)\n"
    "\n"
    "POV-Ray's warnings and errors go to standard error. Exit status: 0 rendered, 1 POV-Ray\n"
    "is missing or failed, 2 bad arguments.\n";

// The cli:: qualifier is needed: unqualified, the name would find this one-argument function first
// and hide the shared one.
int BadArguments(const std::string& why) { return cli::BadArguments("render", RenderUsage, why); }

int RenderInFolder(App& app, int width, int height, RenderQuality quality, const std::string& out);

int RunRender(const std::vector<std::string>& args) {
    std::string view = "iso";
    int width = 480, height = 480;
    RenderQuality quality = RenderQuality::Normal;
    std::vector<std::string> files;
    Arguments arguments(args);
    while (arguments.Next()) {
        const std::string& a = arguments.Current();
        std::string w, h;
        if (!arguments.IsOption()) {
            files.push_back(a);
        } else if (a == "--help" || a == "-h") {
            std::cout << "usage: vexlor-cli " << RenderUsage << "\n\n" << RenderHelp;
            return 0;
        } else if (a == "--view") {
            if (!arguments.TakeValue(view)) return BadArguments("--view needs a value");
            if (!IsViewName(view)) return BadArguments("unknown view \"" + view + "\"");
        } else if (a == "--size") {
            // The tests run left to right and stop at the first failure, so both values are taken
            // before either is read as a number. "--size 640" at the end of the line fails on the
            // second TakeValue; "--size 640 0" fails in the second ReadInt, below its lower bound
            // of 1.
            if (!arguments.TakeValue(w) || !arguments.TakeValue(h) || !ReadInt(w, 1, 8192, width) ||
                !ReadInt(h, 1, 8192, height))
                return BadArguments("--size takes a width and a height from 1 to 8192 pixels");
        } else if (a == "--quality") {
            std::string name;
            if (!arguments.TakeValue(name)) return BadArguments("--quality needs a value");
            if (!ReadQuality(name, quality))
                return BadArguments("unknown quality \"" + name + "\"");
        } else {
            return BadArguments("unknown option \"" + a + "\"");
        }
    }
    if (files.size() != 2) return BadArguments("give one geometry file and one output file");

    // Declared before the App that is built on them, so the platform and the surface are destroyed
    // after it.
    BatchPlatform platform(std::cerr);
    NullSurface surface;
    App app(platform, surface);
    app.exports.BundledCatalogs = BundledCatalogDir(RunningProgramDir());
    ResetView(app);
    if (!LoadGeometrySet(app, files[0])) return 1;
    // Set after the load, so that nothing the load does to app.view can replace the view chosen on
    // the command line.
    SetNamedView(app.view, view);
    if (app.objects.ObjectCount < 1) {
        std::cerr << "vexlor-cli render: " << NoObjectsMessage << "\n";
        return 1;
    }

    // SIGINT and SIGTERM end POV-Ray and remove its folder before the companion ends with them.
    InterruptGuard interrupts;
    // The temporary folder belongs to RenderInFolder and is destroyed when that call returns. This
    // must come before Reraise, which does not return: a folder object still in scope here would
    // never get its destructor run. Keep the work that needs the folder inside that function.
    const int status = RenderInFolder(app, width, height, quality, files[1]);
    if (InterruptGuard::Signal() != 0) InterruptGuard::Reraise();
    return status;
}

int RenderInFolder(App& app, int width, int height, RenderQuality quality, const std::string& out) {
    TempFolder folder;
    // The two texts differ in effect: a problem ends the render with status 1, while a message is
    // only shown and the render goes on.
    const PreparedRender prepared = PrepareRender(app, folder.Path(), width, height, quality);
    if (!prepared.problem.empty()) {
        std::cerr << "vexlor-cli render: " << prepared.problem << "\n";
        return 1;
    }
    if (!prepared.message.empty()) std::cerr << prepared.message << "\n";
    RayTraceResult result;
    SpawnRayTrace process;
    // Start waits for the child and calls the done callback before it returns, so result is filled
    // in on the next line and can be captured by reference. Progress is ignored, as there is no
    // window to show it in.
    process.Start(
        prepared.job, [](int) {}, [&](const RayTraceResult& r) { result = r; });
    // Nothing is printed: Cancelled means a signal was caught, and RunRender then ends the process
    // with that signal instead of using this status.
    if (result.end == RayTraceEnd::Cancelled) return 1;
    if (result.end == RayTraceEnd::NotStarted) {
        std::cerr << NoPovRayMessage << "\n";
        return 1;
    }
    if (const std::string warnings = RayTracerWarnings(result.messages); !warnings.empty())
        std::cerr << warnings << "\n";
    // Read into memory while the folder still exists; the file goes away with it on return.
    const auto picture = ReadWholeFile(prepared.imagePath);
    // Success needs both a zero status and a readable picture. A ray tracer ended by SIGKILL
    // reports 128 + 9 = 137 and fails here even if it left a partial picture, so OUT.png is not
    // replaced by it.
    if (result.exitStatus != 0 || !picture) {
        std::cerr << ErrorAtObject(RayTracerErrorText(result.messages), prepared.lines) << "\n";
        return 1;
    }
    if (!WriteFileAtomically(out, *picture)) {
        std::cerr << "vexlor-cli render: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

Command RenderCommand() { return {"render", RenderUsage, RunRender}; }

}  // namespace vexlor::cli
