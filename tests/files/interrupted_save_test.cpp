// A save killed between the replacements of its files: Open offers the set of the save before
// back, and the files are checked byte for byte whatever the answer.

#include "files/interrupted_save.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "core/file_write.h"
#include "files/geometry_files.h"
#include "state/app.h"
#include "support/private_mount.h"
#include "support/run_cli.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor {
namespace {

namespace fs = std::filesystem;
using testing::Listing;
using testing::ReadFile;
using testing::WriteFile;

// The two sets differ in every file and in their number of records, so either the bytes or the
// object count tells which one is in use: the old set has one record and one texture line, the new
// one two of each.
const std::string OldCad = "\"SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n";
const std::string OldTex = "\"Red\"\r\n";
const std::string OldWrl = "-1 -1 1 1\r\n";
const std::string NewCad =
    "\"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n\"SPH 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n";
const std::string NewTex = "\"Jade\"\r\n\"Blue\"\r\n";
const std::string NewWrl = "-2 -2 2 2\r\n";

// Each test starts in a folder of its own with the whole old set in place, breaks a save with
// KilledSave or by hand, and then compares the folder through Files.
class InterruptedSave : public ::testing::Test {
  protected:
    InterruptedSave() : cwd(dir.Dir()) {
        WriteFile("tour.cad", OldCad);
        WriteFile("tour.tex", OldTex);
        WriteFile("tour.wrl", OldWrl);
    }

    // A save of the new set killed (kill -9) just before `stopAt` takes its place.
    void KilledSave(const std::string& stopAt) {
        // The save runs in a child because SIGKILL ends the whole process. The child inherits the
        // working directory, so the relative names reach the same folder, and the hook it sets
        // stays in the child: later saves in the test process run without it.
        const pid_t child = ::fork();
        if (child == 0) {
            file_write_testing::TestHooks().beforePlacing = [stopAt](const std::string& path) {
                if (path == stopAt) ::raise(SIGKILL);
                return 0;
            };
            // The files take their places in the order of this list. Stopping at tour.tex
            // therefore leaves only tour.cad new, and stopping at tour.wrl leaves tour.cad and
            // tour.tex new.
            WriteFilesTogether({{"tour.cad", NewCad}, {"tour.tex", NewTex}, {"tour.wrl", NewWrl}});
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // If the hook never met `stopAt`, the child would reach _exit(0), and this check would
        // show that no save was interrupted.
        ASSERT_TRUE(WIFSIGNALED(status));
    }

    // The listing is part of the text, so a stray or lost file name fails a comparison just as a
    // changed byte does. Names that begin with a dot are listed too.
    std::string Files() const {
        return "cad=" + ReadFile("tour.cad") + "tex=" + ReadFile("tour.tex") +
               "wrl=" + ReadFile("tour.wrl") + Listing(".");
    }

    // The order of these members matters: `cwd` is built from `dir`, and the application is made
    // last, when the folder is already the working directory. They are destroyed in reverse, the
    // folder last.
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
};

TEST_F(InterruptedSave, YesPutsThePreviousSetBackAndOpensIt) {
    KilledSave("tour.tex");
    // Only tour.cad had been replaced, so only it has an old copy beside it.
    EXPECT_EQ(Listing("."), ".tour.cad.vexlor-old tour.cad tour.tex tour.wrl");
    // The answer is set beforehand because the question comes up inside LoadGeometrySet.
    t.platform.AnswerQuestion(true);
    ASSERT_TRUE(LoadGeometrySet(t.app, "tour.cad"));
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text,
              "The last save of tour.cad did not finish: tour.cad is new, tour.tex and tour.wrl "
              "are from the save before. Put the files of the save before back?\n"
              "(No opens the files as they are; their old copies stay until the set is saved "
              "again.)");
    EXPECT_EQ(t.platform.messages[0].title, "Open");
    EXPECT_TRUE(testing::SameText(
        "cad=" + OldCad + "tex=" + OldTex + "wrl=" + OldWrl + "tour.cad tour.tex tour.wrl",
        Files()));
    // One object with "Red" shows that loading came after the files were put back; the new
    // tour.cad would have given two objects, and the new tour.tex "Jade".
    EXPECT_EQ(t.app.objects.ObjectCount, 1);
    EXPECT_EQ(t.app.objects.TextureEntry(1), "Red");
}

TEST_F(InterruptedSave, NoOpensTheFilesAsTheyAreAndTheNextSaveTidiesUp) {
    KilledSave("tour.wrl");
    const std::string mixed = "cad=" + NewCad + "tex=" + NewTex + "wrl=" + OldWrl +
                              ".tour.cad.vexlor-old .tour.tex.vexlor-old tour.cad tour.tex "
                              "tour.wrl";
    // The same text is checked before and after the answer, which proves that No touches neither
    // the files nor their old copies.
    EXPECT_TRUE(testing::SameText(mixed, Files()));
    t.platform.AnswerQuestion(false);
    ASSERT_TRUE(LoadGeometrySet(t.app, "tour.cad"));
    EXPECT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("tour.cad and tour.tex are new, tour.wrl is from"),
              std::string::npos)
        << t.platform.messages[0].text;
    EXPECT_TRUE(testing::SameText(mixed, Files()));
    EXPECT_EQ(t.app.objects.ObjectCount, 2);
    // This save has no hook to stop it, so it runs to its end and the two old copies go.
    ASSERT_TRUE(
        WriteFilesTogether({{"tour.cad", NewCad}, {"tour.tex", NewTex}, {"tour.wrl", NewWrl}}));
    EXPECT_EQ(Listing("."), "tour.cad tour.tex tour.wrl");
}

TEST_F(InterruptedSave, ASaveThatOnlyMissedItsCleanUpOpensWithoutAQuestion) {
    // Every file in place, the old names not yet dropped.
    for (const char* name : {"tour.cad", "tour.tex", "tour.wrl"})
        ASSERT_EQ(::link(name, ("." + std::string(name) + ".vexlor-old").c_str()), 0);
    // Each file now has two names. The plain one is removed before the new content is written,
    // since writing through it would change the old copy as well: both names lead to the same
    // data.
    fs::remove("tour.cad");
    fs::remove("tour.tex");
    fs::remove("tour.wrl");
    WriteFile("tour.cad", NewCad);
    WriteFile("tour.tex", NewTex);
    WriteFile("tour.wrl", NewWrl);
    // With all three files new there is no mixed set to ask about, and the old names are dropped
    // while loading.
    ASSERT_TRUE(LoadGeometrySet(t.app, "tour.cad"));
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_TRUE(testing::SameText(
        "cad=" + NewCad + "tex=" + NewTex + "wrl=" + NewWrl + "tour.cad tour.tex tour.wrl",
        Files()));
}

TEST_F(InterruptedSave, TheCompanionSaysSoAndChangesNothing) {
    KilledSave("tour.tex");
    const std::string before = Files();
    const testing::CliRun run = testing::RunCli({"export", "tour.cad", "out.pov"}, dir.Dir());
    // With nobody to answer, the export still succeeds with the files as they are, and the notice
    // goes to the error output.
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Open: The last save of tour.cad did not finish: tour.cad is new"),
              std::string::npos)
        << run.err;
    // The export's own result must go first, or the listing would differ from the one taken before
    // the run.
    fs::remove("out.pov");
    EXPECT_TRUE(testing::SameText(before, Files()));
}

}  // namespace
}  // namespace vexlor
