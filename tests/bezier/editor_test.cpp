/*
 * Drives the Bezier patch editor the way a user does, with a patch file on disk, the edit command
 * and presses on the picture, and checks the selection, the drawing and the file. A press in edit
 * mode has two meanings: with an empty selection it picks control points, and with a filled one it
 * moves them, rewrites the file and empties the selection. Most tests therefore make the patch,
 * choose the view, switch editing on and press twice. Some fill BezSelection by hand to go
 * straight to the move. The mode itself is read from the form's BezierEditStatus text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bezier/bezier_editor.h"
#include "bezier/templates.h"
#include "commands/pointer_dispatch.h"
#include "files/data_files.h"
#include "shell/list_commands.h"
#include "shell/session.h"
#include "shell/startup.h"
#include "support/failing_writes.h"
#include "support/test_app.h"
#include "view/projection.h"
#include "view/view_commands.h"
#include "view/view_window.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::SameText;
using testing::TempDir;
using testing::TestApp;

// A scene with a box and a patch object made from a template, the patch current.
struct Editing : ::testing::Test, TestApp {
    TempDir dir;
    // Path of the patch made last. Points() and the tests' file checks read this one, so a second
    // MakePatch moves them on to the new file.
    std::string file;

    // The new record becomes the current object. After one call the box is object 1 and the patch
    // object 2.
    void MakePatch(BezierTemplate kind, const std::string& name = "patch.bez") {
        file = dir.Path(name);
        testing::WriteFile(file, BezierTemplateText(kind));
        AppendRecord(app, BezierRecord(file));
    }
    Editing() {
        NewScene(app);
        AppendRecord(app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    }
    // Projects with the view as it is now, so a test must choose its view before pressing; the
    // same point lies elsewhere on the picture in another view.
    void PressAt(const Vec3& p) {
        const ScreenPoint s = ProjectPoint(app.view, p);
        PointerPressed(app, PointerButton::Left, false, s.sx, s.sy);
    }
    // Reads the file anew at each call, so it shows what a move has written. The result is
    // dereferenced unchecked: the file must exist and read whole.
    std::vector<Vec3> Points() { return *ReadPointFile(file); }
    const std::vector<int>& Selection() { return app.bezierEdit.BezSelection; }
};

TEST(BezierEditStatus, NeedsACurrentPatchObject) {
    struct Case {
        const char* record;
        const char* message;
    } cases[] = {
        {nullptr, "Select An Object First"},
        {"SPH 1 0.0 0.0 0.0 0 0 0 1 1 1", "Current Object Is Not A Bezier Patch"},
    };
    for (const Case& c : cases) {
        TestApp t;
        NewScene(t.app);
        // A null record leaves the scene empty, which is the case of no current object.
        if (c.record) AppendRecord(t.app, c.record);
        BezierEditStatus(t.app);
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text, c.message);
        EXPECT_EQ(t.platform.messages[0].title, "Bezier Patch Editor");
        EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
        // The refusal leaves the mode off, besides showing its message.
        EXPECT_EQ(t.app.form.Get("BezierEditStatus"), "Bezier Edit OFF");
    }
}

TEST_F(Editing, TheEditViewShowsThePatchAloneAndOffShowsTheSceneAgain) {
    MakePatch(BezierTemplate::Flat);
    GridCMD(app);
    // Counted after GridCMD, so that whatever the grid command clears does not enter the
    // comparison.
    const int clears = surface.clears;
    BezierEditStatus(app);
    EXPECT_EQ(app.form.Get("BezierEditStatus"), "Bezier Edit ON");
    EXPECT_EQ(surface.clears, clears + 1);
    EXPECT_EQ(surface.LineCount(LightGrey), 42u) << "the grid, 21 lines each way";
    EXPECT_EQ(surface.LineCount(Red) + surface.LineCount(Green) + surface.LineCount(Blue), 3u);
    // A net of 4 by 4 points has 4 rows and 4 columns of 3 segments each: 24. The box would add
    // its 12 edges.
    EXPECT_EQ(surface.LineCount(Black), 24u) << "the patch's net, not the box";
    // The grid and the axes are drawn in other colours, so black has to be put back for later
    // drawing.
    EXPECT_EQ(surface.color, Black);

    // Filled by hand, so that switching off has a selection to empty.
    app.bezierEdit.BezSelection = {0};
    BezierEditStatus(app);
    EXPECT_EQ(app.form.Get("BezierEditStatus"), "Bezier Edit OFF");
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(surface.clears, clears + 2) << "the markers go with the edit view";
    // The counts start again at each clear: without that, the 24 lines of the edit view would be
    // included here too.
    EXPECT_EQ(surface.LineCount(Black), 24u + 12u) << "the patch and the box";
    EXPECT_TRUE(surface.circles.empty());
}

TEST_F(Editing, EditingCanBeSwitchedOffWhateverIsCurrentNow) {
    MakePatch(BezierTemplate::Flat);
    BezierEditStatus(app);
    // Scrolling to 1 makes the box current. Switching on would refuse it as no patch, so this
    // shows that switching off skips that check.
    app.form.VScroll1 = 1;
    VScroll1(app);  // the box
    BezierEditStatus(app);
    EXPECT_EQ(app.form.Get("BezierEditStatus"), "Bezier Edit OFF");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Editing, TheSharedCornerOfTheCylinderIsPickedAsTwoPointsInTheIsoView) {
    MakePatch(BezierTemplate::Cylinder2);
    BezierEditStatus(app);
    const std::string before = ReadFile(file);
    PressAt({1, 0, 0});
    // Point 3 ends the first row of the first patch and point 16 begins the second patch. Both lie
    // at (1, 0, 0), and both must be picked, or a move would tear the surface open there.
    EXPECT_EQ(Selection(), (std::vector<int>{3, 16}));
    ASSERT_EQ(surface.circles.size(), 2u);
    EXPECT_EQ(surface.circles[0].color, Red);
    EXPECT_EQ(surface.color, Black);
    EXPECT_EQ(ReadFile(file), before) << "a pick writes nothing";

    // (7500, 2500) is the view-plane point (.5, .5).
    PointerPressed(app, PointerButton::Left, false, 7500, 2500);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(app.form.Get("PointWXText"), "0.5");
    EXPECT_EQ(app.form.Get("PointWYText"), "0.5");
    const std::vector<Vec3> points = Points();
    ASSERT_EQ(points.size(), 32u);
    EXPECT_EQ(points[3], (Vec3{0.5f, 0.5f, 0}));
    EXPECT_EQ(points[16], points[3]) << "the surface stays closed";
    // Every point rewritten in the blank-separated layout, the untouched ones as they were.
    const std::string text = ReadFile(file);
    // A number that is not negative has a blank where the minus would stand, .5 has no leading
    // zero, and a blank precedes each line end.
    const std::string firstRow = "-1   0   0 \r\n-1   0  -1 \r\n 1   0  -1 \r\n .5   .5   0 \r\n";
    EXPECT_EQ(text.substr(0, firstRow.size()), firstRow);
    // Point 16 followed by point 17, which still is (1, 0, 1): the moved copy in the second patch.
    EXPECT_NE(text.find("\r\n .5   .5   0 \r\n 1   0   1 \r\n"), std::string::npos);
    EXPECT_EQ(surface.LineCount(Black), 48u) << "the edit view again: the patch alone";
    EXPECT_TRUE(surface.circles.empty());
}

TEST_F(Editing, TheSameCornerInTheYXViewAlsoPicksThePointsBehindIt) {
    MakePatch(BezierTemplate::Cylinder2);
    YXCMD(app);
    BezierEditStatus(app);
    PressAt({1, 0, 0});
    // This view looks along z, so points that differ only in z coincide: 2 at z = -1, 3 and 16 at
    // z = 0, and 17 at z = 1.
    EXPECT_EQ(Selection(), (std::vector<int>{2, 3, 16, 17}));
    EXPECT_EQ(surface.circles.size(), 4u);
}

TEST_F(Editing, AMoveInTheZXViewChangesXAndZAndKeepsY) {
    MakePatch(BezierTemplate::Cylinder2);
    ZXCMD(app);
    BezierEditStatus(app);
    const std::vector<Vec3> before = Points();
    // Looking along y, the column at (1, 0) holds every height of both patches' shared edge.
    PressAt({1, 0, 0});
    // Each row has four points. The first patch gives its row ends 3, 7, 11 and 15, the second its
    // row starts 16, 20, 24 and 28.
    const std::vector<int> picked = {3, 7, 11, 15, 16, 20, 24, 28};
    EXPECT_EQ(Selection(), picked);
    PointerPressed(app, PointerButton::Left, false, 7500, 2500);
    const std::vector<Vec3> after = Points();
    for (int i : picked) {
        // The press at (7500, 2500) is (.5, .5) on the view plane again, but here the second
        // coordinate goes to z.
        EXPECT_EQ(after[static_cast<size_t>(i)].x, 0.5f) << i;
        EXPECT_EQ(after[static_cast<size_t>(i)].z, 0.5f) << i;
        EXPECT_EQ(after[static_cast<size_t>(i)].y, before[static_cast<size_t>(i)].y) << i;
    }
    EXPECT_EQ(after[0], before[0]);
}

TEST_F(Editing, WithSnapOnTheMoveLandsOnTheGrid) {
    MakePatch(BezierTemplate::Flat);
    YXCMD(app);
    SnapCMD(app);
    BezierEditStatus(app);
    // The flat patch lies at y = 0, so looking along z shows the column x = -1 as one spot: points
    // 0, 4, 8 and 12.
    PressAt({-1, 0, -1});
    ASSERT_FALSE(Selection().empty());
    // Unsnapped this would be about (.052, .052): (5260 - 5000) / 5000, and the same upwards. The
    // nearest multiple of .1 is .1.
    PointerPressed(app, PointerButton::Left, false, 5260, 4740);
    for (int i : std::vector<int>{0, 4, 8, 12}) {
        const Vec3 p = Points()[static_cast<size_t>(i)];
        EXPECT_NEAR(p.x, 0.1f, 1e-6) << i;
        EXPECT_NEAR(p.y, 0.1f, 1e-6) << i;
    }
    // The text box shows the snapped coordinate, not the pressed one.
    EXPECT_EQ(app.form.Get("PointWXText"), "0.1");
}

TEST(MoveControlPoints, EachViewPlaneSetsItsTwoCoordinates) {
    struct Case {
        const char* plane;
        // The plane is named by the axis looked along, whose coordinate stays. For "x" the
        // horizontal 7 goes to z and the vertical 8 to y, giving {1, 8, 7}.
        Vec3 expected;
    } cases[] = {{"z", {7, 8, 3}}, {"x", {1, 8, 7}}, {"y", {7, 2, 8}}};
    for (const Case& c : cases) {
        std::vector<Vec3> points = {{1, 2, 3}, {4, 5, 6}};
        MoveControlPoints(points, {0, 5}, c.plane, 7, 8);  // 5 is past the end: skipped
        EXPECT_EQ(points[0], c.expected) << c.plane;
        EXPECT_EQ(points[1], (Vec3{4, 5, 6}));
    }
}

TEST(PickControlPoints, NothingFartherThanTheLimitIsPicked) {
    ViewState yx;
    yx.ViewA = yx.ViewB = 0;
    // K must be computed from the same angles as ViewA and ViewB; the projection here has no
    // command to keep them in step.
    yx.K = ViewCoefficientsFor(0, 0, 0);
    // The origin projects to (5000.5, 5000.5): 315.5 units away is inside, 317.5 outside.
    const std::vector<Vec3> origin = {{0, 0, 0}};
    EXPECT_EQ(PickControlPoints(origin, 1, yx, 5316, 5000), (std::vector<int>{0}));
    EXPECT_TRUE(PickControlPoints(origin, 1, yx, 5318, 5000).empty());
    // The press is on the point itself, so distance cannot be what rules it out.
    EXPECT_TRUE(PickControlPoints(origin, 0, yx, 5000, 5000).empty()) << "count limits the pick";
}

TEST_F(Editing, APressFarFromEveryPointPicksNothingAndTheNextPressPicksAgain) {
    MakePatch(BezierTemplate::Flat);
    YXCMD(app);
    BezierEditStatus(app);
    const std::string before = ReadFile(file);
    PointerPressed(app, PointerButton::Left, false, 9900, 100);
    EXPECT_TRUE(Selection().empty());
    // The first press picked nothing, so the selection is still empty and this one picks again.
    // Had it counted as a move, the file would have been rewritten.
    PointerPressed(app, PointerButton::Left, false, 9900, 100);
    EXPECT_TRUE(Selection().empty());
    EXPECT_EQ(ReadFile(file), before);
}

// A last group of fewer than 16 points is no patch to draw, but its points are control points
// of the file like the others: a press picks them, a move moves them, and the rewrite keeps
// every point, in file order.
TEST_F(Editing, APointOfAShortLastGroupIsPickedMovedAndKept) {
    struct Case {
        const char* what;
        std::vector<Vec3> tail;
    } cases[] = {
        {"one point", {{.5f, .5f, 0}}},
        {"three points", {{.25f, .75f, 0}, {-.75f, .25f, 2}, {.5f, .5f, 3}}},
        {"fifteen points", {}},
    };
    // Fourteen points at y = .9 with x from -.9 to -.25, at least 3750 units across from the
    // target at x = .5, so they cannot be picked with it.
    for (int k = 0; k < 14; ++k) cases[2].tail.push_back({-.9f + .05f * float(k), .9f, float(k)});
    cases[2].tail.push_back({.5f, .5f, 7});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Named by the length of the tail, so each case has its own file: 1.bez, 3.bez and 15.bez.
        file = dir.Path(std::to_string(c.tail.size()) + ".bez");
        std::vector<Vec3> points = PointsFromText(BezierTemplateText(BezierTemplate::Flat));
        ASSERT_EQ(points.size(), 16u);
        points.insert(points.end(), c.tail.begin(), c.tail.end());
        // Written in another layout than the editor uses, so the final comparison also shows that
        // the untouched points were rewritten.
        testing::WriteFile(file, PointFileText(points, PointLayout::Zone));
        TestApp t;
        NewScene(t.app);
        AppendRecord(t.app, BezierRecord(file));
        YXCMD(t.app);
        BezierEditStatus(t.app);

        // The last point of the file, alone at (.5, .5) in the YX view.
        const ScreenPoint s = ProjectPoint(t.app.view, {.5f, .5f, 0});
        PointerPressed(t.app, PointerButton::Left, false, s.sx, s.sy);
        // With the 16 points of the flat patch in front, the index is 16, 18 or 30.
        const int last = static_cast<int>(points.size()) - 1;
        EXPECT_EQ(t.app.bezierEdit.BezSelection, (std::vector<int>{last}));
        ASSERT_EQ(t.surface.circles.size(), 1u) << "its marker";
        EXPECT_EQ(t.surface.circles[0].color, Red);

        // (2500, 2500) is the view-plane point (-.5, .5); the point's z stays.
        PointerPressed(t.app, PointerButton::Left, false, 2500, 2500);
        EXPECT_TRUE(t.app.bezierEdit.BezSelection.empty());
        // The expected file is built from the list in memory: just x and y of the last point
        // change, then the whole list is written out as text.
        points.back().x = -.5f;
        points.back().y = .5f;
        EXPECT_TRUE(SameText(PointFileText(points, PointLayout::BlankSeparated), ReadFile(file)));
    }
}

TEST_F(Editing, TheWorkingListHoldsTheWholeFile) {
    // Five patches side by side along x: P(i, j) of patch p is (4 p + j, 0, i).
    file = dir.Path("five.bez");
    std::vector<Vec3> points;
    for (int p = 0; p < 5; ++p)
        for (int k = 0; k < 16; ++k)
            points.push_back({static_cast<float>(4 * p + k % 4), 0, static_cast<float>(k / 4)});
    testing::WriteFile(file, PointFileText(points, PointLayout::BlankSeparated));
    AppendRecord(app, BezierRecord(file));
    YXCMD(app);
    // The window spans 40 units, so that x = 17 falls inside the picture.
    SetWindow(app.view, -20, -20, 20, 20);
    BezierEditStatus(app);
    PressAt({17, 0, 0});
    // Point 65 is 4 * 16 + 1, the second column of the fifth patch. Its neighbours in x are 1 / 20
    // * 5000 = 250 units away, within the pick limit, yet stay unpicked: the nearest spot wins,
    // with the points that coincide there.
    EXPECT_EQ(Selection(), (std::vector<int>{65, 69, 73, 77}));
    PointerPressed(app, PointerButton::Left, false, 5000, 2500);  // (0, 10)
    const std::vector<Vec3> after = Points();
    ASSERT_EQ(after.size(), 80u);
    // Point 77 is in the fourth row, so it keeps z = 3 while x and y take the pressed place.
    EXPECT_EQ(after[77], (Vec3{0, 10, 3}));
    EXPECT_EQ(after[79], points[79]);
}

TEST_F(Editing, AFileThatCannotBeReadWholeIsLeftAlone) {
    struct Case {
        const char* what;
        std::string content;  // empty: no file at all
        bool directory;
    } cases[] = {
        {"missing", "", false},
        {"a directory", "", true},
        {"a word among the numbers", "1 2 3\r\nfour 5 6\r\n", false},
        {"a point cut short", "1 2 3\r\n4 5\r\n", false},
    };
    MakePatch(BezierTemplate::Flat);
    // Editing starts while the file is still good; the cases then spoil it behind the editor's
    // back.
    BezierEditStatus(app);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case left, whether file or directory.
        std::filesystem::remove_all(file);
        if (c.directory) std::filesystem::create_directory(file);
        if (!c.content.empty()) testing::WriteFile(file, c.content);
        // Empty for the first press, which has to read the file in order to pick; filled below for
        // the second, which has to read it in order to move.
        app.bezierEdit.BezSelection.clear();
        surface.Clear();
        PointerPressed(app, PointerButton::Left, false, 5000, 5000);
        EXPECT_TRUE(Selection().empty());
        app.bezierEdit.BezSelection = {0};
        PointerPressed(app, PointerButton::Left, false, 7500, 2500);
        // Since no move took place the selection stays, unlike after a failed write, which empties
        // it.
        EXPECT_EQ(Selection(), (std::vector<int>{0})) << "nothing was moved";
        EXPECT_TRUE(surface.lines.empty());
        EXPECT_TRUE(platform.messages.empty());
        if (!c.content.empty()) {
            EXPECT_EQ(ReadFile(file), c.content);
        } else {
            // With no file to begin with, neither press may create one; the directory has to
            // survive as well.
            EXPECT_EQ(std::filesystem::exists(file), c.directory);
        }
    }
}

TEST_F(Editing, ARewriteThatFailsSaysSoAndLeavesTheFileAsItWas) {
    MakePatch(BezierTemplate::Flat);
    const std::string before = ReadFile(file);
    ASSERT_FALSE(before.empty());
    BezierEditStatus(app);
    app.bezierEdit.BezSelection = {0};
    // Created after the patch file, so that the setup's own write succeeds and the editor's
    // rewrite is the one that fails.
    testing::FailingWrites failing;
    PointerPressed(app, PointerButton::Left, false, 7500, 2500);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(
        platform.messages[0].text,
        "Could not write " + file + ": Input/output error. The control points are unchanged.");
    EXPECT_EQ(platform.messages[0].title, "Bezier Patch Editor");
    EXPECT_EQ(ReadFile(file), before);
    // The selection is given up even though the points did not move, so the next press picks
    // again.
    EXPECT_TRUE(Selection().empty());
}

TEST_F(Editing, APressOnAnotherKindInEditModeDoesNothing) {
    MakePatch(BezierTemplate::Flat);
    BezierEditStatus(app);
    app.form.VScroll1 = 1;
    VScroll1(app);
    // Drops the lines drawn so far, so that whatever is found below comes from the press.
    surface.Clear();
    PointerPressed(app, PointerButton::Left, false, 5000, 5000);
    EXPECT_EQ(app.objects.CurrentObject, 1) << "no object pick while editing";
    EXPECT_TRUE(surface.lines.empty());
    EXPECT_TRUE(surface.circles.empty());
}

TEST_F(Editing, OnlyTheEditedObjectShowsTheSelectionInAFullRedraw) {
    MakePatch(BezierTemplate::Flat, "other.bez");
    MakePatch(BezierTemplate::Flat, "edited.bez");
    BezierEditStatus(app);
    // Both patches have points 0 and 5. Markers drawn on each of them would make four circles
    // instead of two.
    app.bezierEdit.BezSelection = {0, 5};
    surface.Clear();
    RedrawAll(app);
    EXPECT_EQ(surface.circles.size(), 2u);
}

TEST_F(Editing, DeleteAllAndDeletingDownToNoCurrentObjectEndEditing) {
    MakePatch(BezierTemplate::Flat);
    BezierEditStatus(app);
    app.bezierEdit.BezSelection = {2};
    // The list is now box, patch, box, with the new box current.
    AppendRecord(app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");  // three objects
    // The deletion asks first, so the answer must be waiting before the command runs.
    platform.AnswerQuestion(true);
    DelCMD(app);
    EXPECT_EQ(app.form.Get("BezierEditStatus"), "Bezier Edit OFF");
    EXPECT_TRUE(Selection().empty());

    // Set by hand, which brings the mode back without the command's check that a patch is current.
    app.form["BezierEditStatus"] = "Bezier Edit ON";
    app.bezierEdit.BezSelection = {2};
    platform.AnswerQuestion(true);
    DeleteALLCMD(app);
    EXPECT_EQ(app.form.Get("BezierEditStatus"), "Bezier Edit OFF");
    EXPECT_TRUE(Selection().empty());
}

}  // namespace
}  // namespace vexlor
