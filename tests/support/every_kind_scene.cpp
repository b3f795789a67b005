/*
 * Builds one fixed scene by writing small data files into a folder and appending records that
 * refer to them by bare name. The files come first, then the records in list order, each followed
 * by its texture entry. Order matters in the record table, because group openers and closers nest
 * by position.
 */
#include "support/every_kind_scene.h"

#include <utility>
#include <vector>

#include "files/data_files.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "support/test_app.h"

namespace vexlor::testing {

namespace {

// A 4 by 4 grid with the column as x and the row as y. The two middle columns are raised to
// `lift`: point 6 lies at x 2, y 1, z lift.
std::string PatchText(float lift) {
    std::vector<Vec3> points;
    for (int k = 0; k < 16; ++k)
        points.push_back({static_cast<float>(k % 4), static_cast<float>(k / 4),
                          (k % 4 == 1 || k % 4 == 2) ? lift : 0.0f});
    return PointFileText(points, PointLayout::BlankSeparated);
}

}  // namespace

void BuildEveryKindScene(App& app, const std::string& dir) {
    // Blue is indented here, while the texture entries below write it without blanks.
    WriteFile(JoinPath(dir, "colors.pv"), "Red\r\n   Blue\r\nWhite\r\n");
    WriteFile(JoinPath(dir, "textures.pv"), "Jade\r\nGold_Metal\r\n");
    WriteFile(JoinPath(dir, "mesh.tri"),
              TriangleFileText({{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}},
                                {Vec3{1, 0, 0}, Vec3{1, 1, 0}, Vec3{0, 1, .5f}}},
                               TriangleNumbers::Exp));
    WriteFile(JoinPath(dir, "poly.tri"),
              TriangleFileText({{Vec3{-1, -1, 0}, Vec3{1, -1, 0}, Vec3{0, 1.25f, 0}}},
                               TriangleNumbers::Print));
    // Two patches one after the other make 32 points, the first arched upwards and the second
    // downwards by half as much.
    WriteFile(JoinPath(dir, "patch.bez"), PatchText(1) + PatchText(-.5f));
    WriteFile(JoinPath(dir, "path.dat"), PointFileText({{0, 0, 0}, {1, 2, 3}}, PointLayout::Zone));

    // The nesting covers a group inside a group: INTRS opens within UNION and is closed by END,
    // the outer one by ENDF. Several closers carry a texture entry of their own. The data files
    // are named more than once, both outside groups and inside DIFFR.
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"LTS 0.0 0.0 0.0 10 20 -5 .25 .25 .25", "White"},
        {"PLN Y 0.0 0.0 0.0 0.0 -1 0.0 1 1 1", "Jade"},
        {"SPH 2 0.0 0.0 0.0 1 -2 .5 1 1 1", "Red"},
        {"UNION", ""},
        {"BOX 0 45 0 0 0 0 2 1 1", "Jade"},
        {"INTRS", ""},
        {"CYL 1 4 30 0 0 0 0 0 1 1 1", "Blue"},
        {"CON .5 2 0.0 0.0 0.0 0 1 0 1 1 1", ""},
        {"END", ""},
        {"ELI 1 2 3 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "Red"},
        {"ENDF", "Gold_Metal"},
        {"COMPS", ""},
        {"TOR 3 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "Red"},
        {"HFL hills.gif 0 90 0 0 0 1 2 1 2", "Jade"},
        {"ENDF", ""},
        {"SWP mesh.tri 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "Blue"},
        {"RAW poly.tri 0 0 90 0 0 3 1 1 1", "Jade"},
        {"BEZ patch.bez 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "Red"},
        {"PTH path.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", ""},
        {"DIFFR", ""},
        {"SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 .3 1 1", ""},
        {"PTH path.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", ""},
        {"BEZ patch.bez 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", ""},
        {"HFL cliff.PNG 0 0 0 0 .5 0 1 1 1", ""},
        {"ENDF", "Red"},
        {"ELI .5 .5 .5 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "Jade"},
    };
    for (const auto& [record, texture] : entries) {
        AppendRecord(app, record);
        // AppendRecord has just raised the count, so it is the slot of the new record. The list
        // needs room for the whole table, as a refused append leaves the count where it was.
        app.objects.TextureEntries[static_cast<size_t>(app.objects.ObjectCount)] = texture;
    }
}

}  // namespace vexlor::testing
