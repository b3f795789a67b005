// Scripted sessions run through vexlor-cli run, compared with the expected output and files
// beside each script in tests/fixtures/scripts (regenerate with TEST_GENERATE=1).

#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;

// The name serves twice, as the script's base name and as the fixture directory that holds its
// expected output.
struct ScriptCase {
    std::string name;
    std::vector<std::string> files;  // what the script writes, compared whole
};

// Ends in a slash so that a file name can be appended directly.
const std::string ScriptsDir = std::string(VEXLOR_FIXTURES_DIR) + "/scripts/";

// Runs one script in a fresh directory and compares first its standard output and then each listed
// file with the fixtures. The checks do not stop at the first difference, so one run reports every
// file that differs.
void RunAndCompare(const ScriptCase& c) {
    testing::TempDir dir;
    // The script and both catalogues are copied so that the program finds them by relative name
    // and writes only to the temporary directory. All entries are spelled as std::string because a
    // braced list in a loop needs a single element type.
    for (const std::string& file :
         {c.name + ".vxs", std::string("colors.pv"), std::string("textures.pv")})
        std::filesystem::copy_file(ScriptsDir + file, dir.Path(file));
    const testing::CliRun run = testing::RunCli({"run", c.name + ".vxs"}, dir.Dir());
    EXPECT_EQ(run.status, 0) << run.err;
    // A session must also run without warnings, which the status alone would not show.
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(testing::MatchesGolden("scripts/" + c.name + "/output.txt", run.out));
    for (const std::string& file : c.files) {
        const std::string golden = "scripts/" + c.name + "/" + file;
        // The expected text is read here as well as inside MatchesGolden, because its date line
        // has to be put into the actual text before the two are compared.
        const std::string expected = ReadFile(std::string(VEXLOR_FIXTURES_DIR) + "/" + golden);
        const std::string actual = ReadFile(dir.Path(file));
        // Exported scenes carry the time of the run in their second line.
        const bool scene = file.ends_with(".pov") || file.ends_with(".pi");
        // While a fixture does not exist yet there is no date line to borrow, so the output is
        // passed on unchanged. Files other than scenes are always compared as they were written.
        EXPECT_TRUE(testing::MatchesGolden(
            golden,
            scene && !expected.empty() ? testing::WithExpectedDateLine(actual, expected) : actual))
            << file;
    }
}

// Covers the saved set of three files and one export, so a change in either format shows up here.
TEST(ScriptedSession, ATypicalSceneFromStartUpToTheExport) {
    RunAndCompare({"typical_scene", {"typical.cad", "typical.tex", "typical.wrl", "typical.pov"}});
}

TEST(ScriptedSession, CreationGroupsCopiesSelectionDeleteSaveAndBothExports) {
    RunAndCompare(
        {"workshop",
         {"workshop.cad", "workshop.tex", "workshop.wrl", "workshop.pov", "workshop.pi"}});
}

// No scene is saved in this session, so the edited patch file and the two exports are what is
// compared.
TEST(ScriptedSession, ABezierCylinderEditedTransformedAndExportedInBothFormats) {
    RunAndCompare({"bezier_patch", {"cyl.bez", "cyl.pov", "cyl.pi"}});
}

// Each of the four paths is compared twice, as its .dat source and as the .pth made from it.
TEST(ScriptedSession, PathsFromPlacedPointsAndACircleSavedAndExported) {
    RunAndCompare({"paths",
                   {"spline.dat", "line.dat", "ring.dat", "smooth.dat", "paths.cad", "paths.tex",
                    "paths.wrl", "paths.pov", "spline.pth", "line.pth", "ring.pth", "smooth.pth"}});
}

TEST(ScriptedSession, UndoAndRedoOfDeleteAllNewAndARewrittenPointFile) {
    RunAndCompare({"undo", {"helix.dat", "session.cad", "session.tex", "session.wrl"}});
}

// A .dat path writes a .pth beside it, but this path is already named loop.pth and would be its
// own output. Comparing the file after the exports shows that its content did not change.
TEST(ScriptedSession, APathThatIsItsOwnOutputIsLeftAsItIsByEveryExport) {
    RunAndCompare({"path_own_output", {"loop.pth", "loop.cad", "loop.tex", "loop.pov"}});
}

// The generated mesh and outline files are compared along with the scene, so a difference in
// geometry can be told from one in the export.
TEST(ScriptedSession, AVaseSweptAnLExtrudedAPerforatedPlateSavedAndExportedInBothFormats) {
    RunAndCompare({"meshes",
                   {"vase.tri", "slab.raw", "plate.dat", "hole.dat", "plate.raw", "meshes.cad",
                    "meshes.tex", "meshes.wrl", "meshes.pov", "meshes.pi"}});
}

TEST(ScriptedSession, ASceneArrangedByDraggingOnly) {
    RunAndCompare({"dragging", {"dragging.cad", "dragging.tex", "dragging.pov"}});
}

}  // namespace
}  // namespace vexlor
