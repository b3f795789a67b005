/*
 * Tests the two commands that fit a B-spline curve, one through the points created on screen and
 * one through the points of a data file. Both ask for an output name and a number of points, write
 * the samples to that file and append a PTH record naming it. The fixture works in a temporary
 * directory, so relative names land there and the directory listing shows whether a command left a
 * file behind. The tests for early endings check that files, objects, drawing and dialog settings
 * are as they were before.
 */
#include "curves/bspline_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "curves/path_object.h"
#include "files/open_file_dialog.h"
#include "shell/startup.h"
#include "state/app.h"
#include "support/test_app.h"
#include "support/working_directory.h"
#include "view/pointer_input.h"
#include "view/view_commands.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::SameText;
using testing::WriteFile;

// The curve through (0, 6, 0) and (6, 0, 0) for a request of 12, in the blank-separated layout.
// Every sample is a short binary fraction, so each text is exact.
const std::string SplineFile =
    " 0   6   0 \r\n"
    " .015625   5.984375   0 \r\n"
    " .125   5.875   0 \r\n"
    " .421875   5.578125   0 \r\n"
    " 1   5   0 \r\n"
    " 1.90625   4.09375   0 \r\n"
    " 3   3   0 \r\n"
    " 4.09375   1.90625   0 \r\n"
    " 5   1   0 \r\n"
    " 5.578125   .421875   0 \r\n"
    " 5.875   .125   0 \r\n"
    " 5.984375   .015625   0 \r\n"
    " 6   0   0 \r\n";

struct SplineSession : ::testing::Test {
    SplineSession() : cwd(dir.Dir()) {
        NewScene(t.app);
        YXCMD(t.app);
        // Point placing starts switched on, so that PointOff on the form shows a finished command
        // and PointOn one that ended early.
        PointONOFF(t.app);
    }
    // Writes the points straight into the state, without pointer input. These two ends are the
    // ones SplineFile was worked out for.
    void PlaceEnds() {
        t.app.points.Points[0] = {0, 6, 0};
        t.app.points.Points[1] = {6, 0, 0};
        t.app.points.PointCount = 2;
    }
    // True when each entry is among the names and the counts agree, in whatever order the
    // directory lists them. An empty list therefore asks for an empty directory. The names passed
    // in must differ from each other.
    bool DirectoryHoldsOnly(std::initializer_list<std::string> names) const {
        size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
            ++count;
            if (std::find(names.begin(), names.end(), entry.path().filename()) == names.end())
                return false;
        }
        return count == names.size();
    }

    // The order of these members matters: cwd is built from dir, so dir has to be declared first.
    // Destruction runs in reverse, so cwd ends before the directory it refers to.
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
};

TEST_F(SplineSession, ThroughTheCreatedPoints) {
    PlaceEnds();
    t.platform.AnswerPrompts({"smooth.dat", "12"});
    // Drops the lines drawn during set-up, so the count at the end covers the command alone.
    t.surface.Clear();
    BSplineCMD(t.app);
    ASSERT_EQ(t.platform.shownPrompts.size(), 2u);
    EXPECT_EQ(t.platform.shownPrompts[0].message, "Filename:");
    EXPECT_EQ(t.platform.shownPrompts[0].title, "");
    EXPECT_EQ(t.platform.shownPrompts[1].message, "Enter Number of Points To Create");
    EXPECT_EQ(t.platform.shownPrompts[1].title, "B-Spline Curve Fitter");
    // Three times the two points, without a leading blank.
    EXPECT_EQ(t.platform.shownPrompts[1].defaultText, "6");
    EXPECT_EQ(t.app.objects.ObjectCount, 1);
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    EXPECT_EQ(t.app.objects.Record(1), "PTH smooth.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.form.Get("ObjectText"), t.app.objects.Record(1));
    // Two points give three curve segments, and 12 / 3 makes four samples for each. With the
    // closing end point that is thirteen lines in the file and twelve segments on the screen.
    EXPECT_TRUE(SameText(SplineFile, ReadFile("smooth.dat")));
    // The created points stay to feed another command; placing more is switched off.
    EXPECT_EQ(t.app.points.PointCount, 2);
    EXPECT_EQ(t.app.form.Get("PointONOFF"), "PointOff");
    // The redraw: three axes, the created points' segment and the curve's twelve.
    EXPECT_EQ(t.surface.lines.size(), 3u + 1u + 12u);
}

TEST_F(SplineSession, TheDefaultCountIsThreeTimesThePoints) {
    for (int16_t n : {1, 4, 50}) {
        t.app.points.PointCount = n;
        t.platform.AnswerPrompts({"s.dat", ""});
        BSplineCMD(t.app);
        // The three rounds share one platform, whose list of prompts keeps growing, so the latest
        // prompt is the last entry. The empty answer ends each round before a curve is made.
        EXPECT_EQ(t.platform.shownPrompts.back().defaultText, std::to_string(3 * n));
    }
}

TEST_F(SplineSession, EndingConditionsOfTheCreatedPointsCommand) {
    struct Case {
        const char* name;
        int16_t points;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"no created points", 0, {}},
        {"no name", 2, {""}},
        {"no count", 2, {"s.dat", ""}},
        {"a count of 0", 2, {"s.dat", "0"}},
        {"a negative count", 2, {"s.dat", "-5"}},
        {"a count rounding to 0", 2, {"s.dat", ".4"}},
        {"a count that is not a number", 2, {"s.dat", "many"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceEnds();
        // Replaces the count of 2 that PlaceEnds has just set; only the first case differs, with 0
        // points and no prompt at all.
        t.app.points.PointCount = c.points;
        for (const std::string& a : c.answers) t.platform.AnswerPrompt(a);
        t.surface.Clear();
        BSplineCMD(t.app);
        t.platform.ExpectAllAnswersUsed();
        EXPECT_EQ(t.app.objects.ObjectCount, 0);
        // Several cases give a name and then fail on the count, so the output file must not be
        // created until the count has been accepted.
        EXPECT_TRUE(DirectoryHoldsOnly({}));
        EXPECT_EQ(t.app.points.PointCount, c.points);
        EXPECT_EQ(t.app.form.Get("PointONOFF"), "PointOn");
        EXPECT_TRUE(t.surface.lines.empty());
        EXPECT_TRUE(t.platform.messages.empty());
    }
}

TEST_F(SplineSession, AnUnwritableCurveIsReportedAndLeavesNoRecord) {
    PlaceEnds();
    // A directory of the same name makes opening the output file fail even though both answers are
    // valid. The record may only be added after the file has been written.
    std::filesystem::create_directory("taken");
    t.platform.AnswerPrompts({"taken", "12"});
    BSplineCMD(t.app);
    EXPECT_EQ(
        t.platform.MessageTexts(),
        std::vector<std::string>{"Could not write the point file taken: It is a directory. No path "
                                 "was added."});
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.form.Get("PointONOFF"), "PointOn");
}

struct DataFileSpline : SplineSession {
    DataFileSpline() { t.app.files.CurrentFile = "/models/scene.cad"; }
    // Chooses the file, and notes how the dialog was set up when it was shown.
    void Choose(const std::string& name) {
        // The handler runs later, when the command opens the dialog, so it holds its own copy of
        // the name. Caption and pattern are saved into the fixture at that moment because the
        // pattern is put back before the command returns.
        t.platform.OnDialog(OpenDialogName, [this, name] {
            caption = t.app.files.Dialog.Caption;
            pattern = t.app.files.Dialog.Pattern;
            t.app.files.Dialog.Directory = dir.Dir().string();
            t.app.files.Dialog.SelectedFile = name;
            OpenDialogOKCMD(t.app);
        });
    }
    void ExpectFileNameAndPatternPutBack() const {
        EXPECT_EQ(t.app.files.CurrentFile, "/models/scene.cad");
        EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
    }
    std::string caption, pattern;
};

TEST_F(DataFileSpline, ThroughThePointsOfAFile) {
    // Commas and line breaks play no part in reading the points.
    WriteFile("ends.dat", "0,6,\r\n0 6 0 0\r\n");
    Choose("ends.dat");
    t.platform.AnswerPrompts({"smooth.dat", "12"});
    t.surface.Clear();
    BSplineDataFileCMD(t.app);
    EXPECT_EQ(caption, BSplineDataFileCaption);
    EXPECT_EQ(pattern, "*.*");
    ASSERT_EQ(t.platform.shownPrompts.size(), 2u);
    EXPECT_EQ(t.platform.shownPrompts[0].message, "Save As: ");
    EXPECT_EQ(t.platform.shownPrompts[1].message, "Enter Number of Points To Create");
    EXPECT_EQ(t.platform.shownPrompts[1].title, "B-Spline Curve Fitter");
    // The file's six numbers are taken three at a time across the line break, giving (0, 6, 0) and
    // (6, 0, 0). Two points make the default 3 * 2 = 6.
    EXPECT_EQ(t.platform.shownPrompts[1].defaultText, "6");
    EXPECT_EQ(t.app.objects.Record(1), "PTH smooth.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    EXPECT_EQ(t.app.form.Get("ObjectText"), t.app.objects.Record(1));
    EXPECT_TRUE(SameText(SplineFile, ReadFile("smooth.dat")));
    ExpectFileNameAndPatternPutBack();
    // Only the new path is drawn: its thirteen markers and twelve segments, no axes.
    EXPECT_EQ(t.surface.lines.size(), 12u);
    EXPECT_EQ(t.surface.circles.size(), 13u);
    // The created points play no part in this command, so point placing stays on, unlike after
    // BSplineCMD.
    EXPECT_EQ(t.app.form.Get("PointONOFF"), "PointOn");
}

TEST_F(DataFileSpline, AFileOfManyPointsIsReadToItsEnd) {
    std::string points;
    for (int i = 0; i < 300; ++i) points += std::to_string(i) + " 0 0\r\n";
    WriteFile("long.dat", points);
    Choose("long.dat");
    t.platform.AnswerPrompts({"smooth.dat", "302"});
    BSplineDataFileCMD(t.app);
    EXPECT_EQ(t.platform.shownPrompts[1].defaultText, "900");
    // 302 is a multiple of 302; 302 / 301 rounds to 1 sample per segment.
    const std::string curve = ReadFile("smooth.dat");
    // 300 points make 301 segments with one sample each, and the closing end point brings the file
    // to 302 lines.
    EXPECT_EQ(std::count(curve.begin(), curve.end(), '\n'), 302);
    // The search starts three characters before the end to pass over the final CR LF. It finds the
    // break before the last line, and adding 2 steps over that break to the line itself.
    EXPECT_EQ(curve.substr(curve.rfind("\r\n", curve.size() - 3) + 2), " 299   0   0 \r\n");
}

TEST_F(DataFileSpline, EndingConditionsPutTheFileNameAndPatternBack) {
    WriteFile("ends.dat", " 0 6 0\r\n 6 0 0\r\n");
    struct Case {
        const char* name;
        const char* chosen;  // nullptr: the dialog is cancelled
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {"cancelled", nullptr, {}},
        {"a missing file", "gone.dat", {}},
        {"no save name", "ends.dat", {""}},
        {"no count", "ends.dat", {"s.dat", ""}},
        {"a count of 0", "ends.dat", {"s.dat", "0"}},
        {"a negative count", "ends.dat", {"s.dat", "-1"}},
    };
    // The cases share one fixture, so each relies on the one before having added no object and no
    // file. A cancelled dialog and a missing file both end without a prompt or a message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.chosen)
            Choose(c.chosen);
        else
            t.CancelFileDialog();
        for (const std::string& a : c.answers) t.platform.AnswerPrompt(a);
        t.surface.Clear();
        BSplineDataFileCMD(t.app);
        t.platform.ExpectAllAnswersUsed();
        EXPECT_EQ(t.app.objects.ObjectCount, 0);
        EXPECT_TRUE(DirectoryHoldsOnly({"ends.dat"}));
        EXPECT_TRUE(t.surface.lines.empty());
        EXPECT_TRUE(t.platform.messages.empty());
        ExpectFileNameAndPatternPutBack();
    }
}

TEST_F(DataFileSpline, AFileWithoutPointsIsReportedBeforeAnyPrompt) {
    // The file exists but holds only a line break, so it yields no point. Unlike a missing file
    // this is reported, with the full path, and no output name is asked for.
    WriteFile("empty.dat", "\r\n");
    Choose("empty.dat");
    BSplineDataFileCMD(t.app);
    EXPECT_EQ(t.platform.MessageTexts(),
              std::vector<std::string>{NoPointsMessage(dir.Path("empty.dat"))});
    EXPECT_TRUE(t.platform.shownPrompts.empty());
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    ExpectFileNameAndPatternPutBack();
}

}  // namespace
}  // namespace vexlor
