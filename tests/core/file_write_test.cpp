// How files reach the disk, tried against the faults a user's machine has: links, devices
// (a FIFO stands in for one), directories, full and read-only file systems (a private tmpfs),
// a failing step in the middle of a set, and a kill halfway through.

#include "core/file_write.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/fifo_reader.h"
#include "support/private_mount.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

namespace fs = std::filesystem;
using testing::FifoReader;
using testing::Listing;
using testing::ReadFile;
using testing::WriteFile;

// lstat looks at the name itself, so a link is not mistaken for its target. The result holds the
// file type as well as the permissions: callers mask it with 07777 or ask S_ISFIFO.
mode_t ModeOf(const std::string& path) {
    // Zeroed, so a name that is not there gives mode 0 instead of stray bits.
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode;
}

class FileWrite : public ::testing::Test {
  protected:
    // The hooks are shared by the whole process. Without this reset a failure planted by one test
    // would strike the writes of the next.
    ~FileWrite() override { file_write_testing::TestHooks() = {}; }
    std::string Path(const std::string& name) const { return dir.Path(name); }
    testing::TempDir dir;
};

TEST_F(FileWrite, ALinkIsFollowedAndStaysALink) {
    WriteFile(Path("real.pov"), "old");
    ::chmod(Path("real.pov").c_str(), 0640);
    fs::create_symlink("real.pov", Path("out.pov"));
    // The write goes through two links, chain.pov to out.pov to real.pov, the first holding a full
    // path and the second a bare name.
    fs::create_symlink(Path("out.pov"), Path("chain.pov"));
    ASSERT_TRUE(WriteFileAtomically(Path("chain.pov"), "new scene"));
    EXPECT_TRUE(fs::is_symlink(Path("out.pov")));
    EXPECT_TRUE(fs::is_symlink(Path("chain.pov")));
    EXPECT_EQ(ReadFile(Path("real.pov")), "new scene");
    EXPECT_EQ(ModeOf(Path("real.pov")) & 07777, 0640u);
    // The listing includes hidden names, so an exact match also shows that no temporary file was
    // left.
    EXPECT_EQ(Listing(dir.Dir()), "chain.pov out.pov real.pov");
}

TEST_F(FileWrite, ALinkToNothingCreatesItsTarget) {
    fs::create_directory(Path("elsewhere"));
    // The link's text is relative and counts from the link's own folder, not from the directory
    // the test runs in.
    fs::create_symlink("elsewhere/scene.pov", Path("out.pov"));
    ASSERT_TRUE(WriteFileAtomically(Path("out.pov"), "text"));
    EXPECT_TRUE(fs::is_symlink(Path("out.pov")));
    EXPECT_EQ(ReadFile(Path("elsewhere/scene.pov")), "text");
}

TEST_F(FileWrite, LinksInACircleAreReported) {
    // a leads to b and b back to a, so following them would never reach a file; the write has to
    // give up and say why.
    fs::create_symlink("b", Path("a"));
    fs::create_symlink("a", Path("b"));
    const WriteOutcome outcome = WriteFileAtomically(Path("a"), "x");
    EXPECT_FALSE(outcome);
    EXPECT_EQ(WriteFailureText(outcome),
              "Could not write " + Path("a") + ": Its symbolic links go round in a circle.");
}

TEST_F(FileWrite, TheTargetsPermissionsAreKept) {
    // 02750 carries the set-group-ID bit, which a change of owner can clear on Linux, so it is
    // kept only if the mode is applied after such a change. The comparison below masks with 07777
    // to include that bit.
    for (mode_t mode : {0600u, 0640u, 0755u, 0604u, 02750u}) {
        WriteFile(Path("f"), "old");
        ::chmod(Path("f").c_str(), mode);
        ASSERT_TRUE(WriteFileAtomically(Path("f"), "new"));
        EXPECT_EQ(ModeOf(Path("f")) & 07777, mode) << std::oct << mode;
        EXPECT_EQ(ReadFile(Path("f")), "new");
    }
}

TEST_F(FileWrite, TheTargetsOwnerIsKeptWhereThatIsAllowed) {
    // An ordinary user's chown to a foreign owner fails, so the setup itself needs root.
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser may give a file to another user";
    WriteFile(Path("f"), "old");
    ASSERT_EQ(::chown(Path("f").c_str(), 1234, 2345), 0);
    ASSERT_TRUE(WriteFileAtomically(Path("f"), "new"));
    struct stat st {};
    ASSERT_EQ(::stat(Path("f").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 2345u);
}

TEST_F(FileWrite, AWriteProtectedFileIsNotReplaced) {
    // Root passes over the permission bits, so mode 0444 would stop nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
    WriteFile(Path("f"), "old");
    ::chmod(Path("f").c_str(), 0444);
    // Putting a new file over a name needs permission only on the folder, which is writable here.
    // The refusal therefore has to come from looking at the old file's own mode.
    const WriteOutcome outcome = WriteFileAtomically(Path("f"), "new");
    EXPECT_EQ(WriteFailureText(outcome),
              "Could not write " + Path("f") + ": Writing there is not permitted.");
    EXPECT_EQ(ReadFile(Path("f")), "old");
}

TEST_F(FileWrite, AFileWithTheLongestNameIsReplaced) {
    // Its hidden temporary name cannot be the name with a dot and a suffix.
    const std::string name = Path(std::string(250, 'n'));
    // Linux file systems commonly allow 255 bytes in a name. A dot, the 250 letters and
    // ".vexlor-tmp" would make 1 + 250 + 11 = 262. The second pass forces named temporaries, where
    // that length matters.
    for (bool named : {false, true}) {
        file_write_testing::TestHooks().namedTemporariesOnly = named;
        WriteFile(name, "old");
        const WriteOutcome outcome = WriteFileAtomically(name, "new");
        EXPECT_TRUE(outcome) << WriteFailureText(outcome);
        EXPECT_EQ(ReadFile(name), "new");
        EXPECT_EQ(Listing(dir.Dir()), std::string(250, 'n'));
    }
}

TEST_F(FileWrite, AFifoIsWrittenStraightIn) {
    // A FIFO stands in for a device: it must stay what it is and get the bytes.
    FifoReader reader(Path("device"), false);
    ASSERT_TRUE(reader.Created());
    // A Linux pipe holds 65536 bytes by default, so the write can finish only while the reader is
    // taking bytes out, and it must carry on after partial writes.
    const std::string content(300000, 'x');  // more than a pipe holds at once
    const WriteOutcome outcome = WriteFileAtomically(Path("device"), content);
    EXPECT_EQ(reader.Finish(), content);
    EXPECT_TRUE(outcome) << WriteFailureText(outcome);
    // Replacing the name with a regular file would also have left the right text there, so the
    // type is checked too.
    EXPECT_TRUE(S_ISFIFO(ModeOf(Path("device"))));
    EXPECT_EQ(Listing(dir.Dir()), "device");
}

TEST_F(FileWrite, AFifoWhoseReaderLeavesIsReported) {
    FifoReader reader(Path("device"), true);
    ASSERT_TRUE(reader.Created());
    // The content is larger than the pipe, so it cannot all be buffered before the reader goes.
    // Writing to a pipe without readers raises SIGPIPE, which by default ends the process; an
    // outcome comes back only if that signal does not take effect.
    const WriteOutcome outcome = WriteFileAtomically(Path("device"), std::string(300000, 'x'));
    reader.Finish();
    EXPECT_EQ(WriteFailureText(outcome),
              "Could not write " + Path("device") + ": Nothing reads from it any more.");
    EXPECT_TRUE(S_ISFIFO(ModeOf(Path("device"))));
}

TEST_F(FileWrite, OutputsThatCannotBeFilesAreReported) {
    fs::create_directory(Path("folder"));
    WriteFile(Path("plain"), "");
    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {"folder", "It is a directory"},
        {"missing/out.pov", "The directory does not exist"},
        {"plain/out.pov", "A part of the path is not a directory"},
        {std::string(300, 'n'), "The name is too long"},
    };
    // Each name fails for a different reason: "plain" is a file used as a folder, and 300 letters
    // exceed the usual limit of 255. The message must quote the path as it was given.
    for (const auto& c : cases) {
        const WriteOutcome outcome = WriteFileAtomically(Path(c.name), "x");
        EXPECT_EQ(WriteFailureText(outcome),
                  "Could not write " + Path(c.name) + ": " + c.reason + ".");
    }
    // An empty path gets the reason of a missing directory, and nothing stands between "write" and
    // the colon.
    EXPECT_EQ(WriteFailureText(WriteFileAtomically("", "x")),
              "Could not write : The directory does not exist.");
    // The failed attempts have neither created the folder "missing" nor left a temporary file.
    EXPECT_EQ(Listing(dir.Dir()), "folder plain");
    EXPECT_TRUE(fs::is_empty(Path("folder")));
}

TEST_F(FileWrite, AFullDiskIsSaidSoAndLeavesTheOldFile) {
    const std::string mount = Path("small");
    fs::create_directory(mount);
    // The body returns what it saw as one text, and the comparison is made outside it. The old
    // scene fits on the small file system, while the 1 MiB that follows does not.
    auto report = testing::RunOnPrivateTmpfs(mount, 64, [&] {
        WriteFile(mount + "/out.pov", "old scene");
        const WriteOutcome outcome =
            WriteFileAtomically(mount + "/out.pov", std::string(1 << 20, 'x'));
        return WriteFailureText(outcome) + "\n" + ReadFile(mount + "/out.pov") + "\n" +
               Listing(mount);
    });
    // An empty result means that the body could not be run on a mount of its own, which says
    // nothing about the write.
    if (!report) GTEST_SKIP() << "no private mounts here";
    EXPECT_TRUE(testing::SameText(
        "Could not write " + mount + "/out.pov: The disk is full.\nold scene\nout.pov", *report));
}

TEST_F(FileWrite, AReadOnlyFolderIsReported) {
    const std::string mount = Path("ro");
    fs::create_directory(mount);
    auto report = testing::RunOnPrivateTmpfs(mount, 64, [&] {
        WriteFile(mount + "/out.pov", "old scene");
        // The old scene has to be written before the remount. A failed remount returns a text of
        // its own, so the comparison below fails with the cause in view.
        if (!testing::RemountReadOnly(mount)) return std::string("remount failed");
        const WriteOutcome outcome = WriteFileAtomically(mount + "/out.pov", "new");
        return WriteFailureText(outcome) + "\n" + ReadFile(mount + "/out.pov") + "\n" +
               Listing(mount);
    });
    if (!report) GTEST_SKIP() << "no private mounts here";
    EXPECT_TRUE(testing::SameText(
        "Could not write " + mount + "/out.pov: The file system is read-only.\nold scene\nout.pov",
        *report));
}

// The three files of a saved set, before and after a write that fails at one of its steps.
class FileWritesTogether : public FileWrite {
  protected:
    // The order matters to the test with a device, which changes the third entry by its index.
    std::vector<std::pair<std::string, std::string>> NewSet() const {
        return {{Path("s.cad"), "new cad"}, {Path("s.tex"), "new tex"}, {Path("s.wrl"), "new wrl"}};
    }
    void WriteOldSet() {
        WriteFile(Path("s.cad"), "old cad");
        WriteFile(Path("s.tex"), "old tex");
        WriteFile(Path("s.wrl"), "old wrl");
    }
    // One line for each file's content, then the folder's listing. A leftover temporary or second
    // name thus changes the text even when all three contents are right.
    std::string SetText() const {
        std::string text;
        for (const char* name : {"s.cad", "s.tex", "s.wrl"})
            text += std::string(name) + "=" +
                    (fs::exists(Path(name)) ? ReadFile(Path(name)) : "(none)") + "\n";
        return text + Listing(dir.Dir());
    }
    // The hook is asked with the full path before a file is put in place: 0 lets the step go on,
    // anything else is taken as its error. The lambda copies `name`, since it is called after this
    // function has returned.
    void FailPlacing(const std::string& name, int error) {
        file_write_testing::TestHooks().beforePlacing = [=, this](const std::string& path) {
            return path == Path(name) ? error : 0;
        };
    }
};

TEST_F(FileWritesTogether, AFailedStepLeavesTheOldSetOrNone) {
    const std::string oldSet = "s.cad=old cad\ns.tex=old tex\ns.wrl=old wrl\ns.cad s.tex s.wrl";
    const std::string noSet = "s.cad=(none)\ns.tex=(none)\ns.wrl=(none)\n";
    for (bool named : {false, true})
        for (const char* failing : {"s.cad", "s.tex", "s.wrl"})
            for (bool existing : {true, false}) {
                SCOPED_TRACE(std::string(failing) + (existing ? " over the old set" : " new") +
                             (named ? ", named temporaries" : ""));
                // Each round starts from an empty folder; otherwise the round without an old set
                // would find the files of the round before it.
                fs::remove_all(dir.Dir());
                fs::create_directories(dir.Dir());
                if (existing) WriteOldSet();
                file_write_testing::TestHooks().namedTemporariesOnly = named;
                FailPlacing(failing, EIO);
                // When s.wrl fails, files earlier in the set may already be in place. They must
                // then go back to their old contents, or be removed where there was nothing
                // before.
                const WriteOutcome outcome = WriteFilesTogether(NewSet());
                EXPECT_EQ(WriteFailureText(outcome),
                          "Could not write " + Path(failing) + ": Input/output error.");
                // The outcome must not claim a mixed set, and the next line holds it to that by
                // reading the files.
                EXPECT_FALSE(outcome.mixed);
                EXPECT_TRUE(testing::SameText(existing ? oldSet : noSet, SetText()));
            }
}

TEST_F(FileWritesTogether, AllThreeAreReplacedWhenNothingFails) {
    WriteOldSet();
    ::chmod(Path("s.tex").c_str(), 0600);
    // The second pass writes over the files of the first, so s.tex must have kept its 0600 through
    // both ways of making temporaries.
    for (bool named : {false, true}) {
        file_write_testing::TestHooks().namedTemporariesOnly = named;
        ASSERT_TRUE(WriteFilesTogether(NewSet()));
        EXPECT_TRUE(testing::SameText(
            "s.cad=new cad\ns.tex=new tex\ns.wrl=new wrl\ns.cad s.tex s.wrl", SetText()));
        EXPECT_EQ(ModeOf(Path("s.tex")) & 07777, 0600u);
    }
}

TEST_F(FileWritesTogether, ADeviceInTheSetIsWrittenBeforeAnyFileIsReplaced) {
    WriteOldSet();
    // The old file gives up its name so that the FIFO can be made there.
    fs::remove(Path("s.wrl"));
    FifoReader reader(Path("s.wrl"), true);
    ASSERT_TRUE(reader.Created());
    std::vector<std::pair<std::string, std::string>> set = NewSet();
    set[2].second = std::string(300000, 'w');
    // The device is last in the list, yet the two files before it must still be old. Bytes sent to
    // a device cannot be taken back, and it can fail halfway, so it has to go before any
    // replacement.
    const WriteOutcome outcome = WriteFilesTogether(set);
    reader.Finish();
    EXPECT_EQ(WriteFailureText(outcome),
              "Could not write " + Path("s.wrl") + ": Nothing reads from it any more.");
    EXPECT_EQ(ReadFile(Path("s.cad")), "old cad");
    EXPECT_EQ(ReadFile(Path("s.tex")), "old tex");
}

// The new file's place is taken after the old one has its second name: the rollback gives back
// the old set and leaves no second name behind, whichever file fails.
TEST_F(FileWritesTogether, AStepThatFailsAfterKeepingTheOldFileLeavesNoOldNameBehind) {
    const std::string oldSet = "s.cad=old cad\ns.tex=old tex\ns.wrl=old wrl\ns.cad s.tex s.wrl";
    for (bool named : {false, true})
        for (const char* failing : {"s.cad", "s.tex", "s.wrl"}) {
            SCOPED_TRACE(std::string(failing) + (named ? ", named temporaries" : ""));
            fs::remove_all(dir.Dir());
            fs::create_directories(dir.Dir());
            WriteOldSet();
            file_write_testing::TestHooks().namedTemporariesOnly = named;
            // This fails a later point than FailPlacing does: the old file already has its second
            // name, so the rollback has that name to remove as well. There is no round without an
            // old set, because then there would be nothing to keep.
            file_write_testing::TestHooks().afterKeepingOld = [=, this](const std::string& path) {
                return path == Path(failing) ? EIO : 0;
            };
            const WriteOutcome outcome = WriteFilesTogether(NewSet());
            EXPECT_EQ(WriteFailureText(outcome),
                      "Could not write " + Path(failing) + ": Input/output error.");
            EXPECT_FALSE(outcome.mixed);
            EXPECT_TRUE(testing::SameText(oldSet, SetText()));
        }
}

// Where there are no unnamed files the new content goes to a fixed hidden name first. What a
// scene folder may have put at that name (a second name of another file, a link to one) is
// never written through.
TEST_F(FileWrite, TheHiddenNameIsMadeNewAndNeverWritesThroughWhatWasThere) {
    // With unnamed files the planted name might never be used, and the test would pass without
    // having tried it.
    file_write_testing::TestHooks().namedTemporariesOnly = true;
    fs::create_directories(Path("victim"));
    const std::string important = "the user's own text\n";
    struct Case {
        const char* what;
        // The victim comes first and the new name second, the order link and symlink take. The
        // lambdas below capture nothing, so they convert to this plain function pointer.
        int (*plant)(const char* victim, const char* name);
    };
    const Case cases[] = {
        {"a hard link", [](const char* v, const char* n) { return ::link(v, n); }},
        {"a symbolic link", [](const char* v, const char* n) { return ::symlink(v, n); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile(Path("victim/important.txt"), important);
        // Both calls refuse a name that exists. Removing a missing file is no error, so the first
        // round passes here too.
        fs::remove(Path(".out.pov.vexlor-tmp"));
        ASSERT_EQ(
            c.plant(Path("victim/important.txt").c_str(), Path(".out.pov.vexlor-tmp").c_str()), 0);
        const WriteOutcome outcome = WriteFileAtomically(Path("out.pov"), "new scene");
        EXPECT_TRUE(outcome) << WriteFailureText(outcome);
        // A hard link is the same file under another name, so merely truncating the hidden name
        // would have emptied this text; opening the symbolic link for writing would have reached
        // it as well.
        EXPECT_EQ(ReadFile(Path("victim/important.txt")), important);
        EXPECT_EQ(ReadFile(Path("out.pov")), "new scene");
        // The planted name is gone too: the write has used it up and left only its target.
        EXPECT_EQ(Listing(dir.Dir()), "out.pov victim");
    }
}

// A write killed just before its file is put in place: the child process dies there.
std::string KilledWrite(const std::string& path, bool named) {
    // The kill must strike a process of its own, or it would end the test run. Hooks set in the
    // child change its copy alone, so the parent's stay as they were.
    const pid_t child = ::fork();
    if (child == 0) {
        file_write_testing::TestHooks().namedTemporariesOnly = named;
        file_write_testing::TestHooks().beforePlacing = [](const std::string&) {
            ::raise(SIGKILL);
            // Never reached, as SIGKILL cannot be caught; the hook's type asks for an int.
            return 0;
        };
        WriteFileAtomically(path, std::string(1 << 20, 'n'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child whose hook was never called exits normally and gives "not killed", so a write that
    // skips the hook is noticed by the callers' ASSERT.
    return WIFSIGNALED(status) ? "killed" : "not killed";
}

TEST_F(FileWrite, AKilledWriteLeavesNoTemporaryFileBehind) {
    WriteFile(Path("out.pov"), "old");
    ASSERT_EQ(KilledWrite(Path("out.pov"), false), "killed");
    // An unnamed file vanishes when its last descriptor closes, which the kernel does even for a
    // killed process.
    EXPECT_EQ(Listing(dir.Dir()), "out.pov");
    EXPECT_EQ(ReadFile(Path("out.pov")), "old");
}

TEST_F(FileWrite, WithoutUnnamedFilesAKilledWriteLeavesOneFileTheNextWriteTakesBack) {
    WriteFile(Path("out.pov"), "old");
    // Three kills in a row leave one leftover and not three, because the hidden name is fixed and
    // each write takes it over from the last.
    for (int kill = 0; kill < 3; ++kill) ASSERT_EQ(KilledWrite(Path("out.pov"), true), "killed");
    EXPECT_EQ(Listing(dir.Dir()), ".out.pov.vexlor-tmp out.pov");
    EXPECT_EQ(ReadFile(Path("out.pov")), "old");

    // KilledWrite set this only in its children. The parent needs it too, so that its write uses
    // the hidden name and meets the leftover.
    file_write_testing::TestHooks().namedTemporariesOnly = true;
    ASSERT_TRUE(WriteFileAtomically(Path("out.pov"), "new"));
    EXPECT_EQ(Listing(dir.Dir()), "out.pov");
    EXPECT_EQ(ReadFile(Path("out.pov")), "new");
}

TEST(WriteFailureReason, TheDiskIsFullComesFromTheSystemsError) {
    // A used-up quota reads the same as a full disk, since the user can do the same about both.
    // EIO has no wording of its own here and shows the system's text.
    EXPECT_EQ(WriteFailureReason(ENOSPC), "The disk is full");
    EXPECT_EQ(WriteFailureReason(EDQUOT), "The disk is full");
    EXPECT_EQ(WriteFailureReason(EIO), "Input/output error");
}

}  // namespace
}  // namespace vexlor
