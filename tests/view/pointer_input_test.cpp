/*
 * Sends pointer positions in device units to a fresh app and checks the points, picks, read-outs
 * and messages that result. The new scene shows the window -1..1 over 10000 device units with y
 * downwards, so a press at (7500, 2500) is (0.5, 0.5) in the view plane. What a press does depends
 * on PointONOFF: after it a press adds a point, without it a press picks the nearest object. The
 * tests choose an axis view before adding points, since the starting view takes none.
 */
#include "view/pointer_input.h"

#include <gtest/gtest.h>

#include "commands/pointer_dispatch.h"
#include "core/number_text.h"
#include "shell/pick.h"
#include "shell/startup.h"
#include "support/test_app.h"
#include "view/view_commands.h"

namespace vexlor {
namespace {

using testing::TestApp;

// The base class is built first, so app is ready when NewScene runs.
struct Fresh : TestApp {
    Fresh() { NewScene(app); }
};

// 5260 gives 5260 / 5000 - 1 = 0.052 and 4740 gives 1 - 4740 / 5000 = 0.052. Snapping takes that
// to 0.1, since it lies just past the half step 0.05. The axis the view does not show gets 0.
TEST(AddPointAtPointer, MapsThePressIntoEachAxisView) {
    struct Case {
        void (*view)(App&);
        bool snap;
        Vec3 expected;
    } cases[] = {
        {YXCMD, false, {0.052f, 0.052f, 0}},
        {YXCMD, true, {0.1f, 0.1f, 0}},
        {YZCMD, true, {0, 0.1f, 0.1f}},
        {ZXCMD, true, {0.1f, 0, 0.1f}},
    };
    for (const auto& c : cases) {
        Fresh t;
        c.view(t.app);
        if (c.snap) SnapCMD(t.app);
        PointONOFF(t.app);
        PointerPressed(t.app, PointerButton::Right, false, 5260, 4740);
        ASSERT_EQ(t.app.points.PointCount, 1);
        const Vec3 p = t.app.points.Points[0];
        EXPECT_NEAR(p.x, c.expected.x, 1e-6);
        EXPECT_NEAR(p.y, c.expected.y, 1e-6);
        EXPECT_NEAR(p.z, c.expected.z, 1e-6);
    }
}

TEST(AddPointAtPointer, TheCentreIsTheOriginAndTheSecondPointDrawsASegment) {
    Fresh t;
    YXCMD(t.app);
    PointONOFF(t.app);
    // Drops what was drawn before, so that the counts below are those of the presses.
    t.surface.Clear();
    PointerPressed(t.app, PointerButton::Left, false, 5000, 5000);
    EXPECT_EQ(t.app.points.Points[0], (Vec3{0, 0, 0}));
    EXPECT_EQ(t.surface.circles.size(), 1u);
    EXPECT_EQ(t.surface.lines.size(), 0u);
    EXPECT_EQ(t.app.form.Get("PointWXText"), "0.0");
    PointerPressed(t.app, PointerButton::Left, false, 7500, 5000);
    EXPECT_EQ(t.surface.circles.size(), 2u);
    EXPECT_EQ(t.surface.lines.size(), 1u);
    EXPECT_EQ(t.app.form.Get("PointWXText"), "0.5");
}

TEST(PointerPressed, TheIsoViewRefusesPointsAndFiftyIsTheLimit) {
    Fresh t;
    PointONOFF(t.app);
    EXPECT_EQ(t.app.form.Get("PointONOFF"), "PointOn");
    PointerPressed(t.app, PointerButton::Left, false, 5000, 5000);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "View must be either YX, YZ or ZX to create points");
    EXPECT_EQ(t.platform.messages[0].title, "Creating Points");
    EXPECT_EQ(t.app.points.PointCount, 0);

    // Point mode is still on after the refusal, so the presses now add points; the last three go
    // beyond MaxPoints and leave the count as it is.
    YXCMD(t.app);
    for (int i = 0; i < MaxPoints + 3; ++i)
        PointerPressed(t.app, PointerButton::Left, false, 100.0f * i, 5000);
    EXPECT_EQ(t.app.points.PointCount, MaxPoints);
}

TEST(ShowPointerPosition, ReadsOutTheWorldPosition) {
    Fresh t;
    YXCMD(t.app);
    // 5000.02 lies 0.000004 world units to the right of the centre.
    ShowPointerPosition(t.app, 5000.02f, 2500);
    EXPECT_EQ(t.app.form.Get("PointWXText"), "0.0") << "values below Eps read as 0";
    EXPECT_EQ(t.app.form.Get("PointWYText"), "0.5");
    ShowPointerPosition(t.app, 0, 10000);
    EXPECT_EQ(t.app.form.Get("PointWXText"), "-1.0");
    EXPECT_EQ(t.app.form.Get("PointWYText"), "-1.0");
}

TEST(PickNearestObject, ComparesTheTranslationsTheViewShows) {
    Fresh t;
    YZCMD(t.app);
    AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 9 .5 .5 1 1 1");  // far in x, which YZ does not show
    AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0 2 2 1 1 1");
    AppendRecord(t.app, "RAW m.raw 0.0 0.0 0.0 0 .5 .5 1 1 1");  // meshes cannot be picked
    t.surface.Clear();
    // (7500, 2500) is world (0.5, 0.5) in the view plane: z = 0.5, y = 0.5.
    PointerPressed(t.app, PointerButton::Left, false, 7500, 2500);
    // Seen in YZ the first sphere is at distance 0 and the second about 2.1 away.
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    EXPECT_EQ(t.app.form.VScroll1, 1);
    EXPECT_GT(t.surface.LineCount(Magenta), 0u);
}

TEST(PickNearestObject, EqualDistancesPickTheEarlierAndNothingNearDeselects) {
    Fresh t;
    YXCMD(t.app);
    AppendRecord(t.app, "BOX 0.0 0.0 0.0 .5 .5 0 1 1 1");
    AppendRecord(t.app, "BOX 0.0 0.0 0.0 .5 .5 0 1 1 1");
    PickNearestObject(t.app, 7500, 2500);
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    AppendRecord(t.app, "BOX 0.0 0.0 0.0 50 50 0 1 1 1");
    t.surface.Clear();
    PickNearestObject(t.app, 7500, 2500);
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    // With the y limits unchanged, the closest box at (50, 50) is about 64 away from the next
    // press.
    t.app.view.WXmin = 90;
    t.app.view.WXmax = 110;
    PickNearestObject(t.app, 0, 2500);  // world x = 90, far from every box
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
    EXPECT_EQ(t.app.form.Get("ObjectText"), "");
}

TEST(PickNearestObject, OnlyObjectsWithinTheSquareRootOfTenCount) {
    // In the YX view the press at (7500, 5000) is the world point (0.5, 0).
    struct Case {
        float x;
        int16_t picked;
    } cases[] = {{0.5f + 3.16f, 1}, {0.5f + 3.17f, 0}};
    // 3.16 squared is 9.99 and 3.17 squared is 10.05, so the two cases lie on either side of 10.
    for (const auto& c : cases) {
        Fresh t;
        YXCMD(t.app);
        AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 " + NumberText(c.x) + " 0 0 1 1 1");
        PickNearestObject(t.app, 7500, 5000);
        EXPECT_EQ(t.app.objects.CurrentObject, c.picked) << c.x;
    }
}

}  // namespace
}  // namespace vexlor
