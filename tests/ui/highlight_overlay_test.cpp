// What the highlight holds: the current object's own lines, or for an object of a great many
// lines the rectangle around its drawing.

#include "ui/highlight_overlay.h"

#include <gtest/gtest.h>

#include <string>

#include "files/data_file_cache.h"
#include "state/app.h"
#include "support/test_app.h"
#include "view/view_window.h"

namespace vexlor::ui {
namespace {

using testing::TempDir;
using testing::TestApp;
using testing::WriteFile;

// A mesh of `count` small triangles side by side along x, from 0 to count / 100.
std::string MeshOf(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        const std::string x0 = std::to_string(i / 100.0), x1 = std::to_string((i + 1) / 100.0);
        text += x0 + " 0 0 " + x1 + " 0 0 " + x0 + " .5 0\r\n";
    }
    return text;
}

TEST(HighlightOverlay, AHugeObjectIsShownByTheRectangleAroundItsDrawing) {
    TempDir dir;
    struct Case {
        int triangles;
        bool outline;
    };
    for (const Case c : {Case{10, false}, Case{70000, true}}) {
        SCOPED_TRACE(c.triangles);
        const std::string mesh = dir.Path("m" + std::to_string(c.triangles) + ".tri");
        WriteFile(mesh, MeshOf(c.triangles));
        SharedDataFiles().Clear();
        TestApp t;
        ResetView(t.app);
        ASSERT_TRUE(AppendRecord(t.app, "RAW " + mesh + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"));
        HighlightOverlay overlay;
        ASSERT_TRUE(overlay.Update(t.app));
        if (!c.outline) {
            EXPECT_EQ(overlay.Lines().size(), 30u) << "three lines a triangle";
            continue;
        }
        ASSERT_EQ(overlay.Lines().size(), 4u);
        const QLineF top = overlay.Lines()[0], right = overlay.Lines()[1];
        // Four sides that meet, around every line of the mesh.
        EXPECT_EQ(top.p2(), right.p1());
        EXPECT_EQ(overlay.Lines()[3].p2(), top.p1());
        EXPECT_LT(top.x1(), top.x2());
        EXPECT_LT(right.y1(), right.y2());
    }
    SharedDataFiles().Clear();
}

}  // namespace
}  // namespace vexlor::ui
