// The wheel and the middle button: a zoom about the pointer and a drag of the window, through
// the same checks as the Zoom and Pan buttons.

#include <gtest/gtest.h>

#include "core/pattern_text.h"
#include "state/app.h"
#include "support/test_app.h"
#include "view/projection.h"
#include "view/view_commands.h"

namespace vexlor {
namespace {

using testing::TestApp;

TEST(ZoomAtPointer, ThePointUnderThePointerStaysAndTheFactorIsChecked) {
    const struct {
        const char* factor;
        bool in;
        float x, y;
        float xmin, ymin, xmax, ymax;
        int beeps;
    } cases[] = {
        // At the centre of the start-up window it is the Zoom button's zoom.
        {"2.0", true, 5000, 5000, -.5f, -.5f, .5f, .5f, 0},
        {"2.0", false, 5000, 5000, -2, -2, 2, 2, 0},
        // Top right quarter: the world point (0.5, 0.5) stays under the pointer.
        {"2.0", true, 7500, 2500, -.25f, -.25f, .75f, .75f, 0},
        {"4", false, 7500, 2500, -5.5f, -5.5f, 2.5f, 2.5f, 0},
        {"0", true, 7500, 2500, -1, -1, 1, 1, 1},
        {"-2", true, 7500, 2500, -1, -1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        TestApp t;
        t.app.form["ZoomFactor"] = c.factor;
        ZoomAtPointer(t.app, c.in, c.x, c.y);
        const ViewState& v = t.app.view;
        EXPECT_FLOAT_EQ(v.WXmin, c.xmin) << c.factor << " " << c.x;
        EXPECT_FLOAT_EQ(v.WYmin, c.ymin) << c.factor << " " << c.x;
        EXPECT_FLOAT_EQ(v.WXmax, c.xmax) << c.factor << " " << c.x;
        EXPECT_FLOAT_EQ(v.WYmax, c.ymax) << c.factor << " " << c.x;
        EXPECT_EQ(t.platform.beeps, c.beeps) << c.factor;
        if (c.beeps == 0) {
            const WorldPoint w =
                ScreenToWorld(v, static_cast<int16_t>(c.x), static_cast<int16_t>(c.y));
            EXPECT_FLOAT_EQ(w.wx, c.x == 5000 ? 0 : .5f);
            EXPECT_EQ(t.app.form.Get("XmaxText"), PatternText(c.xmax, "#####.##"));
        }
    }
}

TEST(DragWindow, TheSceneFollowsThePointerAsAPanWould) {
    // A quarter of the surface is half the start-up window: dragging right is the Left button
    // with a pan step of 0.5.
    TestApp dragged, panned;
    DragWindow(dragged.app, 5000, 5000, 7500, 2500);
    panned.app.form["PanValueText"] = " .5";
    PanValueText(panned.app);
    LeftIcon(panned.app);
    DownIcon(panned.app);
    const ViewState& a = dragged.app.view;
    const ViewState& b = panned.app.view;
    EXPECT_FLOAT_EQ(a.WXmin, b.WXmin);
    EXPECT_FLOAT_EQ(a.WXmax, b.WXmax);
    EXPECT_FLOAT_EQ(a.WYmin, b.WYmin);
    EXPECT_FLOAT_EQ(a.WYmax, b.WYmax);
    EXPECT_FLOAT_EQ(a.WXmin, -1.5f);
    EXPECT_FLOAT_EQ(a.WYmax, .5f);
    EXPECT_EQ(dragged.app.form.Get("XminText"), "-1.5");
    // The grid stays in world space, as after a pan.
    EXPECT_FLOAT_EQ(a.CurrentGrid.UStart, -1);
}

}  // namespace
}  // namespace vexlor
