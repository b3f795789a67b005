// vexlor-cli render and export --format pov37, run as a user runs them. The pictures themselves
// are checked by the render tests.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "core/child_confinement.h"
#include "export/pov37_export.h"
#include "export/render_preview.h"
#include "support/private_mount.h"
#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::RunCli;
using testing::TempDir;
using testing::WriteFile;

// Writes a scene of a single record without a .wrl and returns the path of the .cad. A second call
// in the same directory replaces the first scene.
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
    // The value is copied into a string before setenv, because the pointer that getenv returns may
    // no longer be valid once the variable changes.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The child process inherits this environment. With PATH set to an empty directory no renderer
    // can be found, even on a machine that has one installed.
    setenv("PATH", empty.Dir().c_str(), 1);
    const testing::CliRun run = RunCli({"render", scene, dir.Path("out.png")}, dir.Dir());
    // Restored straight after the run and before any check, so later tests in this process see the
    // usual PATH.
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(run.status, 1);
    // Compared whole, so nothing but the advice may appear on standard error.
    EXPECT_EQ(run.err, std::string(NoPovRayMessage) + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("out.png")));
}

TEST(RenderCli, AnEmptySceneRendersNothing) {
    TempDir dir;
    WriteFile(dir.Path("empty.cad"), "");
    WriteFile(dir.Path("empty.tex"), "");
    // The files exist and load, so the failure comes from the scene having no objects and not from
    // a missing file.
    const testing::CliRun run = RunCli({"render", dir.Path("empty.cad"), dir.Path("out.png")});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("No objects in the database!"), std::string::npos) << run.err;
}

bool PovRayInstalled() { return !FindProgram("povray").empty(); }

// A texture text without a double quote that closes the object and has POV-Ray write a file
// of the scene's choosing; the name is built from character codes.
std::string WritingEntry(const std::string& path) {
    std::string name = "concat(";
    for (char c : path)
        name += (name.size() > 7 ? "," : "") + std::string("chr(") +
                std::to_string(static_cast<unsigned char>(c)) + ")";
    name += ")";
    return "pigment { Red } } } #fopen F " + name +
           " write #write(F, 1) #fclose F #declare Z = sphere { 0, 1 texture { pigment { Red }";
}

TEST(RenderCli, ASceneCannotHavePovRayWriteOutsideItsFolder) {
    if (!PovRayInstalled()) GTEST_SKIP() << "POV-Ray is not installed";
    if (!FileConfinementAvailable()) GTEST_SKIP() << "the kernel cannot confine POV-Ray here";
    TempDir dir;
    std::filesystem::create_directories(dir.Path("victim"));
    const std::string planted = dir.Path("victim/planted.txt");
    WriteFile(dir.Path("scene.cad"), "\"SPH 1 0 0 0 0 0 0 1 1 1\"\r\n");
    WriteFile(dir.Path("scene.tex"), "\"" + WritingEntry(planted) + "\"\r\n");
    std::filesystem::create_directories(dir.Path("tmp"));
    const char* tmp = std::getenv("TMPDIR");
    const std::string oldTmp = tmp ? tmp : "";
    ::setenv("TMPDIR", dir.Path("tmp").c_str(), 1);
    const testing::CliRun run =
        RunCli({"render", "--size", "16", "16", "scene.cad", "out.png"}, dir.Dir());
    if (tmp)
        ::setenv("TMPDIR", oldTmp.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    EXPECT_FALSE(std::filesystem::exists(planted)) << run.err;
    EXPECT_EQ(testing::Listing(dir.Path("victim")), "");
    EXPECT_EQ(testing::Listing(dir.Path("tmp")), "") << "the render folder is removed";
}

// The process ids whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent) {
    std::vector<pid_t> children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        const size_t close = text.rfind(')');
        if (close == std::string::npos) continue;
        char state = 0;
        int ppid = 0;
        if (std::sscanf(text.c_str() + close + 1, " %c %d", &state, &ppid) == 2 && ppid == parent)
            children.push_back(static_cast<pid_t>(std::stoi(name)));
    }
    return children;
}

TEST(RenderCli, SigintOrSigtermEndsPovRayRemovesTheFolderAndEndsWithTheSignal) {
    if (!PovRayInstalled()) GTEST_SKIP() << "POV-Ray is not installed";
    for (const int sig : {SIGTERM, SIGINT}) {
        TempDir dir;
        std::string cad;
        for (int i = 0; i < 9; ++i)
            cad += "\"TOR .3 .1 " + std::to_string(i * 20) + " 0 0 " +
                   std::to_string(i % 3 * .6 - .6) + " " + std::to_string(i / 3 * .6 - .6) +
                   " 0 1 1 1\"\r\n";
        WriteFile(dir.Path("big.cad"), cad);
        std::string tex;
        for (int i = 0; i < 9; ++i) tex += "\"\"\r\n";
        WriteFile(dir.Path("big.tex"), tex);
        std::filesystem::create_directories(dir.Path("tmp"));
        const std::string tmpdir = "TMPDIR=" + dir.Path("tmp");
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e)
            if (!std::string_view(*e).starts_with("TMPDIR=")) env.emplace_back(*e);
        env.push_back(tmpdir);
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = {
            VEXLOR_CLI_PATH,     "render",           "--size", "3000", "3000",
            dir.Path("big.cad"), dir.Path("big.png")};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string errors = dir.Path("errors.txt");
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT, 0600);
        pid_t cli = -1;
        ASSERT_EQ(posix_spawn(&cli, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        // Until POV-Ray runs, in the folder the companion made.
        std::vector<pid_t> rayTracer;
        for (int wait = 0; wait < 1000 && rayTracer.empty(); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            rayTracer = ChildrenOf(cli);
        }
        ASSERT_EQ(rayTracer.size(), 1u);
        EXPECT_NE(testing::Listing(dir.Path("tmp")), "");
        ASSERT_EQ(::kill(cli, sig), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(cli, &status, 0), cli);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "status " << status;
        EXPECT_TRUE(::kill(rayTracer[0], 0) != 0 && errno == ESRCH) << "POV-Ray still runs";
        EXPECT_EQ(testing::Listing(dir.Path("tmp")), "") << "the folder is left behind";
        EXPECT_FALSE(std::filesystem::exists(dir.Path("big.png")));
    }
}

TEST(ExportCli, Pov37WritesTheSceneAndNamesMissingImages) {
    TempDir dir;
    const std::string scene = Scene(dir, "HFL gone.png 0 0 0 0 0 0 1 1 1");
    const testing::CliRun run =
        RunCli({"export", "--format", "pov37", scene, dir.Path("out.pov")}, dir.Dir());
    // A missing image is not fatal: the export ends with status 0, names the image on standard
    // error and leaves a comment in the scene where the object would have been.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find(MissingImagesMessage({"gone.png"})), std::string::npos) << run.err;
    const std::string text = ReadFile(dir.Path("out.pov"));
    EXPECT_NE(text.find("\r\n#version 3.7;\r\nglobal_settings { assumed_gamma 1.0 }\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("// HEIGHT_FIELD \"gone.png\" left out: the image file is missing\r\n"),
              std::string::npos);
    // An unknown format is a usage error with status 2, unlike the missing image above.
    const testing::CliRun bad = RunCli({"export", "--format", "pov4", scene, dir.Path("x.pov")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("unknown format \"pov4\""), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace vexlor
