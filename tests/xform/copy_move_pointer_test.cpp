#include <gtest/gtest.h>

#include "state/app.h"
#include "support/test_app.h"
#include "view/view_commands.h"
#include "xform/copy_move.h"

namespace vexlor {
namespace {

using testing::TestApp;

// Surface positions of the start-up window (-1..1 on both axes, viewport 0..10000).
struct PointerCase {
    const char* view;
    void (*viewCommand)(App&);
    float x, y;
    std::string moved;
    std::string readOutX, readOutY;
};

TEST(CopyMoveAtPointer, MovesInThePlaneOfTheViewAndShowsThePickPoint) {
    const std::string source = "BOX 0.0 0.0 0.0 2 3 4 1 1 1";
    const std::vector<PointerCase> cases = {
        // The move example: pointer at (1, 1) in the YX view.
        {"YX", YXCMD, 10000, 0, "BOX 0.0 0.0 0.0 1 1 4 1 1 1", "1.0", "1.0"},
        {"iso", IsoCMD, 2500, 7500, "BOX 0.0 0.0 0.0 -.5 -.5 4 1 1 1", "-0.5", "-0.5"},
        // YZ: the horizontal direction is z, the vertical y; x keeps its value.
        {"YZ", YZCMD, 7500, 2500, "BOX 0.0 0.0 0.0 2 .5 .5 1 1 1", "0.5", "0.5"},
        // ZX: the horizontal direction is x, the vertical z; y keeps its value.
        {"ZX", ZXCMD, 6250, 5000, "BOX 0.0 0.0 0.0 .25 3 0 1 1 1", "0.25", "0.0"},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.view);
        TestApp t;
        c.viewCommand(t.app);
        AppendRecord(t.app, source);
        t.platform.OnDialog(CopyMoveDialogName, [&t] { Command1(t.app); });
        CopyMoveAtPointer(t.app, c.x, c.y);
        EXPECT_EQ(t.app.objects.Record(1), c.moved);
        EXPECT_EQ(t.app.form.Get("ObjectText"), c.moved);
        EXPECT_EQ(t.app.form.Get("PointWXText"), c.readOutX);
        EXPECT_EQ(t.app.form.Get("PointWYText"), c.readOutY);
    }
}

TEST(CopyMoveAtPointer, SnapsThePickPointToTheGrid) {
    TestApp t;
    YXCMD(t.app);
    SnapCMD(t.app);
    AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 2 3 4 1 1 1");
    t.platform.OnDialog(CopyMoveDialogName, [&t] { Command2(t.app); });
    // Unsnapped the spot is (0.052, 0.052); the nearest grid lines are at 0.1.
    CopyMoveAtPointer(t.app, 5260, 4740);
    EXPECT_EQ(t.app.objects.Record(2), "SPH 1 0.0 0.0 0.0 .1 .1 4 1 1 1");
    EXPECT_EQ(t.app.form.Get("PointWXText"), "0.1");
    EXPECT_EQ(t.app.form.Get("PointWYText"), "0.1");
}

TEST(CopyMoveAtPointer, ARightClickOnAUnionMarkerOnlyUpdatesTheReadOut) {
    TestApp t;
    YXCMD(t.app);
    AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 2 3 4 1 1 1");
    AppendRecord(t.app, "UNION");
    t.app.objects.CurrentObject = 2;
    // A spot within Eps of the origin reads as exactly 0.
    CopyMoveAtPointer(t.app, 5000, 5000);
    EXPECT_TRUE(t.platform.shownDialogs.empty());
    EXPECT_EQ(t.app.objects.ObjectCount, 2);
    EXPECT_EQ(t.app.form.Get("ObjectText"), "UNION");
    EXPECT_EQ(t.app.form.Get("PointWXText"), "0.0");
    EXPECT_EQ(t.app.form.Get("PointWYText"), "0.0");
}

}  // namespace
}  // namespace vexlor
