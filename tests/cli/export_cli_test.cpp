// vexlor-cli export, run as its own process on a saved file set.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/geometry_files.h"
#include "state/app.h"
#include "support/every_kind_scene.h"
#include "support/run_cli.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::WriteFile;

using testing::RunCli;
using testing::WithExpectedDateLine;

// The fixtures directory is a string literal set by the build, so the tests find their expected
// files from whatever directory they are started in.
std::string Fixture(const std::string& name) {
    return ReadFile(std::string(VEXLOR_FIXTURES_DIR) + "/" + name);
}

// Each test gets its own temporary directory and runs the program inside it, so file names on the
// command line and in the scene can be relative. SaveEveryKindScene must come before
// ExpectExported, which only reads what is already there.
class CliExport : public ::testing::Test {
  protected:
    // A scene saved as Save As does, in the directory the program then runs in.
    void SaveEveryKindScene() {
        // The prompt below is answered with a bare name, so the save lands in the current
        // directory. That has to be the temporary one before the command runs.
        testing::ScopedWorkingDirectory cwd(dir.Dir());
        testing::TestApp t;
        testing::BuildEveryKindScene(t.app, dir.Dir().string());
        // The answer is queued before SaveAsCMD because the command asks while it runs. The base
        // name "scene" yields scene.cad and its companions.
        t.platform.AnswerPrompt("scene");
        SaveAsCMD(t.app);
        // ASSERT macros return from the enclosing function, which is why this helper returns void.
        // Any message shown while saving also counts as a failure.
        ASSERT_TRUE(std::filesystem::exists(dir.Path("scene.cad")));
        ASSERT_TRUE(t.platform.messages.empty());
    }

    void ExpectExported(const std::vector<std::string>& args, const std::string& out,
                        const std::string& fixture) {
        // The command must succeed and also stay silent on standard error, so a warning fails the
        // test even with status 0.
        const testing::CliRun run = RunCli(args, dir.Dir());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string expected = Fixture(fixture);
        // The output holds the time of its run, which no fixture can match. That line is replaced
        // by the one from the expected text, and everything else is compared exactly.
        EXPECT_TRUE(
            testing::SameText(expected, WithExpectedDateLine(ReadFile(dir.Path(out)), expected)))
            << fixture;
    }

    testing::TempDir dir;
};

TEST_F(CliExport, ASavedSceneOfEveryKindInBothFormats) {
    // One saved scene serves all three exports. Each writes to a different name, so a later run
    // cannot hide what an earlier one wrote.
    SaveEveryKindScene();
    ExpectExported({"export", "scene.cad", "every_kind.pov"}, "every_kind.pov",
                   "export/every_kind.pov");
    ExpectExported({"export", "--polyray", "scene.cad", "every_kind.pi"}, "every_kind.pi",
                   "export/every_kind.pi");
    ExpectExported({"export", "--camera", "scene.cad", "camera.pov"}, "camera.pov",
                   "export/camera.pov");
    // The path refresh ran before the export.
    EXPECT_TRUE(std::filesystem::exists(dir.Path("path.pth")));
}

TEST_F(CliExport, TheViewpointOptionWritesTheInitialBlock) {
    SaveEveryKindScene();
    const testing::CliRun run =
        RunCli({"export", "--viewpoint", "--polyray", "scene.cad", "v.pi"}, dir.Dir());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = ReadFile(dir.Path("v.pi"));
    EXPECT_NE(
        text.find(
            "\r\ninclude \"texture.inc\"\r\n\r\nviewpoint {\r\n from      <0.0, 1.0, 0.0 >\r\n"),
        std::string::npos);
    // The block expected here does without this setting, so its absence from the whole file is
    // checked as well.
    EXPECT_EQ(text.find("dither_rays"), std::string::npos);
}

TEST_F(CliExport, TheRayTracerOptionChoosesTheColourCatalogue) {
    // The sphere's texture name is Red. Whether it is written as a colour or as a plain texture
    // depends on the colour catalogue that the program loads.
    WriteFile(dir.Path("s.cad"), "\"SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    WriteFile(dir.Path("s.tex"), "\"Red\"\r\n");
    WriteFile(dir.Path("s.wrl"), "-1 -1\r\n1 1\r\n");
    // Red stands only in colors.pv and Blue only in colors.def, so the same scene shows which of
    // the two was read. With the first, Red is a known colour and becomes "color Red"; with the
    // second it is unknown and stays "Red".
    WriteFile(dir.Path("colors.pv"), "Red\r\n");
    WriteFile(dir.Path("colors.def"), "Blue\r\n");
    ASSERT_EQ(RunCli({"export", "s.cad", "a.pov"}, dir.Dir()).status, 0);
    // The option changes the catalogue but not the output format, so both results are .pov files
    // and differ in how the texture is written.
    ASSERT_EQ(RunCli({"export", "--raytracer", "polyray", "s.cad", "b.pov"}, dir.Dir()).status, 0);
    EXPECT_NE(ReadFile(dir.Path("a.pov")).find(" texture {color Red}\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(dir.Path("b.pov")).find(" texture {Red}\r\n"), std::string::npos);
}

TEST_F(CliExport, ExitStatusesAndMessages) {
    // Neither set has a .wrl. The last case below gets as far as writing its output, so a scene
    // loads without one.
    WriteFile(dir.Path("empty.cad"), "");
    WriteFile(dir.Path("empty.tex"), "");
    WriteFile(dir.Path("one.cad"), "\"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    WriteFile(dir.Path("one.tex"), "\"\"\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;  // a text standard error must hold
    };
    // Status 2 covers wrong usage, including an option that lacks its value at the end of the
    // line. Status 1 covers a scene that is missing or has no objects, and an output that cannot
    // be written. The message for an empty scene names the chosen format.
    const Case cases[] = {
        {{"export", "--help"}, 0, ""},
        {{"export"}, 2, "usage: vexlor-cli export"},
        {{"export", "one.cad"}, 2, "usage: vexlor-cli export"},
        {{"export", "--povray", "one.cad", "x.pov"}, 2, "unknown option \"--povray\""},
        {{"export", "--raytracer", "blender", "one.cad", "x.pov"}, 2, "unknown ray tracer"},
        {{"export", "one.cad", "x.pov", "--raytracer"}, 2, "--raytracer needs"},
        {{"export", "missing.cad", "x.pov"}, 1, "Error opening file...please check and retry"},
        {{"export", "empty.cad", "x.pov"}, 1, "Export to POV: No objects in the database!"},
        {{"export", "--polyray", "empty.cad", "x.pi"},
         1,
         "Export to Polyray: No objects in the database!"},
        {{"export", "one.cad", "no-dir/x.pov"}, 1, "Could not write no-dir/x.pov"},
    };
    for (const Case& c : cases) {
        const testing::CliRun run = RunCli(c.args, dir.Dir());
        // The arguments are joined only to tell in a failure message which case went wrong.
        std::string args;
        for (const auto& a : c.args) args += a + " ";
        EXPECT_EQ(run.status, c.status) << args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << args << "\n" << run.err;
    }
    // The refused and failed runs share these two output names, so one check after the loop covers
    // them.
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.pov")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.pi")));
    // Help goes to standard output with status 0, whereas the same usage text goes to standard
    // error when the arguments are wrong.
    const testing::CliRun help = RunCli({"export", "--help"}, dir.Dir());
    EXPECT_NE(help.out.find("usage: vexlor-cli export [--format pov|polyray|pov37] [--polyray] "
                            "[--raytracer pov|polyray] [--camera] [--viewpoint] SCENE.cad OUT"),
              std::string::npos);
}

TEST_F(CliExport, FileNamesAfterTwoDashesMayStartWithADash) {
    WriteFile(dir.Path("-x.cad"), "\"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    WriteFile(dir.Path("-x.tex"), "\"\"\r\n");
    const testing::CliRun unknown = RunCli({"export", "-x.cad", "x.pov"}, dir.Dir());
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown option \"-x.cad\""), std::string::npos) << unknown.err;

    const testing::CliRun run = RunCli({"export", "--polyray", "--", "-x.cad", "-x.pi"}, dir.Dir());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(ReadFile(dir.Path("-x.pi")).find("// BOX"), std::string::npos);

    const testing::CliRun drawn = RunCli({"draw", "--", "-x.cad", "-x.svg"}, dir.Dir());
    EXPECT_EQ(drawn.status, 0) << drawn.err;
    EXPECT_TRUE(std::filesystem::exists(dir.Path("-x.svg")));
}

// An unpacked scene whose side-file names reach the user's files: the export finishes, writes
// the scene, names each side file it left alone and changes nothing outside the folder.
TEST_F(CliExport, AHostileSceneFolderExportsWithoutTouchingAnythingOutside) {
    namespace fs = std::filesystem;
    fs::create_directories(dir.Path("victim"));
    const std::string important = "the user's own text\n";
    WriteFile(dir.Path("victim/important.txt"), important);
    WriteFile(dir.Path("victim/notes.dat"), " 0 0 0\r\n");
    WriteFile(dir.Path("victim/notes.pth"), important);
    fs::create_directories(dir.Path("scene"));
    WriteFile(dir.Path("scene/x.dat"), " 1 0 0\r\n");
    WriteFile(dir.Path("scene/f.dat"), " 1 0 0\r\n");
    ASSERT_EQ(::symlink("../victim/important.txt", dir.Path("scene/x.pth").c_str()), 0);
    // Nothing reads this FIFO: a write into it would never end.
    ASSERT_EQ(::mkfifo(dir.Path("scene/f.pth").c_str(), 0600), 0);
    WriteFile(dir.Path("scene/-x.cad"),
              "\"PTH x.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n"
              "\"PTH f.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n"
              "\"PTH ../victim/notes.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    WriteFile(dir.Path("scene/-x.tex"), "\"\"\r\n\"\"\r\n\"\"\r\n");
    const testing::CliRun run = RunCli({"export", "--", "-x.cad", "-x.pov"}, dir.Path("scene"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err,
              "Save (curves as *.PTH): The path file x.pth was not written: it is a symbolic "
              "link.\n"
              "Save (curves as *.PTH): The path file f.pth was not written: it is not a regular "
              "file.\n"
              "Save (curves as *.PTH): The path file ../victim/notes.pth was not written: it is "
              "not a point file.\n");
    EXPECT_TRUE(fs::exists(dir.Path("scene/-x.pov")));
    EXPECT_EQ(ReadFile(dir.Path("victim/important.txt")), important);
    EXPECT_EQ(ReadFile(dir.Path("victim/notes.pth")), important);
    EXPECT_TRUE(fs::is_symlink(dir.Path("scene/x.pth")));
    EXPECT_TRUE(fs::is_fifo(dir.Path("scene/f.pth")));
}

}  // namespace
}  // namespace vexlor
