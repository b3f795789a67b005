/*
 * Checks that the Bezier mesh settings live in the view state and not in the dialog, and that the
 * mesh count decides how finely a patch is drawn. One test drives the setup, change and OK
 * commands on a test application. The other skips the application and draws a patch file straight
 * into a recording surface.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "bezier/bezier_options.h"
#include "bezier/templates.h"
#include "shell/startup.h"
#include "support/test_app.h"
#include "view/draw_object.h"

namespace vexlor {
namespace {

using testing::TestApp;

TEST(BezierSetupCMD, ShowsTheOptionsBesideTheWindowAndOkHidesThem) {
    TestApp t;
    NewScene(t.app);
    // The stale text makes sure that the " 4" below comes from BezierSetupCMD filling the box.
    t.app.form["MeshLinesText"] = "stale";
    const size_t lines = t.surface.lines.size();
    BezierSetupCMD(t.app);
    EXPECT_EQ(t.app.form.Get("MeshLinesText"), " 4");
    EXPECT_TRUE(t.platform.visibleDialogs.count("BezierDialog")) << "modeless: still open";

    t.app.view.Bezier.MeshLines = 13;
    MeshLinesChange(t.app);
    EXPECT_EQ(t.app.form.Get("MeshLinesText"), " 13");
    t.app.view.Bezier.MeshStatus = true;
    BezierOptionsOKCMD(t.app);
    EXPECT_FALSE(t.platform.visibleDialogs.count("BezierDialog"));
    EXPECT_EQ(t.surface.lines.size(), lines) << "nothing is redrawn";

    BezierSetupCMD(t.app);
    EXPECT_EQ(t.app.form.Get("MeshLinesText"), " 13") << "the values outlive the dialog";
    EXPECT_TRUE(t.app.view.Bezier.MeshStatus);
}

TEST(BezierOptions, ThirteenMeshLinesEvaluateThirteenByThirteenPoints) {
    testing::TempDir dir;
    const std::string file = dir.Path("e.bez");
    testing::WriteFile(file, BezierTemplateText(BezierTemplate::Flat));
    ViewState view;
    view.Bezier.MeshStatus = true;
    view.Bezier.ControlGridStatus = false;
    view.Bezier.MeshLines = 13;
    testing::RecordingSurface surface;
    DrawObject(BezierRecord(file), view, surface);
    std::set<std::pair<float, float>> points;
    for (const auto& l : surface.lines) {
        EXPECT_EQ(l.color, BrightBlue);
        points.insert({l.x1, l.y1});
        points.insert({l.x2, l.y2});
    }
    // The set merges shared end points, leaving 13 * 13 = 169. Each of the 13 lines in either
    // direction has 12 segments, so 2 * 13 * 12 = 312 are drawn.
    EXPECT_EQ(points.size(), 13u * 13u);
    EXPECT_EQ(surface.lines.size(), 2u * 13u * 12u);
}

}  // namespace
}  // namespace vexlor
