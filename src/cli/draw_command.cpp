/*
 * Draws a saved scene without a window and writes the picture to a file. ParseOptions fills a
 * DrawOptions or returns the complaint; RunDraw then makes the output, gives its canvas to the
 * App, loads the scene, applies the view options and redraws before saving. The options are
 * applied after the load and before the redraw, so they act on the loaded scene and show in the
 * picture.
 */
#include "cli/draw_command.h"

#include <algorithm>
#include <iostream>

#include "cli/arguments.h"
#include "cli/batch_platform.h"
#include "cli/picture_output.h"
#include "files/data_files.h"
#include "files/geometry_files.h"
#include "state/app.h"
#include "view/draw_object.h"
#include "view/projection.h"
#include "view/view_window.h"

namespace vexlor::cli {

namespace {

constexpr const char* Usage =
    "draw [--view iso|yx|yz|zx] [--grid N] [--mesh N] [--no-control-grid] [--size PX] SCENE.cad "
    "OUT";

constexpr const char* Help =
    "Draws the scene of a geometry file set as the window shows it and writes the picture.\n"
    "The set is loaded as Open does, with the world window of its .wrl file.\n"
    "\n"
    "  --view V           iso (the default), yx, yz or zx\n"
    "  --grid N           show the grid with N divisions (2 or more)\n"
    "  --mesh N           draw Bezier patches as their surface mesh of N lines (3 to 13)\n"
    "  --no-control-grid  leave out the Bezier control nets\n"
    "  --size PX          PNG width and height in pixels (default 800)\n"
    "\n"
    "OUT ending in .svg gets an SVG picture in surface units (0 to 10000), OUT ending in .png a\n"
    "PNG picture.\n";

struct DrawOptions {
    std::string view = "iso";
    int grid = 0;  // 0: no grid
    int mesh = 0;  // 0: mesh off
    bool controlGrid = true;
    int size = 800;
    std::string scene, out;
};

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The length test comes first because the subtraction would wrap round for a text shorter than
    // the suffix. Case matters, so "a.SVG" does not end in ".svg".
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// An empty text when the arguments are sound, else what is wrong with them.
std::string ParseOptions(const std::vector<std::string>& args, DrawOptions& o) {
    std::vector<std::string> positional;
    Arguments arguments(args);
    while (arguments.Next()) {
        const std::string& a = arguments.Current();
        std::string v;
        if (!arguments.IsOption()) {
            positional.push_back(a);
        } else if (a == "--no-control-grid") {
            o.controlGrid = false;
        } else if (a == "--view" || a == "--grid" || a == "--mesh" || a == "--size") {
            if (!arguments.TakeValue(v)) return a + " needs a value";
            // A numeric branch is entered only when its value is bad: a good one is stored by
            // ReadInt inside the condition, and the remaining tests then fail on the option's
            // name. A grid or mesh of 0 can only mean that the option was not given, as the
            // accepted ranges start at 2 and 3.
            if (a == "--view") {
                if (!IsViewName(v)) return "unknown view \"" + v + "\"";
                o.view = v;
            } else if (a == "--grid" && !ReadInt(v, 2, 1000, o.grid)) {
                return "--grid takes a number of divisions from 2 to 1000";
            } else if (a == "--mesh" && !ReadInt(v, 3, 13, o.mesh)) {
                return "--mesh takes a number of mesh lines from 3 to 13";
            } else if (a == "--size" && !ReadInt(v, 16, 8192, o.size)) {
                return "--size takes a number of pixels from 16 to 8192";
            }
        } else {
            return "unknown option \"" + a + "\"";
        }
    }
    if (positional.size() != 2) return "give one geometry file and one output file";
    o.scene = positional[0];
    o.out = positional[1];
    if (!EndsWith(o.out, ".svg") && !EndsWith(o.out, ".png"))
        return "the output file must end in .svg or .png";
    return "";
}

// The data files of the records that drawing had to skip, each named once.
std::vector<std::string> UnreadableDrawnFiles(const App& app) {
    // Draws every record a second time onto a surface that keeps nothing, just to learn each
    // outcome. Records count from 1. Two records that use the same missing file give one entry,
    // placed where the first was met.
    std::vector<std::string> names;
    NullSurface nowhere;
    for (int i = 1; i <= app.objects.ObjectCount; ++i) {
        const std::string& record = app.objects.Record(i);
        if (DrawObject(record, app.view, nowhere) != DrawOutcome::MissingFile) continue;
        const std::string name = Field(SplitRecord(record), 2);
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

int RunDraw(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << "usage: vexlor-cli " << Usage << "\n\n" << Help;
        return 0;
    }
    DrawOptions o;
    if (std::string problem = ParseOptions(args, o); !problem.empty()) {
        return BadArguments("draw", Usage, problem);
    }

    // Declared before the App, so the canvas outlives the App that draws on it. The pixel size
    // reaches only the PNG output; an SVG ignores it.
    std::unique_ptr<PictureOutput> output =
        EndsWith(o.out, ".svg") ? MakeSvgOutput() : MakePngOutput(o.size);
    BatchPlatform platform(std::cerr);
    App app(platform, output->Canvas());
    // The reset comes before the load, so it cannot undo the world window that the set brings.
    ResetView(app);
    if (!LoadGeometrySet(app, o.scene)) return 1;

    SetNamedView(app.view, o.view);
    if (o.grid > 0) {
        // The cast cannot overflow, as ParseOptions stops at 1000 divisions. DeriveGrid has to
        // follow, since it works from the new count.
        app.view.GridDivisions = static_cast<int16_t>(o.grid);
        DeriveGrid(app.view);
        app.view.GridOn = 1;
    }
    if (o.mesh > 0) {
        app.view.Bezier.MeshStatus = true;
        app.view.Bezier.MeshLines = static_cast<int16_t>(o.mesh);
    }
    app.view.Bezier.ControlGridStatus = o.controlGrid;
    app.surface.Clear();
    RedrawAll(app);
    // Unreadable data files are only reported: the picture is still saved without them and the
    // exit status stays 0.
    if (auto unreadable = UnreadableDrawnFiles(app); !unreadable.empty())
        std::cerr << "vexlor-cli draw: " << UnreadableDataFilesMessage(unreadable, "drawn") << "\n";

    if (const WriteOutcome outcome = output->Save(o.out); !outcome) {
        std::cerr << "vexlor-cli draw: " << WriteFailureText(outcome) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

Command DrawCommand() { return {"draw", Usage, RunDraw}; }

}  // namespace vexlor::cli
