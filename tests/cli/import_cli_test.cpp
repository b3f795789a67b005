// vexlor-cli import, run as its own process: the file set and the data files it writes, and the
// report on standard output.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::RunCli;
using testing::SameText;
using testing::WriteFile;

TEST(CliImport, WritesTheFileSetAndTheDataFilesAndPrintsTheReport) {
    testing::TempDir dir;
    WriteFile(dir.Path("scene.pov"),
              "sphere { <0, 1, 0>, 2 }\n"
              "mesh { triangle { <0, 0, 0>, <1, 0, 0>, <0, 1, 0> } }\n"
              "isosurface { function { x } }\n");
    const testing::CliRun run = RunCli({"import", "scene.pov", "out.cad"}, dir.Dir());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(SameText("Imported from scene.pov: 2 objects, 0 groups, 0 lights.\n"
                         "scene.pov:3: isosurface left out: VEXLOR has no such kind\n",
                         run.out));
    EXPECT_EQ(ReadFile(dir.Path("out.cad")),
              "\"SPH 2 0 0 0 0 1 0 1 1 1\"\r\n\"RAW out_1.raw 0 0 0 0 0 0 1 1 1\"\r\n");
    EXPECT_EQ(ReadFile(dir.Path("out.tex")), "\"\"\r\n\"\"\r\n");
    EXPECT_EQ(ReadFile(dir.Path("out_1.raw")), " 0   0   0   1   0   0   0   1   0 \r\n");
    // The window frames the sphere, which reaches 3 from the origin.
    const std::string window = ReadFile(dir.Path("out.wrl"));
    EXPECT_EQ(window.substr(0, window.find("\r\n", window.find("\r\n") + 2) + 2),
              "-3.3          -3.3 \r\n 3.3           3.3 \r\n");
}

TEST(CliImport, BadInputWritesNothingAndSaysWhy) {
    testing::TempDir dir;
    WriteFile(dir.Path("scene.pov"), "union {\n  sphere { 0, 1 }\n");
    const testing::CliRun run = RunCli({"import", "scene.pov", "out.cad"}, dir.Dir());
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(SameText("scene.pov:1: the union that starts here is not closed\nNothing was imported from scene.pov.\n", run.out));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out.cad")));
    const testing::CliRun bad = RunCli({"import", "scene.pov"}, dir.Dir());
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "vexlor-cli import: give the scene file and the output file\n"
                       "usage: vexlor-cli import [--include DIR] SCENE.pov OUT.cad\n");
}

}  // namespace
}  // namespace vexlor
