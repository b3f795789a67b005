/*
 * Sends pointer presses to a program object held in memory and checks which part reacts. Both
 * tests start from a new scene in the YX view, switch modes or queue a dialog, press, and then
 * read the state left behind. An active mode is asked first, and the button decides only when none
 * is on.
 */
#include "commands/pointer_dispatch.h"

#include <gtest/gtest.h>

#include "bezier/bezier_editor.h"
#include "bezier/templates.h"
#include "shell/startup.h"
#include "support/test_app.h"
#include "view/pointer_input.h"
#include "view/view_commands.h"
#include "xform/copy_move.h"

namespace vexlor {
namespace {

using testing::TestApp;

// A patch object whose first corner (-1, 0, -1) lies under the press in the YX view, with point
// creation switched on as well: the editor comes first.
TEST(PointerPressed, TheBezierEditorTakesThePressBeforePointCreation) {
    TestApp t;
    testing::TempDir dir;
    NewScene(t.app);
    YXCMD(t.app);
    const std::string file = dir.Path("flat.bez");
    testing::WriteFile(file, BezierTemplateText(BezierTemplate::Flat));
    AppendRecord(t.app, BezierRecord(file));
    BezierEditStatus(t.app);
    PointONOFF(t.app);
    // In this view x = -1 falls on surface x 0 and y = 0 on 5000. Four control points differ only
    // in depth there, so one press selects all four.
    PointerPressed(t.app, PointerButton::Right, false, 0, 5000);
    EXPECT_EQ(t.app.bezierEdit.BezSelection, (std::vector<int>{0, 4, 8, 12}));
    EXPECT_EQ(t.app.points.PointCount, 0);
    EXPECT_TRUE(t.platform.shownDialogs.empty()) << "no copy/move either";

    // The second call switches the editor off again, while point creation stays on.
    BezierEditStatus(t.app);
    PointerPressed(t.app, PointerButton::Right, false, 0, 5000);
    EXPECT_EQ(t.app.points.PointCount, 1) << "with the editor off the press creates a point";
}

TEST(PointerPressed, WithoutModesTheButtonChoosesPickOrCopyMove) {
    TestApp t;
    NewScene(t.app);
    YXCMD(t.app);
    AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    t.app.objects.CurrentObject = 0;
    PointerPressed(t.app, PointerButton::Left, false, 5000, 5000);
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    t.platform.OnDialog(CopyMoveDialogName, [&t] { Command3(t.app); });
    PointerPressed(t.app, PointerButton::Right, false, 5000, 5000);
    EXPECT_EQ(t.platform.shownDialogs, (std::vector<std::string>{CopyMoveDialogName}));
    PointerPressed(t.app, PointerButton::Other, false, 9000, 9000);
    EXPECT_EQ(t.app.objects.CurrentObject, 1) << "other buttons do nothing";
}

}  // namespace
}  // namespace vexlor
