// A confined child reaches only its folders: each attempt runs in a child of its own that enters
// the confinement and reports the open's error number.

#include "core/child_confinement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/ray_trace.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Opens `path` with `flags` in a confined child; 0 or the error number.
int OpenInChild(const FileAccess& access, const std::string& path, int flags) {
    // The confinement is set up in the parent, so that after the fork the child has only to enter
    // it and try one open. A setup that is not ready gives -1, which no errno equals, so a case
    // cannot take it for a refused open.
    ChildConfinement confinement(access, "/bin/true");
    if (!confinement.Ready()) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        // 200 lies above Linux's error numbers, so a child that could not enter is told apart from
        // one whose open was refused.
        if (!confinement.Enter()) ::_exit(200);
        // The mode 0600 counts only where `flags` has O_CREAT. The result travels as the exit
        // status, which holds eight bits; EACCES and its like fit.
        const int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0600);
        ::_exit(fd >= 0 ? 0 : errno);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status to read and gives -2, which again matches no
    // case.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

TEST(ChildConfinement, OnlyTheGivenFoldersCanBeReachedAndOnlyTheWritableOneWritten) {
    if (!FileConfinementAvailable()) GTEST_SKIP() << "the kernel cannot confine a child here";
    TempDir dir;
    std::filesystem::create_directories(dir.Path("work"));
    std::filesystem::create_directories(dir.Path("include"));
    std::filesystem::create_directories(dir.Path("home"));
    WriteFile(dir.Path("work/scene.pov"), "sphere {}\n");
    WriteFile(dir.Path("include/colors.inc"), "#declare Red = 1;\n");
    WriteFile(dir.Path("home/secret.txt"), "the user's own text\n");
    FileAccess access;
    // "home" is put in neither list, so whatever is refused there is refused by default and not by
    // a rule of its own.
    access.read = {dir.Path("include")};
    access.readWrite = {dir.Path("work")};
    struct Case {
        std::string path;
        int flags;
        int error;
    };
    // The rows run in order on the same files: scene.pov is read before a later row truncates it,
    // and O_EXCL lets new.txt be made just once. The path with ".." starts in the writable folder
    // but ends in home, so it is judged by where it leads. /usr/lib opens although neither list
    // names it.
    const Case cases[] = {
        {dir.Path("work/scene.pov"), O_RDONLY, 0},
        {dir.Path("work/new.txt"), O_WRONLY | O_CREAT | O_EXCL, 0},
        {dir.Path("work/scene.pov"), O_WRONLY | O_TRUNC, 0},
        {dir.Path("include/colors.inc"), O_RDONLY, 0},
        {dir.Path("include/colors.inc"), O_WRONLY, EACCES},
        {dir.Path("include/made.inc"), O_WRONLY | O_CREAT, EACCES},
        {dir.Path("home/secret.txt"), O_RDONLY, EACCES},
        {dir.Path("home/secret.txt"), O_WRONLY | O_TRUNC, EACCES},
        {dir.Path("home/planted.txt"), O_WRONLY | O_CREAT, EACCES},
        {dir.Path("work/../home/secret.txt"), O_RDONLY, EACCES},
        {"/etc/passwd", O_RDONLY, EACCES},
        {"/usr/lib", O_RDONLY | O_DIRECTORY, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpenInChild(access, c.path, c.flags), c.error) << c.path << " flags " << c.flags;
    // A refused open must also have had no effect: the O_TRUNC row has not emptied the secret, and
    // the O_CREAT rows have left no file behind.
    EXPECT_EQ(ReadFile(dir.Path("home/secret.txt")), "the user's own text\n");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("home/planted.txt")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("include/made.inc")));
}

TEST(ChildConfinement, TheScratchFileIsMadeForTheChildAloneAndRemovedAfterIt) {
    if (!FileConfinementAvailable()) GTEST_SKIP() << "the kernel cannot confine a child here";
    TempDir dir;
    std::filesystem::create_directories(dir.Path("work"));
    FileAccess access;
    access.readWrite = {dir.Path("work")};
    // The scratch file is named by this prefix and the child's process number, for example
    // pov4711. It lies beside the work folder, so permission for "work" does not cover it.
    access.scratchPrefix = dir.Path("pov");
    ChildConfinement confinement(access, "/bin/true");
    ASSERT_TRUE(confinement.Ready());
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The exit codes name the step that went wrong: 200 for entering, 1 for the child's own
        // scratch file, 2 when the neighbour's name could be opened or failed with an error other
        // than EACCES.
        if (!confinement.Enter()) ::_exit(200);
        const std::string mine = dir.Path("pov") + std::to_string(::getpid());
        if (::open(mine.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600) < 0) ::_exit(1);
        // Another process's name beside it stays out of reach.
        const std::string other = dir.Path("pov") + std::to_string(::getpid() + 1);
        ::_exit(::open(other.c_str(), O_RDWR | O_CREAT, 0600) < 0 && errno == EACCES ? 0 : 2);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    // fork gave the parent the same number that getpid gave the child, so both build the same
    // name.
    const std::string scratch = dir.Path("pov") + std::to_string(pid);
    // The file outlives the child that made it, so its absence afterwards is the work of
    // RemoveScratchFile.
    EXPECT_TRUE(std::filesystem::exists(scratch));
    RemoveScratchFile(access, pid);
    EXPECT_FALSE(std::filesystem::exists(scratch));
}

TEST(ChildConfinement, APovRayJobIsKeptToItsFolderWithItsHomeAndSettingsThere) {
    TempDir dir;
    RayTraceJob job;
    job.arguments = {"povray"};
    // The test does not create the job folder itself; the settings file read below can be there
    // only if this call made the folders for it.
    KeepRayTracerToFolder(job, dir.Path("job"));
    EXPECT_EQ(job.access.readWrite, std::vector<std::string>{dir.Path("job")});
    EXPECT_EQ(job.access.read,
              (std::vector<std::string>{"/usr/share/povray-3.7", "/usr/local/share/povray-3.7",
                                        "/etc/povray", "/usr/local/etc/povray"}));
    EXPECT_EQ(ReadFile(dir.Path("job/.povray/3.7/povray.conf")),
              "[File I/O Security]\nrestricted\n[Shellout Security]\nforbidden\n"
              "[Permitted Paths]\n"
              "read* = \"/usr/share/povray-3.7\"\n"
              "read* = \"/usr/local/share/povray-3.7\"\n"
              "read* = \"/etc/povray\"\n"
              "read* = \"/usr/local/etc/povray\"\n"
              "read+write* = \"" +
                  dir.Path("job") + "\"\n");
    ::setenv("POVINI", "/somewhere/povray.ini", 1);
    // POVINI is set only around this call, so the environment built here has one to leave out and
    // later tests in the process do not inherit it.
    const std::vector<std::string> env = JobEnvironment(job);
    ::unsetenv("POVINI");
    // HOME is counted as well as compared: with a second entry in the list, which one a program
    // sees would depend on how it searches.
    int homes = 0;
    for (const std::string& e : env) {
        EXPECT_FALSE(e.starts_with("POVINI=")) << e;
        if (e.starts_with("HOME=")) {
            ++homes;
            EXPECT_EQ(e, "HOME=" + dir.Path("job"));
        }
    }
    EXPECT_EQ(homes, 1);
}

}  // namespace
}  // namespace vexlor
