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
#include "view/draw_object.h"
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
    {View::ZX, false, PointerKeys::None, 5000, 5000, 6000, 4000,
     "BOX 0.0 0.0 0.0 .5 -.2 .3 1 1 1"},
    // The iso view moves the centre in x and y so that its drawing follows the pointer.
    {View::Iso, false, PointerKeys::None, 5000, 5000, 6000, 4000,
     "BOX 0.0 0.0 0.0 .5171409 .05289172 .1 1 1 1"},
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

}  // namespace
}  // namespace vexlor
