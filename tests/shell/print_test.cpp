/*
 * Checks two commands by what they do to the drawing surface: printing turns the persistent image
 * on for as long as it lasts, and clearing the point list leaves the drawn markers in place. A
 * recording surface keeps the lines and circles for the checks.
 */
#include "shell/print.h"

#include <gtest/gtest.h>

#include "commands/pointer_dispatch.h"
#include "shell/list_commands.h"
#include "shell/startup.h"
#include "support/test_app.h"
#include "view/pointer_input.h"
#include "view/view_commands.h"
#include "view/view_window.h"

namespace vexlor {
namespace {

using testing::TestApp;

TEST(Print, PrintsWithThePersistentImageAndRestoresAutoRedraw) {
    for (bool autoRedraw : {false, true}) {
        TestApp t;
        NewScene(t.app);
        if (autoRedraw) AutoRedrawIcon(t.app);
        AppendRecord(t.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        // Notes the surface's mode in the middle of PrintCMD, because the former mode is back once
        // the command returns.
        struct Spy : testing::FakePlatform {
            testing::RecordingSurface* surface = nullptr;
            bool persistentWhilePrinting = false;
            std::string PrintMainWindow() override {
                persistentWhilePrinting = surface->autoRedraw;
                return FakePlatform::PrintMainWindow();
            }
        };
        Spy spy;
        spy.surface = &t.surface;
        // A second app on the same surface, so that the spy is its platform; only the objects and
        // the view are carried over.
        App app(spy, t.surface);
        app.objects = t.app.objects;
        app.view = t.app.view;
        PrintCMD(app);
        EXPECT_EQ(spy.prints, 1);
        EXPECT_TRUE(spy.persistentWhilePrinting);
        EXPECT_EQ(t.surface.autoRedraw, autoRedraw);
        // A box has 12 edges, so two drawings make 24 lines.
        EXPECT_GE(t.surface.LineCount(Black), 24u)
            << "the scene is drawn for the page and again after";
    }
}

TEST(DelPoints, EmptiesThePointListAndLeavesTheMarkersUntilARedraw) {
    TestApp t;
    NewScene(t.app);
    YXCMD(t.app);
    PointONOFF(t.app);
    PointerPressed(t.app, PointerButton::Left, false, 5000, 5000);
    PointerPressed(t.app, PointerButton::Left, false, 6000, 5000);
    ASSERT_EQ(t.surface.circles.size(), 2u);
    DelPointsCMD(t.app);
    EXPECT_EQ(t.app.points.PointCount, 0);
    EXPECT_EQ(t.surface.circles.size(), 2u) << "nothing is redrawn";
    EXPECT_EQ(t.app.form.Get("PointONOFF"), "PointOn");
    RedrawCMD(t.app);
    EXPECT_TRUE(t.surface.circles.empty());
}

}  // namespace
}  // namespace vexlor
