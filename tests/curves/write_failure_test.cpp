// A data file that cannot be written: every mesh and curve command says so, adds no record and
// leaves its input files as they were.

#include <gtest/gtest.h>

#include "curves/curve_commands.h"
#include "curves/curve_test_support.h"
#include "curves/polygon_commands.h"
#include "curves/sweep_commands.h"
#include "view/view_commands.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Everything one command asks for while it runs, plus the single message it must end with. The two
// lists are separate queues: files feed the open-file dialogs and answers feed the text prompts,
// each in the order the command asks.
struct FailureCase {
    const char* name;
    void (*command)(App&);
    std::vector<std::string> files;  // chosen in the open-file dialogs, in order
    // The first answer is the output name that cannot be written; commands with more questions
    // take their numbers after it, as in {Missing, "90", "2"}.
    std::vector<std::string> answers;
    std::string title;
    std::string message;
};

class UnwritableOutput : public testing::CurveCommandTest,
                         public ::testing::WithParamInterface<FailureCase> {};

// The hole runs from 1 to 3 on both axes and so lies well inside the 4 by 4 square, which gives
// the perforated and merge commands a proper outer and inner curve.
const std::string Square = "0 0 0\r\n4 0 0\r\n4 4 0\r\n0 4 0\r\n";
const std::string Hole = "1 1 0\r\n3 1 0\r\n3 3 0\r\n1 3 0\r\n";

TEST_P(UnwritableOutput, IsReportedAndChangesNothing) {
    const FailureCase& c = GetParam();
    WriteFile("square.dat", Square);
    WriteFile("hole.dat", Hole);
    YXCMD(t.app);
    // ExtrudePoints, PolyFreeHand and PolyBSpline choose no file and depend on these points. The
    // count of 3 is checked again after the failure.
    SetPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // Files and answers are queued before the command starts, because it asks for them during the
    // call.
    for (const std::string& f : c.files) Choose(f);
    for (const std::string& a : c.answers) t.platform.AnswerPrompt(a);
    c.command(t.app);
    // A leftover answer would mean that the command gave up before it had asked all its questions.
    t.platform.ExpectAllAnswersUsed();
    // This has to stop the test on a wrong count, since the next lines index the first message.
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, c.message);
    EXPECT_EQ(t.platform.messages[0].title, c.title);
    EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.points.PointCount, 3);
    EXPECT_EQ(ReadFile("square.dat"), Square);
    EXPECT_EQ(ReadFile("hole.dat"), Hole);
}

const char* Missing = "no-such-folder/out";
std::string MeshFailure() {
    return "Could not write the file no-such-folder/out: The directory does not exist. Nothing was "
           "changed.";
}
// Joining and merging produce a path instead of a mesh, so their message has its own wording.
std::string PathFailure() {
    return "Could not write the point file no-such-folder/out: The directory does not exist. No "
           "path "
           "was added.";
}

// The last argument turns each case name into part of the test name, so names must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Commands, UnwritableOutput,
    ::testing::Values(
        FailureCase{"SweepDataFile",
                    SweepDataFileCMD,
                    {"square.dat"},
                    {Missing, "90", "2"},
                    "Sweep",
                    MeshFailure()},
        FailureCase{
            "ExtrudePoints", ExtrudePointsCMD, {}, {Missing, "1"}, "Extrude", MeshFailure()},
        FailureCase{"ExtrudeDataFile",
                    ExtrudeDataFileCMD,
                    {"square.dat"},
                    {Missing, "1"},
                    "Extrude",
                    MeshFailure()},
        FailureCase{"PolyFreeHand", PolyFreeHandCMD, {}, {Missing}, "Poly", MeshFailure()},
        FailureCase{"PolyBSpline", PolyBSplineCMD, {}, {Missing, "9"}, "Poly", MeshFailure()},
        FailureCase{
            "PolyPathData", PolyPathDataCMD, {"square.dat"}, {Missing}, "Poly", MeshFailure()},
        FailureCase{"PolyPerforated",
                    PolyPerforatedCMD,
                    {"square.dat", "hole.dat"},
                    {Missing},
                    "Poly",
                    MeshFailure()},
        FailureCase{"JoinOpen",
                    Join2CurveOpenCMD,
                    {"square.dat", "hole.dat"},
                    {Missing},
                    "Join 2 Curves",
                    PathFailure()},
        FailureCase{"Merge",
                    MergeOutInCurveCMD,
                    {"square.dat", "hole.dat"},
                    {Missing},
                    "Merge Outer/Inner",
                    PathFailure()}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vexlor
