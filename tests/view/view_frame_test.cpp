// The view frame is the projection seen as a camera: a model point's distances along the
// frame's right and up directions are where the wireframe draws it.

#include "view/view_frame.h"

#include <gtest/gtest.h>

#include <cmath>

#include "view/projection.h"

namespace vexlor {
namespace {

double Dot(const Direction& d, const Vec3& p) { return d.x * p.x + d.y * p.y + d.z * p.z; }
double Dot(const Direction& a, const Direction& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Direction Cross(const Direction& a, const Direction& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

struct FrameCase {
    const char* view;
    float a, b, c;
    float xmin, ymin, xmax, ymax;
};

TEST(ViewFrame, PlacesEveryPointWhereTheProjectionDrawsIt) {
    const auto right = static_cast<float>(Rad(90));
    const FrameCase cases[] = {
        {"iso", .4f, .4f, 0, -1, -1, 1, 1},        {"yx", 0, 0, 0, -2, -1, 3, 4},
        {"yz", 0, right, 0, -1, -1, 1, 1},         {"zx", right, 0, 0, -.5f, 0, .5f, 2},
        {"turned", .3f, -1.1f, .7f, -1, -1, 1, 1}, {"inverted window", .4f, .4f, 0, 1, -1, -1, 1},
    };
    const Vec3 points[] = {{0, 0, 0}, {1, -2, .5f}, {-.3f, .8f, -1.7f}, {2, 2, 2}};
    for (const FrameCase& c : cases) {
        ViewState view;
        SetViewAngles(view, c.a, c.b, c.c);
        ASSERT_EQ(SetWindow(view, c.xmin, c.ymin, c.xmax, c.ymax), 1);
        const ViewFrame f = ViewFrameFor(view);
        for (const Vec3& p : points) {
            const ScreenPoint s = ProjectPoint(view, p);
            // The point's coordinates in the view plane, mapped onto the window as drawn.
            const double wx = Dot(f.right, p), wy = Dot(f.up, p);
            EXPECT_NEAR((wx - c.xmin) / (c.xmax - c.xmin) * 10000 + .5, s.sx, .1) << c.view;
            EXPECT_NEAR((c.ymax - wy) / (c.ymax - c.ymin) * 10000 + .5, s.sy, .1) << c.view;
        }
        EXPECT_NEAR(Dot(f.right, f.centre), (c.xmin + c.xmax) / 2, 1e-6) << c.view;
        EXPECT_NEAR(Dot(f.up, f.centre), (c.ymin + c.ymax) / 2, 1e-6) << c.view;
        EXPECT_NEAR(f.width, c.xmax - c.xmin, 1e-6) << c.view;
        EXPECT_NEAR(f.height, c.ymax - c.ymin, 1e-6) << c.view;
        // Unit, perpendicular, and right-handed: right x up points at the viewer.
        EXPECT_NEAR(Dot(f.right, f.right), 1, 1e-12) << c.view;
        EXPECT_NEAR(Dot(f.up, f.up), 1, 1e-12) << c.view;
        EXPECT_NEAR(Dot(f.right, f.up), 0, 1e-12) << c.view;
        const Direction toViewer = Cross(f.up, f.right);
        EXPECT_NEAR(Dot(toViewer, f.forward), -1, 1e-12) << c.view;
        EXPECT_NEAR(Dot(f.centre, f.forward), 0, 1e-6) << c.view;
    }
}

TEST(ViewFrame, TheYXViewLooksUpTheZAxisFromItsNegativeSideAsPovRaysOwnCameraDoes) {
    ViewState view;
    SetViewAngles(view, 0, 0, 0);
    const ViewFrame f = ViewFrameFor(view);
    EXPECT_EQ(f.right.x, 1);
    EXPECT_EQ(f.up.y, 1);
    EXPECT_EQ(f.forward.z, 1);
    EXPECT_EQ(f.width, 2);
    EXPECT_EQ(f.height, 2);
}

}  // namespace
}  // namespace vexlor
