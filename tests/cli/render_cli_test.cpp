// vexlor-cli render and export --format pov37, run as a user runs them. The pictures themselves
// are checked by the render tests.

#include <gtest/gtest.h>

#include <cstdlib>

#include "export/pov37_export.h"
#include "export/render_preview.h"
#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::RunCli;
using testing::TempDir;
using testing::WriteFile;

std::string Scene(const TempDir& dir, const std::string& record) {
    WriteFile(dir.Path("scene.cad"), "\"" + record + "\"\r\n");
    WriteFile(dir.Path("scene.tex"), "\"\"\r\n");
    return dir.Path("scene.cad");
}

TEST(RenderCli, BadArgumentsAreRefusedWithTheUsage) {
    TempDir dir;
    const std::string scene = Scene(dir, "SPH 1 0 0 0 0 0 0 1 1 1");
    const std::string out = dir.Path("out.png");
    const std::vector<std::vector<std::string>> cases = {
        {"render"},
        {"render", scene},
        {"render", "--view", "xy", scene, out},
        {"render", "--size", "64", scene, out},
        {"render", "--size", "0", "64", scene, out},
        {"render", "--size", "64", "9000", scene, out},
        {"render", "--colour", scene, out},
        {"render", "--quality", "best", scene, out},
        {"render", scene, out, "--quality"},
    };
    for (const auto& args : cases) {
        const testing::CliRun run = RunCli(args, dir.Dir());
        EXPECT_EQ(run.status, 2) << args.size() << "\n" << run.err;
        EXPECT_NE(run.err.find("usage: vexlor-cli render [--view iso|yx|yz|zx] [--size W H] "
                               "[--quality draft|normal|high] SCENE.cad OUT.png\n"),
                  std::string::npos)
            << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(out));
    const testing::CliRun help = RunCli({"render", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--size W H"), std::string::npos);
    EXPECT_NE(help.out.find("\n  --quality Q  draft (no antialiasing), normal (the default, as the "
                            "preview) or high\n"),
              std::string::npos)
        << help.out;
}

TEST(RenderCli, WithoutPovRayItSaysHowToInstallIt) {
    TempDir dir, empty;
    const std::string scene = Scene(dir, "SPH 1 0 0 0 0 0 0 1 1 1");
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", empty.Dir().c_str(), 1);
    const testing::CliRun run = RunCli({"render", scene, dir.Path("out.png")}, dir.Dir());
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, std::string(NoPovRayMessage) + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out.png")));
}

TEST(RenderCli, AnEmptySceneRendersNothing) {
    TempDir dir;
    WriteFile(dir.Path("empty.cad"), "");
    WriteFile(dir.Path("empty.tex"), "");
    const testing::CliRun run = RunCli({"render", dir.Path("empty.cad"), dir.Path("out.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No objects in the database!"), std::string::npos) << run.err;
}

TEST(ExportCli, Pov37WritesTheSceneAndNamesMissingImages) {
    TempDir dir;
    const std::string scene = Scene(dir, "HFL gone.png 0 0 0 0 0 0 1 1 1");
    const testing::CliRun run =
        RunCli({"export", "--format", "pov37", scene, dir.Path("out.pov")}, dir.Dir());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(MissingImagesMessage({"gone.png"})), std::string::npos) << run.err;
    const std::string text = ReadFile(dir.Path("out.pov"));
    EXPECT_NE(text.find("\r\n#version 3.7;\r\nglobal_settings { assumed_gamma 1.0 }\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("// HEIGHT_FIELD \"gone.png\" left out: the image file is missing\r\n"),
              std::string::npos);
    const testing::CliRun bad = RunCli({"export", "--format", "pov4", scene, dir.Path("x.pov")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("unknown format \"pov4\""), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace vexlor
