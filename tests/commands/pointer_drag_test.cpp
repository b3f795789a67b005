// Dragging on Picture1: what a drag does to the record in each view, snapped and not, Esc, the
// undo step, the Bezier editor's points, and that a press without a drag stays a press.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "bezier/bezier_editor.h"
#include "bezier/templates.h"
#include "commands/run_command.h"
#include "core/number_text.h"
#include "core/records.h"
#include "shell/startup.h"
#include "support/test_app.h"
#include "undo/undo_commands.h"
#include "undo/undo_history.h"
#include "view/draw_object.h"
#include "view/pointer_input.h"
#include "view/view_commands.h"
#include "view/view_window.h"
#include "xform/object_drag.h"

namespace vexlor {
namespace {

using testing::TestApp;

enum class View { YX, YZ, ZX, Iso };

const char* Name(View v) {
    return v == View::YX ? "YX" : v == View::YZ ? "YZ" : v == View::ZX ? "ZX" : "Iso";
}

void Show(App& app, View v) {
    if (v == View::YX) YXCMD(app);
    if (v == View::YZ) YZCMD(app);
    if (v == View::ZX) ZXCMD(app);
    if (v == View::Iso) IsoCMD(app);
}

// A press, eight moves with the button held and the release, as the script line does it.
void Drag(App& app, PointerKeys keys, float x1, float y1, float x2, float y2) {
    PressPicture1(app, PointerButton::Left, keys, x1, y1);
    for (int i = 1; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8;
        DragPicture1(app, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    ReleasePicture1(app, x2, y2);
}

// A scene of one object in view v, snap as asked; the object is not current until a press.
void Start(TestApp& t, View v, bool snap, const std::string& record) {
    NewScene(t.app);
    Show(t.app, v);
    if (snap) SnapCMD(t.app);
    AppendRecord(t.app, record);
    t.app.objects.CurrentObject = 0;
}

Vec3 Centre(const std::string& record) { return ReadTransform(SplitRecord(record)).translation; }

constexpr const char* Box = "BOX 0.0 0.0 0.0 .3 -.2 .1 1 1 1";

struct DragCase {
    View view;
    bool snap;
    PointerKeys keys;
    float x1, y1, x2, y2;
    const char* after;  // the record after the drag
};

const DragCase DragCases[] = {
    // Moves: right and up by a tenth of the window each (0.2 world units); with snap the
    // centre lands on the lattice of tenths. Across the view the centre keeps its place.
    {View::YX, false, PointerKeys::None, 5000, 5000, 6000, 4000, "BOX 0.0 0.0 0.0 .5 0 .1 1 1 1"},
    {View::YZ, false, PointerKeys::None, 5000, 5000, 6000, 4000, "BOX 0.0 0.0 0.0 .3 0 .3 1 1 1"},
    {View::ZX, false, PointerKeys::None, 5000, 5000, 6000, 4000, "BOX 0.0 0.0 0.0 .5 -.2 .3 1 1 1"},
    // The iso view moves the centre in x and y so that its drawing follows the pointer; the
    // numbers keep thousandths, a pixel's worth in this window.
    {View::Iso, false, PointerKeys::None, 5000, 5000, 6000, 4000,
     "BOX 0.0 0.0 0.0 .517 .053 .1 1 1 1"},
    {View::YX, true, PointerKeys::None, 5000, 5000, 6130, 4120, "BOX 0.0 0.0 0.0 .5 0 .1 1 1 1"},
    {View::YZ, true, PointerKeys::None, 5000, 5000, 6130, 4120, "BOX 0.0 0.0 0.0 .3 0 .3 1 1 1"},
    {View::ZX, true, PointerKeys::None, 5000, 5000, 6130, 4120, "BOX 0.0 0.0 0.0 .5 -.2 .3 1 1 1"},
    {View::Iso, true, PointerKeys::None, 5000, 5000, 6130, 4120, "BOX 0.0 0.0 0.0 .5 0 .1 1 1 1"},
    // Turns about the centre (the origin, at the middle of the picture): a quarter turn from
    // the right to the top, and 50 degrees, which snaps to 45. The axis is the one across the
    // view (z in the iso view); its sign is the one that turns the drawing with the pointer.
    {View::YX, false, PointerKeys::Shift, 6000, 5000, 5000, 4000,
     "BOX 0.0 0.0 90 0.0 0.0 0.0 1 1 1"},
    {View::YZ, false, PointerKeys::Shift, 6000, 5000, 5000, 4000,
     "BOX -90 0.0 0.0 0.0 0.0 0.0 1 1 1"},
    {View::ZX, false, PointerKeys::Shift, 6000, 5000, 5000, 4000,
     "BOX 0.0 -90 0.0 0.0 0.0 0.0 1 1 1"},
    {View::Iso, false, PointerKeys::Shift, 6000, 5000, 5000, 4000,
     "BOX 0.0 0.0 90 0.0 0.0 0.0 1 1 1"},
    {View::YX, true, PointerKeys::Shift, 6000, 5000, 5643, 4234,
     "BOX 0.0 0.0 45 0.0 0.0 0.0 1 1 1"},
    {View::YZ, true, PointerKeys::Shift, 6000, 5000, 5643, 4234,
     "BOX -45 0.0 0.0 0.0 0.0 0.0 1 1 1"},
    {View::ZX, true, PointerKeys::Shift, 6000, 5000, 5643, 4234,
     "BOX 0.0 -45 0.0 0.0 0.0 0.0 1 1 1"},
    {View::Iso, true, PointerKeys::Shift, 6000, 5000, 5643, 4234,
     "BOX 0.0 0.0 45 0.0 0.0 0.0 1 1 1"},
    // Scales by the distance from the centre: twice as far, and 1.73 times, which snaps to 1.7.
    {View::YX, false, PointerKeys::Ctrl, 6000, 5000, 7000, 5000,
     "BOX 0.0 0.0 0.0 0.0 0.0 0.0 2 2 2"},
    {View::YZ, false, PointerKeys::Ctrl, 5000, 6000, 5000, 7000,
     "BOX 0.0 0.0 0.0 0.0 0.0 0.0 2 2 2"},
    {View::ZX, false, PointerKeys::Ctrl, 6000, 5000, 7000, 5000,
     "BOX 0.0 0.0 0.0 0.0 0.0 0.0 2 2 2"},
    {View::Iso, false, PointerKeys::Ctrl, 6000, 5000, 7000, 5000,
     "BOX 0.0 0.0 0.0 0.0 0.0 0.0 2 2 2"},
    {View::YX, true, PointerKeys::Ctrl, 6000, 5000, 6730, 5000,
     "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1.7 1.7 1.7"},
    {View::YZ, true, PointerKeys::Ctrl, 5000, 6000, 5000, 6730,
     "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1.7 1.7 1.7"},
    {View::ZX, true, PointerKeys::Ctrl, 6000, 5000, 6730, 5000,
     "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1.7 1.7 1.7"},
    {View::Iso, true, PointerKeys::Ctrl, 6000, 5000, 6730, 5000,
     "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1.7 1.7 1.7"},
};

std::string Describe(const DragCase& c) {
    const char* kind = c.keys == PointerKeys::Shift  ? "turn"
                       : c.keys == PointerKeys::Ctrl ? "scale"
                                                     : "move";
    return std::string(kind) + " in " + Name(c.view) + (c.snap ? " with snap" : "");
}

TEST(PointerDrag, EachKindInEachViewSnappedAndNot) {
    for (const DragCase& c : DragCases) {
        SCOPED_TRACE(Describe(c));
        TestApp t;
        const bool turnOrScale = c.keys != PointerKeys::None;
        Start(t, c.view, c.snap, turnOrScale ? "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1" : Box);
        Drag(t.app, c.keys, c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(t.app.objects.Record(1), c.after);
        EXPECT_EQ(t.app.form.Get("ObjectText"), c.after) << "the read-out follows";
        EXPECT_EQ(t.app.objects.CurrentObject, 1);
    }
}

// The drawn centre stays under the pointer: the drag's displacement on the surface is the
// pointer's, in every view, mirrored or oblique.
TEST(PointerDrag, TheMovedObjectStaysUnderThePointer) {
    for (View v : {View::YX, View::YZ, View::ZX, View::Iso}) {
        SCOPED_TRACE(Name(v));
        TestApp t;
        Start(t, v, false, Box);
        const ScreenPoint before = ProjectPoint(t.app.view, Centre(Box));
        Drag(t.app, PointerKeys::None, 5000, 5000, 6300, 4400);
        const ScreenPoint after = ProjectPoint(t.app.view, Centre(t.app.objects.Record(1)));
        EXPECT_NEAR(after.sx - before.sx, 1300, 1.5);
        EXPECT_NEAR(after.sy - before.sy, -600, 1.5);
    }
}

// A quarter turn from the right of the centre to above it turns the drawing a quarter turn the
// same way on the surface: points on both axes across the view land where that turn takes them.
TEST(PointerDrag, TheTurnedObjectTurnsWithThePointer) {
    const std::pair<View, std::array<Vec3, 2>> views[] = {
        {View::YX, {Vec3{.4f, 0, 0}, Vec3{0, .2f, 0}}},
        {View::YZ, {Vec3{0, .4f, 0}, Vec3{0, 0, .2f}}},
        {View::ZX, {Vec3{.4f, 0, 0}, Vec3{0, 0, .2f}}},
    };
    for (const auto& [v, points] : views) {
        SCOPED_TRACE(Name(v));
        TestApp t;
        Start(t, v, false, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        Drag(t.app, PointerKeys::Shift, 6000, 5000, 5000, 4000);
        const Transform turn = ReadTransformRad(SplitRecord(t.app.objects.Record(1)));
        for (const Vec3& p : points) {
            const ScreenPoint before = ProjectPoint(t.app.view, p);
            const ScreenPoint after = ProjectPoint(t.app.view, ApplySRT(p, turn));
            // On the surface y grows downwards: from the right to the top is (x, y) -> (y, -x).
            EXPECT_NEAR(after.sx - 5000, before.sy - 5000, 2);
            EXPECT_NEAR(after.sy - 5000, -(before.sx - 5000), 2);
        }
    }
}

// Esc in the middle of each kind of drag: the record is the one at the press, no step is kept,
// the picture is the scene drawn afresh, and the rest of the drag (moves, release) does nothing.
TEST(PointerDrag, EscPutsTheObjectBack) {
    for (PointerKeys keys : {PointerKeys::None, PointerKeys::Shift, PointerKeys::Ctrl}) {
        TestApp t;
        Start(t, View::YX, false, Box);
        PressPicture1(t.app, PointerButton::Left, keys, 6000, 5000);
        DragPicture1(t.app, 6500, 4500);
        DragPicture1(t.app, 7000, 4000);
        ASSERT_NE(t.app.objects.Record(1), Box);
        CancelDragPicture1(t.app);
        EXPECT_EQ(t.app.objects.Record(1), Box);
        EXPECT_EQ(t.app.form.Get("ObjectText"), Box);
        DragPicture1(t.app, 8000, 3000);
        ReleasePicture1(t.app, 8000, 3000);
        EXPECT_EQ(t.app.objects.Record(1), Box);
        EXPECT_EQ(History(t.app).UndoDepth(), 0);

        const auto drawn = t.surface.lines;
        t.surface.Clear();
        RedrawAll(t.app);
        EXPECT_EQ(drawn.size(), t.surface.lines.size()) << "the scene as it was, drawn afresh";
    }
}

// One drag is one step, whatever its number of moves; Undo gives back the record at the press,
// Redo the one at the release.
TEST(PointerDrag, EachDragIsOneUndoStep) {
    TestApp t;
    Start(t, View::YX, false, Box);
    Drag(t.app, PointerKeys::None, 5000, 5000, 6000, 4000);
    const std::string moved = t.app.objects.Record(1);
    Drag(t.app, PointerKeys::Ctrl, 7500, 4000, 8000, 3000);
    const std::string scaled = t.app.objects.Record(1);
    EXPECT_EQ(History(t.app).UndoDepth(), 2);
    EXPECT_EQ(UndoCaption(t.app), "Undo Drag Scale");
    UndoCMD(t.app);
    EXPECT_EQ(t.app.objects.Record(1), moved);
    EXPECT_EQ(UndoCaption(t.app), "Undo Drag Move");
    UndoCMD(t.app);
    EXPECT_EQ(t.app.objects.Record(1), Box);
    RedoCMD(t.app);
    RedoCMD(t.app);
    EXPECT_EQ(t.app.objects.Record(1), scaled);
}

// A press that moves no farther than the drag threshold before its release is the press it has
// always been: the same pick, the same picture, no step.
TEST(PointerDrag, APressWithoutADragIsAPress) {
    const char* scene[] = {Box, "SPH .2 0.0 0.0 0.0 -.5 .5 0.0 1 1 1"};
    TestApp plain, held;
    for (TestApp* t : {&plain, &held}) {
        NewScene(t->app);
        YXCMD(t->app);
        for (const char* r : scene) AppendRecord(t->app, r);
        t->surface.Clear();
        RedrawAll(t->app);
    }
    PressPicture1(plain.app, PointerButton::Left, false, 2500, 2500);
    PressPicture1(held.app, PointerButton::Left, PointerKeys::Ctrl, 2500, 2500);
    DragPicture1(held.app, 2500 + DragThreshold * 0.6f, 2500 + DragThreshold * 0.6f);
    ReleasePicture1(held.app, 2500 + DragThreshold * 0.6f, 2500 + DragThreshold * 0.6f);
    EXPECT_EQ(held.app.objects.CurrentObject, 2);
    EXPECT_EQ(held.app.objects.Record(2), scene[1]);
    EXPECT_EQ(History(held.app).UndoDepth(), 0);
    ASSERT_EQ(plain.surface.lines.size(), held.surface.lines.size());
    for (size_t i = 0; i < plain.surface.lines.size(); ++i) {
        const auto &a = plain.surface.lines[i], &b = held.surface.lines[i];
        EXPECT_TRUE(a.color == b.color && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 &&
                    a.y2 == b.y2)
            << "line " << i;
    }
}

// Only the left button drags, and only what a press picked: nothing near, a group marker, the
// right button and point creation leave the list alone.
TEST(PointerDrag, OnlyAPickedObjectIsDragged) {
    TestApp t;
    NewScene(t.app);
    YXCMD(t.app);
    AppendRecord(t.app, "UNION");
    Drag(t.app, PointerKeys::None, 5000, 5000, 7000, 7000);
    EXPECT_EQ(t.app.objects.Record(1), "UNION");
    EXPECT_EQ(History(t.app).UndoDepth(), 0);

    AppendRecord(t.app, Box);
    PointONOFF(t.app);
    Drag(t.app, PointerKeys::None, 5000, 5000, 7000, 7000);
    EXPECT_EQ(t.app.objects.Record(2), Box) << "the press placed a point";
    EXPECT_EQ(t.app.points.PointCount, 1);
}

// During a drag each step erases the object where it was and draws it where it is: nothing
// else is drawn and the picture is not cleared until the release draws the scene afresh.
TEST(PointerDrag, EachStepRedrawsOnlyTheDraggedObject) {
    TestApp t;
    Start(t, View::YX, false, Box);
    AppendRecord(t.app, "SPH .2 0.0 0.0 0.0 -.5 .5 0.0 1 1 1");
    t.app.objects.CurrentObject = 0;
    t.surface.Clear();
    RedrawAll(t.app);
    const int clears = t.surface.clears;
    t.surface.Clear();
    DrawObject(t.app, Box);
    const size_t boxLines = t.surface.lines.size();
    ASSERT_GT(boxLines, 0u);

    PressPicture1(t.app, PointerButton::Left, PointerKeys::None, 6500, 6000);
    ASSERT_EQ(t.app.objects.CurrentObject, 1);
    DragPicture1(t.app, 6700, 6000);
    const size_t before = t.surface.lines.size();
    DragPicture1(t.app, 6900, 6000);
    const std::vector<testing::DrawnLine> step(t.surface.lines.begin() + static_cast<long>(before),
                                               t.surface.lines.end());
    ASSERT_EQ(step.size(), 2 * boxLines);
    for (size_t i = 0; i < step.size(); ++i)
        EXPECT_EQ(step[i].color, i < boxLines ? White : Black) << i;
    EXPECT_EQ(t.surface.clears, clears + 1) << "only this test's own Clear";
    ReleasePicture1(t.app, 6900, 6000);
    EXPECT_EQ(t.surface.clears, clears + 2);
}

// A flat patch object edited in the YX view: its corner (-1, 0, -1), and the three points
// above it, lie under (0, 5000).
struct PatchEdit {
    TestApp t;
    testing::TempDir dir;
    std::string file = dir.Path("flat.bez");
    PatchEdit() {
        NewScene(t.app);
        YXCMD(t.app);
        testing::WriteFile(file, BezierTemplateText(BezierTemplate::Flat));
        AppendRecord(t.app, BezierRecord(file));
        BezierEditStatus(t.app);
    }
};

// Dragging the points the press picked writes the file the second press would write at the
// release, as one step named as that press's; until the release the file stays as it was.
TEST(PointerDrag, PickedControlPointsFollowThePointerAndArePlacedOnRelease) {
    PatchEdit twoPresses;
    PressPicture1(twoPresses.t.app, PointerButton::Left, false, 0, 5000);
    PressPicture1(twoPresses.t.app, PointerButton::Left, false, 2500, 4000);
    const std::string expected = testing::ReadFile(twoPresses.file);

    PatchEdit drag;
    const std::string original = testing::ReadFile(drag.file);
    ASSERT_NE(expected, original);
    PressPicture1(drag.t.app, PointerButton::Left, PointerKeys::None, 0, 5000);
    DragPicture1(drag.t.app, 1500, 4500);
    DragPicture1(drag.t.app, 2500, 4000);
    EXPECT_EQ(testing::ReadFile(drag.file), original);
    EXPECT_EQ(drag.t.surface.circles.size(), 4u) << "the four picked points, at the pointer";
    for (const auto& c : drag.t.surface.circles) {
        EXPECT_EQ(c.color, Red);
        EXPECT_NEAR(c.x, 2500, 1);
        EXPECT_NEAR(c.y, 4000, 1);
    }
    ReleasePicture1(drag.t.app, 2500, 4000);
    EXPECT_TRUE(testing::SameText(expected, testing::ReadFile(drag.file)));
    EXPECT_TRUE(drag.t.app.bezierEdit.BezSelection.empty());
    EXPECT_EQ(History(drag.t.app).UndoDepth(), 1);
    EXPECT_EQ(UndoCaption(drag.t.app), "Undo Bezier Edit");
    UndoCMD(drag.t.app);
    EXPECT_EQ(testing::ReadFile(drag.file), original);
}

// A point of a short last group is dragged like the others: its marker follows the pointer,
// and the release writes what the moving press would.
TEST(PointerDrag, APointOfAShortLastGroupIsDraggedToo) {
    std::string expected;
    for (bool drag : {false, true}) {
        PatchEdit e;
        testing::WriteFile(e.file, BezierTemplateText(BezierTemplate::Flat) + " .5 .5 0\r\n");
        if (!drag) {
            PressPicture1(e.t.app, PointerButton::Left, false, 7500, 2500);
            ASSERT_EQ(e.t.app.bezierEdit.BezSelection, (std::vector<int>{16}));
            PressPicture1(e.t.app, PointerButton::Left, false, 8000, 3000);
            expected = testing::ReadFile(e.file);
            continue;
        }
        PressPicture1(e.t.app, PointerButton::Left, PointerKeys::None, 7500, 2500);
        DragPicture1(e.t.app, 8000, 3000);
        ASSERT_EQ(e.t.surface.circles.size(), 1u);
        EXPECT_EQ(e.t.surface.circles[0].color, Red);
        EXPECT_NEAR(e.t.surface.circles[0].x, 8000, 1);
        EXPECT_NEAR(e.t.surface.circles[0].y, 3000, 1);
        ReleasePicture1(e.t.app, 8000, 3000);
        EXPECT_TRUE(testing::SameText(expected, testing::ReadFile(e.file)));
    }
}

// A picking press released where it was keeps the two-press cycle, and so does Esc during a
// drag: the points stay picked, the file untouched, and the next press moves them.
TEST(PointerDrag, ControlPointsWithoutADragKeepTheTwoPressCycle) {
    for (bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "no drag");
        PatchEdit e;
        const std::string original = testing::ReadFile(e.file);
        PressPicture1(e.t.app, PointerButton::Left, PointerKeys::None, 0, 5000);
        if (esc) {
            DragPicture1(e.t.app, 2500, 4000);
            CancelDragPicture1(e.t.app);
        }
        ReleasePicture1(e.t.app, 2500, 4000);
        EXPECT_EQ(e.t.app.bezierEdit.BezSelection, (std::vector<int>{0, 4, 8, 12}));
        EXPECT_EQ(testing::ReadFile(e.file), original);
        EXPECT_EQ(History(e.t.app).UndoDepth(), 0);
        // The moving press is not a drag of its own: dragged, it moves the points where it was
        // pressed, as always.
        Drag(e.t.app, PointerKeys::None, 2500, 4000, 5000, 5000);
        EXPECT_TRUE(e.t.app.bezierEdit.BezSelection.empty());
        EXPECT_NE(testing::ReadFile(e.file), original);
        EXPECT_EQ(History(e.t.app).UndoDepth(), 1);
    }
}

}  // namespace
}  // namespace vexlor
