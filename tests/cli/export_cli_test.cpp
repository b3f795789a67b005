// vexlor-cli export, run as its own process on a saved file set.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "core/app.h"
#include "files/geometry_files.h"
#include "support/every_kind_scene.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::WriteFile;

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs vexlor-cli with the arguments in `dir`; no shell is involved.
CliRun RunCli(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    testing::TempDir streams;
    const std::string outPath = streams.Path("stdout");
    const std::string errPath = streams.Path("stderr");
    std::vector<std::string> argv = {VEXLOR_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargs;
    for (auto& a : argv) cargs.push_back(a.data());
    cargs.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || chdir(dir.c_str()) != 0) _exit(127);
        dup2(out, 1);
        dup2(err, 2);
        execv(cargs[0], cargs.data());
        _exit(127);
    }
    CliRun run;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.status = WEXITSTATUS(status);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

// The second line holds the date and time of the run; it takes the expected file's.
std::string WithExpectedDateLine(const std::string& actual, const std::string& expected) {
    auto line2 = [](const std::string& text) {
        const size_t start = text.find("\r\n") + 2;
        return std::pair{start, text.find("\r\n", start) - start};
    };
    const auto [a, aLength] = line2(actual);
    const auto [e, eLength] = line2(expected);
    EXPECT_EQ(actual.compare(a, 13, "//Created on "), 0) << actual.substr(a, aLength);
    return actual.substr(0, a) + expected.substr(e, eLength) + actual.substr(a + aLength);
}

std::string Fixture(const std::string& name) {
    return ReadFile(std::string(VEXLOR_FIXTURES_DIR) + "/" + name);
}

class CliExport : public ::testing::Test {
  protected:
    // A scene saved as Save As does, in the directory the program then runs in.
    void SaveEveryKindScene() {
        testing::ScopedWorkingDirectory cwd(dir.Dir());
        testing::TestApp t;
        testing::BuildEveryKindScene(t.app, dir.Dir().string());
        t.platform.AnswerPrompt("scene");
        SaveAsCMD(t.app);
        ASSERT_TRUE(std::filesystem::exists(dir.Path("scene.cad")));
        ASSERT_TRUE(t.platform.messages.empty());
    }

    void ExpectExported(const std::vector<std::string>& args, const std::string& out,
                        const std::string& fixture) {
        const CliRun run = RunCli(args, dir.Dir());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const std::string expected = Fixture(fixture);
        EXPECT_TRUE(
            testing::SameText(expected, WithExpectedDateLine(ReadFile(dir.Path(out)), expected)))
            << fixture;
    }

    testing::TempDir dir;
};

TEST_F(CliExport, ASavedSceneOfEveryKindInBothFormats) {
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
    const CliRun run =
        RunCli({"export", "--viewpoint", "--polyray", "scene.cad", "v.pi"}, dir.Dir());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string text = ReadFile(dir.Path("v.pi"));
    EXPECT_NE(
        text.find(
            "\r\ninclude \"texture.inc\"\r\n\r\nviewpoint {\r\n from      <0.0, 1.0, 0.0 >\r\n"),
        std::string::npos);
    EXPECT_EQ(text.find("dither_rays"), std::string::npos);
}

TEST_F(CliExport, TheRayTracerOptionChoosesTheColourCatalogue) {
    WriteFile(dir.Path("s.cad"), "\"SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    WriteFile(dir.Path("s.tex"), "\"Red\"\r\n");
    WriteFile(dir.Path("s.wrl"), "-1 -1\r\n1 1\r\n");
    WriteFile(dir.Path("colors.pv"), "Red\r\n");
    WriteFile(dir.Path("colors.def"), "Blue\r\n");
    ASSERT_EQ(RunCli({"export", "s.cad", "a.pov"}, dir.Dir()).status, 0);
    ASSERT_EQ(RunCli({"export", "--raytracer", "polyray", "s.cad", "b.pov"}, dir.Dir()).status, 0);
    EXPECT_NE(ReadFile(dir.Path("a.pov")).find(" texture {color Red}\r\n"), std::string::npos);
    EXPECT_NE(ReadFile(dir.Path("b.pov")).find(" texture {Red}\r\n"), std::string::npos);
}

TEST_F(CliExport, ExitStatusesAndMessages) {
    WriteFile(dir.Path("empty.cad"), "");
    WriteFile(dir.Path("empty.tex"), "");
    WriteFile(dir.Path("one.cad"), "\"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    WriteFile(dir.Path("one.tex"), "\"\"\r\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* err;  // a text standard error must hold
    };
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
        const CliRun run = RunCli(c.args, dir.Dir());
        std::string args;
        for (const auto& a : c.args) args += a + " ";
        EXPECT_EQ(run.status, c.status) << args << "\n" << run.err;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << args << "\n" << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.pov")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("x.pi")));
    const CliRun help = RunCli({"export", "--help"}, dir.Dir());
    EXPECT_NE(help.out.find("usage: vexlor-cli export [--polyray] [--raytracer pov|polyray] "
                            "[--camera] [--viewpoint] SCENE.cad OUT"),
              std::string::npos);
}

}  // namespace
}  // namespace vexlor
