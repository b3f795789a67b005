/*
 * Drives the freehand, linear, circular, parabolic and helix commands through a whole test
 * application: answers are queued for the prompts, the command runs, and the point file, the PTH
 * record, the redraw and the created points are compared. Each session makes its own directory the
 * working directory, so a bare file name lands there and is read back by the same name. One table
 * holds runs that write a complete file, another holds answers that end a command with nothing
 * changed. The remaining tests cover refused names, a failed write, a full list and overwriting.
 */
#include "curves/path_commands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "commands/pointer_dispatch.h"
#include "create/primitives.h"
#include "curves/path_object.h"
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

// A fresh program in its own working directory, where the point files land.
struct PathSession {
    PathSession() : cwd(dir.Dir()) { NewScene(t.app); }
    // Points placed with the pointer in the YX view, in surface units.
    void Place(std::initializer_list<std::pair<float, float>> presses) {
        YXCMD(t.app);
        PointONOFF(t.app);
        // The surface's y axis runs downwards, and 5000 surface units make one unit of the model
        // about the centre (5000, 5000). A press at (7500, 2500) becomes x = (7500 - 5000) / 5000
        // = .5 and y = (5000 - 2500) / 5000 = .5, as the freehand example's file shows.
        for (auto [x, y] : presses) PointerPressed(t.app, PointerButton::Left, false, x, y);
    }
    std::vector<std::string> PromptMessages() const {
        std::vector<std::string> shown;
        for (const auto& p : t.platform.shownPrompts) shown.push_back(p.message);
        return shown;
    }
    size_t FilesWritten() const {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir.Dir()),
                                                 std::filesystem::directory_iterator()));
    }

    // The order of these members matters: cwd is built from dir.Dir(), so dir has to come first.
    // Destruction runs the other way, so dir outlives both the application and cwd.
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
};

// The origin placed with the pointer, and (1, 2, 0), outside the window, set directly.
void PlaceLinearEnds(PathSession& s) {
    s.Place({{5000, 5000}});
    // With y = 2 a press would have to be at 5000 - 2 * 5000 = -5000. PointCount is set by hand as
    // well, since with a count of 1 the linear command ends at once.
    s.t.app.points.Points[1] = {1, 2, 0};
    s.t.app.points.PointCount = 2;
}

void PlaceFivePoints(PathSession& s) {
    s.Place({{5000, 5000}, {7500, 5000}, {7500, 2500}, {5000, 2500}, {3750, 3750}});
}

// One run: setUp prepares the view or the points, the answers are queued in the order of the
// prompts, and file is the whole text expected on disk. answers[0] must be the file name, because
// the test also builds the expected record from it and opens the file by it.
struct WorkedExample {
    const char* name;
    void (*setUp)(PathSession&);
    void (*command)(App&);
    std::vector<std::string> answers;
    std::vector<std::string> prompts;
    std::string file;
};

const std::vector<std::string> CircularPrompts = {"Filename:", "Enter radius", "Enter arc angle",
                                                  "Enter # of segments (>1)"};
const std::vector<std::string> ParabolicPrompts = {"Filename:", "Enter parabola coefficient",
                                                   "Enter height", "Enter # of segments"};
const std::vector<std::string> HelixPrompts = {"Filename:", "Enter radius", "Enter height",
                                               "Enter # of segments"};

void InYX(PathSession& s) { YXCMD(s.t.app); }
void InYZ(PathSession& s) { YZCMD(s.t.app); }
void InZX(PathSession& s) { ZXCMD(s.t.app); }
void InIso(PathSession& s) { IsoCMD(s.t.app); }

// The last count works differently for each curve. For the circle it is the number of points: 90
// degrees with 3 gives steps of 90 / 2 = 45 degrees. For the parabola it is the number of
// segments: x runs to sqrt(4 / 1) = 2 in 4 steps of .5, which makes five points. The helix takes
// two steps more than its count: 2 gives four steps and five points, and as a height of 1 is one
// turn, each step is 90 degrees. With a negative height the angle runs backwards too.
const WorkedExample WorkedExamples[] = {
    {"a quarter circle in three points",
     InYX,
     CircularCMD,
     {"arc.dat", "1", "90", "3"},
     CircularPrompts,
     // Single precision leaves a tiny x at 90 degrees rather than exactly 0.
     " 1             0             0 \r\n"
     " .7071068      .7071068      0 \r\n"
     " 6.123234E-17  1             0 \r\n"},
    {"the quarter circle facing the YZ view",
     InYZ,
     CircularCMD,
     {"arc.dat", "1", "90", "3"},
     CircularPrompts,
     " 0             0             1 \r\n"
     " 0             .7071068      .7071068 \r\n"
     " 0             1             6.123234E-17 \r\n"},
    {"a full circle closing on itself",
     InYX,
     CircularCMD,
     {"ring.dat", "1", "360", "5"},
     CircularPrompts,
     " 1             0             0 \r\n"
     " 6.123234E-17  1             0 \r\n"
     "-1             1.224647E-16  0 \r\n"
     "-1.83697E-16  -1             0 \r\n"
     " 1            -2.449294E-16  0 \r\n"},
    {"the right half of y = x^2 up to 4",
     InYX,
     ParabolicCMD,
     {"cup.dat", "1", "4", "4"},
     ParabolicPrompts,
     " 0             0             0 \r\n"
     " .5            .25           0 \r\n"
     " 1             1             0 \r\n"
     " 1.5           2.25          0 \r\n"
     " 2             4             0 \r\n"},
    {"the parabola is not turned in the iso view",
     InIso,
     ParabolicCMD,
     {"cup.dat", "1", "4", "4"},
     ParabolicPrompts,
     " 0             0             0 \r\n"
     " .5            .25           0 \r\n"
     " 1             1             0 \r\n"
     " 1.5           2.25          0 \r\n"
     " 2             4             0 \r\n"},
    {"a helix of one turn in five points",
     InYX,
     HelixCMD,
     {"coil.dat", "1", "1", "2"},
     HelixPrompts,
     " 1             0             0 \r\n"
     " 6.123234E-17  1             .25 \r\n"
     "-1             1.224647E-16  .5 \r\n"
     "-1.83697E-16  -1             .75 \r\n"
     " 1            -2.449294E-16  1 \r\n"},
    {"the helix facing the ZX view",
     InZX,
     HelixCMD,
     {"coil.dat", "1", "1", "2"},
     HelixPrompts,
     " 1             0             0 \r\n"
     " 6.123234E-17  .25           1 \r\n"
     "-1             .5            1.224647E-16 \r\n"
     "-1.83697E-16   .75          -1 \r\n"
     " 1             1            -2.449294E-16 \r\n"},
    {"a negative height runs downwards",
     InYX,
     HelixCMD,
     {"coil.dat", "1", "-1", "2"},
     HelixPrompts,
     " 1             0             0 \r\n"
     " 6.123234E-17 -1            -.25 \r\n"
     "-1            -1.224647E-16 -.5 \r\n"
     "-1.83697E-16   1            -.75 \r\n"
     " 1             2.449294E-16 -1 \r\n"},
    {"ten linear segments ending at the second point",
     PlaceLinearEnds,
     LinearCMD,
     {"line.dat", "10"},
     {"Filename:", "# of segments"},
     " 0             0             0 \r\n"
     " .1            .2            0 \r\n"
     " .2            .4            0 \r\n"
     " .3            .6            0 \r\n"
     " .4            .8            0 \r\n"
     " .5            1             0 \r\n"
     " .6            1.2           0 \r\n"
     " .7            1.4           0 \r\n"
     " .8            1.6           0 \r\n"
     " .9            1.8           0 \r\n"
     " 1             2             0 \r\n"},
    {"freehand through five placed points",
     PlaceFivePoints,
     FreehandCMD,
     {"free.dat"},
     {"Filename:"},
     " 0             0             0 \r\n"
     " .5            0             0 \r\n"
     " .5            .5            0 \r\n"
     " 0             .5            0 \r\n"
     "-.25           .25           0 \r\n"},
};

TEST(PathGenerators, WorkedExamplesWriteTheseWholePointFiles) {
    for (const WorkedExample& c : WorkedExamples) {
        SCOPED_TRACE(c.name);
        PathSession s;
        c.setUp(s);
        for (const std::string& a : c.answers) s.t.platform.AnswerPrompt(a);
        c.command(s.t.app);
        EXPECT_EQ(s.PromptMessages(), c.prompts);
        ASSERT_EQ(s.t.app.objects.ObjectCount, 1);
        EXPECT_EQ(s.t.app.objects.CurrentObject, 1);
        // The record starts with no rotation, no translation and a scale of 1. Any turn towards
        // the view is therefore already in the points of the file, not in the record.
        EXPECT_EQ(s.t.app.objects.Record(1),
                  "PTH " + c.answers[0] + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        EXPECT_EQ(s.t.app.form.Get("ObjectText"), s.t.app.objects.Record(1));
        EXPECT_TRUE(SameText(c.file, ReadFile(c.answers[0])));
        EXPECT_TRUE(s.t.platform.messages.empty());
    }
}

TEST(PathGenerators, FreehandAndLinearUseUpThePointsAfterTheRedrawShowedThem) {
    // With 4 segments the linear path has five points, as many as the freehand path, so one set of
    // counts fits both commands.
    for (auto command : {FreehandCMD, LinearCMD}) {
        PathSession s;
        PlaceFivePoints(s);
        s.t.platform.AnswerPrompts({"p.dat"});
        if (command == LinearCMD) s.t.platform.AnswerPrompt("4");
        s.t.surface.Clear();
        command(s.t.app);
        // The path's five markers and the five of the created points, which the redraw drew
        // before the list was emptied; the same for the lines between them.
        EXPECT_EQ(s.t.surface.circles.size(), 10u);
        EXPECT_EQ(s.t.surface.lines.size(), 3u + 4u + 4u);
        EXPECT_EQ(s.t.app.points.PointCount, 0);
        EXPECT_EQ(s.t.app.form.Get("PointONOFF"), "PointOff");
    }
}

TEST(PathGenerators, TheCurvesLeaveTheCreatedPointsAndRedrawWithThePath) {
    PathSession s;
    PlaceFivePoints(s);
    // Nine points on the full circle make eight segments, the last one ending where the first
    // began.
    s.t.platform.AnswerPrompts({"ring.dat", "1", "360", "9"});
    s.t.surface.Clear();
    const int clears = s.t.surface.clears;
    CircularCMD(s.t.app);
    EXPECT_EQ(s.t.app.points.PointCount, 5);
    EXPECT_EQ(s.t.app.form.Get("PointONOFF"), "PointOn");
    // Three axes, four segments between the created points, eight along the circle.
    EXPECT_EQ(s.t.surface.lines.size(), 3u + 4u + 8u);
    // The redraw draws over the picture; nothing was erased.
    EXPECT_EQ(s.t.surface.clears, clears);
}

// One run that has to end early. The last entry of answers is the one that ends the command; an
// empty list means that the number of placed points ends it before a name is given.
struct Ending {
    const char* name;
    int placedPoints;
    void (*command)(App&);
    std::vector<std::string> answers;
};

// Some cases sit right at a limit. A circle count of 1.4 rounds to 1 and leaves no segment. The
// helix adds two steps to its count, so -2 would leave none and -1 would still leave one, yet both
// end the command. A helix of negative height is not listed because it is valid and has a worked
// example.
const Ending Endings[] = {
    {"freehand without points", 0, FreehandCMD, {}},
    {"freehand, no name", 1, FreehandCMD, {""}},
    {"freehand, a name of blanks", 1, FreehandCMD, {"   "}},
    {"linear with one point", 1, LinearCMD, {}},
    {"linear, no name", 2, LinearCMD, {""}},
    {"linear, no segments", 2, LinearCMD, {"p.dat", "0"}},
    {"linear, negative segments", 2, LinearCMD, {"p.dat", "-3"}},
    {"linear, segments not a number", 2, LinearCMD, {"p.dat", "many"}},
    {"circular, no name", 0, CircularCMD, {""}},
    {"circular, zero radius", 0, CircularCMD, {"p.dat", "0"}},
    {"circular, negative radius", 0, CircularCMD, {"p.dat", "-1"}},
    {"circular, zero arc", 0, CircularCMD, {"p.dat", "1", ""}},
    {"circular, negative arc", 0, CircularCMD, {"p.dat", "1", "-90"}},
    {"circular, one point", 0, CircularCMD, {"p.dat", "1", "90", "1"}},
    {"circular, a count rounding to one", 0, CircularCMD, {"p.dat", "1", "90", "1.4"}},
    {"parabolic, no name", 0, ParabolicCMD, {""}},
    {"parabolic, zero coefficient", 0, ParabolicCMD, {"p.dat", "0"}},
    {"parabolic, negative coefficient", 0, ParabolicCMD, {"p.dat", "-1"}},
    {"parabolic, zero height", 0, ParabolicCMD, {"p.dat", "1", "0"}},
    {"parabolic, negative height", 0, ParabolicCMD, {"p.dat", "1", "-4"}},
    {"parabolic, no segments", 0, ParabolicCMD, {"p.dat", "1", "4", ""}},
    {"parabolic, negative segments", 0, ParabolicCMD, {"p.dat", "1", "4", "-2"}},
    {"helix, no name", 0, HelixCMD, {""}},
    {"helix, zero radius", 0, HelixCMD, {"p.dat", "0"}},
    {"helix, zero height", 0, HelixCMD, {"p.dat", "1", "0"}},
    {"helix, no segments", 0, HelixCMD, {"p.dat", "1", "1", "0"}},
    {"helix, minus two segments", 0, HelixCMD, {"p.dat", "1", "1", "-2"}},
    {"helix, minus one segment", 0, HelixCMD, {"p.dat", "1", "1", "-1"}},
};

TEST(PathGenerators, EveryEndingConditionEndsWithoutChange) {
    for (const Ending& c : Endings) {
        SCOPED_TRACE(c.name);
        PathSession s;
        if (c.placedPoints > 0) s.Place({{5000, 5000}, {7500, 5000}});
        s.t.app.points.PointCount = static_cast<int16_t>(c.placedPoints);
        // Read after the points are placed, because Place switches the point mode and the command
        // has to leave the caption as it found it.
        const std::string caption = s.t.app.form.Get("PointONOFF");
        for (const std::string& a : c.answers) s.t.platform.AnswerPrompt(a);
        s.t.surface.Clear();
        c.command(s.t.app);
        // An answer left in the queue would mean that the command ended earlier than the case
        // intends, and for another reason.
        s.t.platform.ExpectAllAnswersUsed();
        EXPECT_EQ(s.t.app.objects.ObjectCount, 0);
        // The name is answered first, but the file must not be created until every number has been
        // accepted.
        EXPECT_EQ(s.FilesWritten(), 0u);
        EXPECT_EQ(s.t.app.points.PointCount, c.placedPoints);
        EXPECT_EQ(s.t.app.form.Get("PointONOFF"), caption);
        EXPECT_TRUE(s.t.surface.lines.empty());
        EXPECT_TRUE(s.t.platform.messages.empty());
    }
}

TEST(PathGenerators, ANameWithABlankIsRefusedBeforeAnyOtherPrompt) {
    PathSession s;
    // Only one answer is queued because no second prompt may follow. The record separates its
    // fields with blanks, so a blank inside the name would shift all the fields after it.
    s.t.platform.AnswerPrompt("my curve.dat");
    HelixCMD(s.t.app);
    ASSERT_EQ(s.t.platform.messages.size(), 1u);
    EXPECT_EQ(s.t.platform.messages[0].text, BlankFileNameMessage);
    EXPECT_EQ(s.t.platform.messages[0].title, "Helix");
    EXPECT_EQ(s.t.app.objects.ObjectCount, 0);
    EXPECT_EQ(s.FilesWritten(), 0u);
}

TEST(PathGenerators, BlanksAroundTheNameAreDropped) {
    PathSession s;
    // The blanks at both ends are cut before the name is checked, so this one passes while a blank
    // in the middle is still refused.
    s.t.platform.AnswerPrompts({"  coil.dat ", "1", "1", "2"});
    HelixCMD(s.t.app);
    EXPECT_EQ(s.t.app.objects.Record(1), "PTH coil.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_TRUE(std::filesystem::exists("coil.dat"));
}

TEST(PathGenerators, AnUnwritablePointFileIsReportedAndLeavesNoRecord) {
    PathSession s;
    PlaceFivePoints(s);
    // A directory of that name makes the write fail without relying on file permissions, which
    // would not stop a privileged user.
    std::filesystem::create_directory("taken");
    s.t.platform.AnswerPrompt("taken");
    FreehandCMD(s.t.app);
    ASSERT_EQ(s.t.platform.messages.size(), 1u);
    EXPECT_EQ(s.t.platform.messages[0].text,
              "Could not write the point file taken: It is a directory. No path was added.");
    EXPECT_EQ(s.t.platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(s.t.app.objects.ObjectCount, 0);
    // Nothing was used up: the points can go into a path of another name.
    EXPECT_EQ(s.t.app.points.PointCount, 5);
    EXPECT_EQ(s.t.app.form.Get("PointONOFF"), "PointOn");
    EXPECT_TRUE(std::filesystem::is_directory("taken"));
}

TEST(PathGenerators, AFullListSaysSoBeforeAnyPrompt) {
    PathSession s;
    // The list takes 100 records, so this fills it exactly; the ASSERT ends the test if it is full
    // any sooner.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(AppendRecord(s.t.app, "PLN X 0 0 0 0 0 0 1 1 1"));
    HelixCMD(s.t.app);
    EXPECT_TRUE(s.t.platform.shownPrompts.empty());
    EXPECT_EQ(s.t.platform.MessageTexts(), std::vector<std::string>{ListFullMessage});
}

TEST(PathGenerators, AnExistingPointFileIsOverwritten) {
    PathSession s;
    testing::WriteFile("coil.dat", "old contents that are much longer than the new file\r\n");
    s.t.platform.AnswerPrompts({"coil.dat", "1", "1", "1"});
    HelixCMD(s.t.app);
    EXPECT_EQ(ReadFile("coil.dat").find("old"), std::string::npos);
    // The first 31 characters are the first line without its line end: two columns of 14, then the
    // last number between two blanks.
    EXPECT_EQ(ReadFile("coil.dat").substr(0, 31), " 1             0             0 ");
}

}  // namespace
}  // namespace vexlor
