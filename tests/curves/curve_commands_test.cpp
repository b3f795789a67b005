/*
 * Runs the two join commands, the flip and the outer/inner merge against real files in a temporary
 * working directory. Each test queues file choices and prompt answers first, since the command
 * opens its dialogs and prompts while it runs, and then compares the written file, the object
 * record and the dialog state. The fixture gives the program a current file name that has to come
 * through unchanged, because data files are picked in the same dialog as the geometry file. The
 * merge tests build on that fixture and write their outlines to files before running.
 */
#include "curves/curve_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "curves/curve_test_support.h"
#include "curves/keyhole.h"
#include "files/data_files.h"
#include "files/open_file_dialog.h"

namespace vexlor {
namespace {

using testing::CrLfLines;
using testing::ReadFile;
using testing::WriteFile;

class CurveCommands : public testing::CurveCommandTest {
  protected:
    // The two inputs differ on purpose: one separates numbers with blanks, the other with commas,
    // and it holds a fraction and a negative z. A join has to read both and write a single layout.
    CurveCommands() {
        WriteFile("three.dat", " 0  0  0\r\n 1  0  0\r\n 1  1  0\r\n");
        WriteFile("four.dat", "2,2,0\r\n3,2,0\r\n3,3,.5\r\n2,3,-1\r\n");
        t.app.files.CurrentFile = "scene.cad";
    }
    // Chooses the file and notes the dialog's caption and pattern when it is shown.
    void ChooseNoting(const std::string& name) {
        // The handler runs while the dialog is open. The pattern has to be noted at that moment,
        // because it is back to *.cad once the command returns. Each call prepares one dialog, so
        // a command with two dialogs needs two calls in the order it opens them.
        t.platform.OnDialog(OpenDialogName, [this, name] {
            captions.push_back(t.app.files.Dialog.Caption + " | " + t.app.files.Dialog.Pattern);
            t.app.files.Dialog.Directory = dir.Dir().string();
            t.app.files.Dialog.SelectedFile = name;
            OpenDialogOKCMD(t.app);
        });
    }
    std::vector<std::string> captions;
};

// Three points of the first file, then four of the second. Each number starts with a sign column,
// so -1 fills the place that is blank before 2 and 3.
const std::string JoinedOpen = CrLfLines({
    " 0   0   0 ",
    " 1   0   0 ",
    " 1   1   0 ",
    " 2   2   0 ",
    " 3   2   0 ",
    " 3   3   .5 ",
    " 2   3  -1 ",
});

TEST_F(CurveCommands, AnOpenJoinWritesSevenPointsAndDrawsThePath) {
    ChooseNoting("three.dat");
    ChooseNoting("four.dat");
    t.platform.AnswerPrompt("joined.dat");
    Join2CurveOpenCMD(t.app);
    t.platform.ExpectAllAnswersUsed();
    EXPECT_EQ(captions, (std::vector<std::string>{"Select The FIRST Curve To JOIN | *.*",
                                                  "Select The LAST Curve To JOIN | *.*"}));
    EXPECT_EQ(t.platform.shownPrompts.at(0).message, "Save As:");
    EXPECT_TRUE(testing::SameText(JoinedOpen, ReadFile("joined.dat")));
    EXPECT_EQ(Record(1), "PTH joined.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.form.Get("ObjectText"), Record(1));
    // Drawn alone: six segments, nothing cleared.
    EXPECT_EQ(t.surface.lines.size(), 6u);
    EXPECT_EQ(t.surface.clears, 0);
    // The chosen data files must not become the current file, and the dialog must offer geometry
    // files again next time.
    EXPECT_EQ(t.app.files.CurrentFile, "scene.cad");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
}

TEST_F(CurveCommands, AClosedJoinEndsAtTheFirstPointAgain) {
    Choose("three.dat");
    Choose("four.dat");
    t.platform.AnswerPrompt("ring.dat");
    Join2CurveClosedCMD(t.app);
    // The closing point repeats the first one in the same layout, which makes eight lines out of
    // seven points.
    EXPECT_TRUE(testing::SameText(JoinedOpen + " 0   0   0 \r\n", ReadFile("ring.dat")));
}

// All cases run in one fixture, so a record or pattern left behind by one case would also fail
// those after it.
TEST_F(CurveCommands, AJoinEndsWithoutChangeAtEachWayOut) {
    struct Case {
        const char* name;
        std::vector<std::string> files;  // empty name: cancel
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"first cancelled", {""}, {}},
        {"first missing", {"none.dat"}, {}},
        {"last cancelled", {"three.dat", ""}, {}},
        {"last missing", {"three.dat", "none.dat"}, {}},
        {"no name", {"three.dat", "four.dat"}, {""}},
        {"a name with a blank", {"three.dat", "four.dat"}, {"my path.dat"}},
    };
    for (const Case& c : cases) {
        // Only the dialogs that the command should reach are prepared. A first file that is
        // cancelled or missing must end it before the second dialog.
        for (const std::string& f : c.files) f.empty() ? t.CancelFileDialog() : Choose(f);
        for (const std::string& a : c.answers) t.platform.AnswerPrompt(a);
        Join2CurveOpenCMD(t.app);
        t.platform.ExpectAllAnswersUsed();
        EXPECT_EQ(t.app.objects.ObjectCount, 0) << c.name;
        EXPECT_EQ(t.app.files.CurrentFile, "scene.cad") << c.name;
        EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad") << c.name;
    }
    // A name cut at its blank would have turned "my path.dat" into a file called "my".
    EXPECT_FALSE(std::filesystem::exists(dir.Path("my")));
}

TEST_F(CurveCommands, AFlipRewritesThePointsReversedInZoneLayout) {
    ChooseNoting("three.dat");
    FlipDataCMD(t.app);
    EXPECT_EQ(captions, std::vector<std::string>{"Select Data File To Flip | *.*"});
    // The zone layout gives each number 14 columns, sign column included, so the second number's
    // digit stands in column 16.
    EXPECT_TRUE(testing::SameText(
        CrLfLines({" 1             1             0 ", " 1             0             0 ",
                   " 0             0             0 "}),
        ReadFile("three.dat")));
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.files.CurrentFile, "scene.cad");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
}

TEST_F(CurveCommands, TwoPointsAreRewrittenInTheirOwnOrder) {
    // Six numbers on one line are still two points: the reader counts numbers in threes and does
    // not depend on line ends. Two points keep their order, yet the file is written anew in zone
    // layout.
    WriteFile("two.dat", "1 2 3 4 5 6");
    Choose("two.dat");
    FlipDataCMD(t.app);
    EXPECT_TRUE(testing::SameText(
        CrLfLines({" 1             2             3 ", " 4             5             6 "}),
        ReadFile("two.dat")));
}

class MergeCommand : public CurveCommands {
  protected:
    void Run(const std::vector<Vec3>& outer, const std::vector<Vec3>& inner) {
        WriteFile("outer.dat", PointFileText(outer, PointLayout::Zone));
        WriteFile("inner.dat", PointFileText(inner, PointLayout::Zone));
        ChooseNoting("outer.dat");
        ChooseNoting("inner.dat");
        t.platform.AnswerPrompt("keyhole.dat");
        // Set to on beforehand so that a later "PointOff" can only come from the command.
        t.app.form["PointONOFF"] = "PointOn";
        MergeOutInCurveCMD(t.app);
        t.platform.ExpectAllAnswersUsed();
    }
};

TEST_F(MergeCommand, WritesTheKeyholeWithABlankBeforeEachLineEnd) {
    // Ten lines come from 4 outer points, 5 for the hole, whose corner (1, 3) is visited twice,
    // and 1 for the return to (0, 4).
    Run({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}});
    EXPECT_EQ(captions,
              (std::vector<std::string>{"Select Outer Curve | *.*", "Select Inner Curve | *.*"}));
    EXPECT_EQ(t.platform.shownPrompts.at(0).message, "Output Filename:");
    EXPECT_TRUE(testing::SameText(
        CrLfLines({" 0   4   0  ", " 1   3   0  ", " 3   3   0  ", " 3   1   0  ", " 1   1   0  ",
                   " 1   3   0  ", " 0   4   0  ", " 0   0   0  ", " 4   0   0  ", " 4   4   0  "}),
        ReadFile("keyhole.dat")));
    EXPECT_EQ(Record(1), "PTH keyhole.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.form.Get("PointONOFF"), "PointOff");
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.app.files.CurrentFile, "scene.cad");
}

TEST_F(MergeCommand, ABridgeThroughTheOutlineIsWrittenAndReported) {
    // The outer point nearest to the hole's lower corners is (3.5, 5.8), so the bridge drops from
    // y = 6.2 to 5.8 and cuts the edge at y = 6. This is a warning only: the path is added all the
    // same.
    Run({{0, 0, 0},
         {10, 0, 0},
         {10, 10, 0},
         {0, 10, 0},
         {0, 6, 0},
         {9, 6, 0},
         {9, 5.8f, 0},
         {3.5f, 5.8f, 0},
         {0, 5.8f, 0}},
        {{3, 6.2f, 0}, {4, 6.2f, 0}, {4, 7, 0}, {3, 7, 0}});
    EXPECT_EQ(t.app.objects.ObjectCount, 1);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, BridgeCrossesMessage);
    EXPECT_EQ(t.platform.messages[0].title, "Merge Outer/Inner");
}

TEST_F(MergeCommand, AnOutlineOfTwoPointsBeepsAndAddsNothing) {
    // The inner outline is the short one here. Run expects its answers to be used up, so the
    // refusal comes after both dialogs and the name prompt.
    Run({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}}, {{1, 1, 0}, {2, 1, 0}});
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_FALSE(std::filesystem::exists(dir.Path("keyhole.dat")));
}

}  // namespace
}  // namespace vexlor
