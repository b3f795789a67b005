// View > Fit All: a square world window around everything the objects draw, and the shipped
// examples, whose windows are square so that their spheres are round.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "files/geometry_files.h"
#include "support/test_app.h"
#include "view/drawn_extent.h"
#include "view/view_commands.h"
#include "view/view_window.h"

namespace vexlor {
namespace {

using testing::TestApp;
namespace fs = std::filesystem;

const fs::path Examples = fs::path(VEXLOR_FIXTURES_DIR).parent_path().parent_path() / "examples";

std::vector<std::string> ExampleScenes() {
    std::vector<std::string> scenes;
    for (const auto& entry : fs::directory_iterator(Examples))
        if (entry.path().extension() == ".cad") scenes.push_back(entry.path().string());
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

// The smallest and largest surface coordinates of the lines drawn in black and colours, axes
// left out: the drawing after Clear minus the axes drawn by an empty scene.
struct Span {
    float xmin = 1e9f, ymin = 1e9f, xmax = -1e9f, ymax = -1e9f;
};

Span ObjectLines(const testing::RecordingSurface& surface, size_t skip) {
    Span s;
    for (size_t i = skip; i < surface.lines.size(); ++i) {
        const testing::DrawnLine& l = surface.lines[i];
        s.xmin = std::min({s.xmin, l.x1, l.x2}), s.xmax = std::max({s.xmax, l.x1, l.x2});
        s.ymin = std::min({s.ymin, l.y1, l.y2}), s.ymax = std::max({s.ymax, l.y1, l.y2});
    }
    return s;
}

TEST(FitAll, EachExampleGetsASquareWindowThatHoldsEveryObject) {
    const std::vector<std::string> scenes = ExampleScenes();
    ASSERT_GE(scenes.size(), 7u);
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        TestApp t;
        ResetView(t.app);
        ASSERT_TRUE(LoadGeometrySet(t.app, scene));
        FitAllCMD(t.app);
        const ViewState& v = t.app.view;
        const float width = v.WXmax - v.WXmin, height = v.WYmax - v.WYmin;
        EXPECT_NEAR(width, height, 1e-5f * width);
        EXPECT_EQ(t.platform.beeps, 0);
        // The axes come first, the objects after them.
        const size_t axes = 3;
        const Span s = ObjectLines(t.surface, axes);
        EXPECT_GE(s.xmin, 0);
        EXPECT_GE(s.ymin, 0);
        EXPECT_LE(s.xmax, 10001);
        EXPECT_LE(s.ymax, 10001);
        // The longer side spans the window but for the margins.
        const float longer = std::max(s.xmax - s.xmin, s.ymax - s.ymin);
        EXPECT_NEAR(longer, 10000 / (1 + FitAllMargin), 2) << s.xmin << " " << s.xmax;
        EXPECT_EQ(t.app.form.Get("XmaxText").empty(), false);
    }
}

TEST(FitAll, TheExamplesOpenWithSquareWindows) {
    for (const std::string& scene : ExampleScenes()) {
        TestApp t;
        ASSERT_TRUE(LoadGeometrySet(t.app, scene));
        const ViewState& v = t.app.view;
        EXPECT_EQ(v.WXmax - v.WXmin, v.WYmax - v.WYmin) << scene;
    }
}

TEST(FitAll, CasesOfTheExtent) {
    const struct {
        const char* name;
        std::vector<std::string> records;
        float xmin, ymin, xmax, ymax;  // the window after Fit All, in the YX view
        int beeps;
    } cases[] = {
        // A unit sphere at (2, 0, 0): its circles reach 1 to 3 across and -1 to 1 up.
        {"one sphere", {"SPH 1 0.0 0.0 0.0 2 0 0 1 1 1"}, 0.95f, -1.05f, 3.05f, 1.05f, 0},
        // Wide and flat (-8 to 8 across, 4 to 6 up): the window is as tall as it is wide,
        // centred on the box.
        {"a long box", {"BOX 0.0 0.0 0.0 0 5 0 8 1 1"}, -8.4f, -3.4f, 8.4f, 13.4f, 0},
        // Far from the origin the window follows.
        {"far away", {"BOX 0.0 0.0 0.0 50000 0 0 2 2 2"}, 49997.9f, -2.1f, 50002.1f, 2.1f, 0},
        {"nothing drawn", {"UNION", "END"}, -1, -1, 1, 1, 1},
        {"no objects", {}, -1, -1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        ResetView(t.app);
        YXCMD(t.app);
        for (const std::string& r : c.records) AppendRecord(t.app, r);
        FitAllCMD(t.app);
        const ViewState& v = t.app.view;
        // Single precision: a few thousandths at 50000.
        const float tolerance = c.xmax > 1000 ? 1e-2f : 1e-4f;
        EXPECT_NEAR(v.WXmin, c.xmin, tolerance);
        EXPECT_NEAR(v.WYmin, c.ymin, tolerance);
        EXPECT_NEAR(v.WXmax, c.xmax, tolerance);
        EXPECT_NEAR(v.WYmax, c.ymax, tolerance);
        EXPECT_EQ(t.platform.beeps, c.beeps);
    }
}

}  // namespace
}  // namespace vexlor
