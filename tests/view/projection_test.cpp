/*
 * Pins down the mapping from world points to device units and back, with the rotations and
 * matrices next to it. A view holds angles with coefficients derived from them, a window and a
 * viewport. On its way to the surface a point is rotated by the coefficients, scaled from the
 * window to 0..10000 with y downwards, moved by half a unit and clamped to 16 bits.
 */
#include "view/projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/recording_surface.h"

namespace vexlor {
namespace {

// Leaves the window at its start value -1..1, so one world unit is 5000 device units.
ViewState YXView() {
    ViewState view;
    SetViewAngles(view, 0, 0, 0);
    return view;
}

TEST(SetViewAngles, StoresTheAnglesAndTheirCoefficients) {
    ViewState view;
    SetViewAngles(view, 0.3f, 0.5f, 0.7f);
    EXPECT_EQ(view.ViewA, 0.3f);
    EXPECT_EQ(view.ViewB, 0.5f);
    EXPECT_EQ(view.ViewC, 0.7f);
    const float ca = std::cos(0.3f), sa = std::sin(0.3f), cb = std::cos(0.5f), sb = std::sin(0.5f);
    const float cc = std::cos(0.7f), sc = std::sin(0.7f);
    // The order is part of the check: K[0] must be k1, cos b * cos c, and K[12] must be k13, cos a
    // * cos b.
    const float expected[13] = {cb * cc, cb * sc,      sb,      ca * sc, sa * sb * cc,
                                ca * cc, sa * sb * sc, sa * cb, sa * sc, ca * sb * cc,
                                sa * cc, ca * sb * sc, ca * cb};
    for (size_t i = 0; i < 13; ++i) EXPECT_NEAR(view.K[i], expected[i], 1e-6) << "k" << i + 1;
}

// A changed starting angle needs changed starting coefficients, because a view can be used before
// SetViewAngles is called.
TEST(SetViewAngles, TheStartUpStateHoldsTheIsoCoefficients) {
    ViewState fresh, set;
    SetViewAngles(set, 0.4f, 0.4f, 0);
    EXPECT_EQ(fresh.K, set.K);
}

struct RotateCase {
    const char* view;
    float a, b;
    Vec3 in, out;
};

// The cases turn z = -1 to the right or upwards, while drawing in ZX shows +z upwards, so the
// drawing path changes the sign of z outside ViewRotate.
TEST(ViewRotate, TheThreeAxisViewsAndTheTinyComponent) {
    const float right = static_cast<float>(Rad(90));
    const RotateCase cases[] = {
        {"YX keeps the point", 0, 0, {1, 2, 3}, {1, 2, 3}},
        {"YX forces a tiny component to 0", 0, 0, {1e-06f, 2, 3}, {0, 2, 3}},
        {"YZ brings z to the right", 0, right, {0, 0, -1}, {1, 0, 0}},
        {"ZX brings z upwards", right, 0, {0, 0, -1}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        ViewState view;
        SetViewAngles(view, c.a, c.b, 0);
        const Vec3 r = ViewRotate(view, c.in);
        EXPECT_NEAR(r.x, c.out.x, 1e-6) << c.view;
        EXPECT_NEAR(r.y, c.out.y, 1e-6) << c.view;
        EXPECT_NEAR(r.z, c.out.z, 1e-6) << c.view;
    }
    ViewState yx = YXView();
    // The loop's tolerance of 1e-6 would also accept the tiny value unchanged, so the forced 0 is
    // checked exactly here.
    EXPECT_EQ(ViewRotate(yx, {1e-06f, 2, 3}).x, 0.0f);
}

// The axes scale apart: 8 world units across and 2 down both fill 10000 device units. x = 6 gives
// (6 + 2) * 10000 / 8 + 0.5 = 10000.5.
TEST(WorldToScreen, TheWindowCornersLandHalfAUnitIntoTheViewport) {
    ViewState view;
    view.WXmin = -2;
    view.WYmin = 1;
    view.WXmax = 6;
    view.WYmax = 3;
    const ScreenPoint topLeft = WorldToScreen(view, {-2, 3, 0});
    EXPECT_EQ(topLeft.sx, 0.5f);
    EXPECT_EQ(topLeft.sy, 0.5f);
    const ScreenPoint bottomRight = WorldToScreen(view, {6, 1, 0});
    EXPECT_EQ(bottomRight.sx, 10000.5f);
    EXPECT_EQ(bottomRight.sy, 10000.5f);
}

TEST(ProjectPoint, TheOriginIsTheCentreOfTheYXView) {
    const ScreenPoint s = ProjectPoint(YXView(), {0, 0, 0});
    EXPECT_EQ(s.sx, 5000.5f);
    EXPECT_EQ(s.sy, 5000.5f);
}

// Without the clamp x = 100 would be 101 * 5000 + 0.5 = 505000.5, far over 32767.
TEST(ProjectPoint, FarPointsAreClampedTo16Bits) {
    const ScreenPoint s = ProjectPoint(YXView(), {100, -100, 0});
    EXPECT_EQ(s.sx, 32767.0f);
    EXPECT_EQ(s.sy, 32767.0f);
    const ScreenPoint t = ProjectPoint(YXView(), {-100, 100, 0});
    EXPECT_EQ(t.sx, -32768.0f);
    EXPECT_EQ(t.sy, -32768.0f);
}

// NaN fails every ordered comparison, so the clamp must be written to send it to the low end. A
// fraction such as 123.75 is kept, as nothing is rounded.
TEST(ClampToDevice, OnlyValuesOutsideTheRangeChange) {
    const float cases[][2] = {{40000, 32767},   {-40000, -32768},   {32767, 32767},
                              {-32768, -32768}, {123.75f, 123.75f}, {INFINITY, 32767},
                              {NAN, -32768}};
    for (const auto& c : cases) {
        float x = c[0], y = c[0];
        ClampToDevice(x, y);
        EXPECT_EQ(x, c[1]) << c[0];
        EXPECT_EQ(y, c[1]) << c[0];
    }
}

TEST(SetWindow, RefusesAZeroExtentAndAcceptsAnInvertedWindow) {
    ViewState view;
    EXPECT_EQ(SetWindow(view, 0, 0, 0.000001f, 5), 0);
    EXPECT_EQ(SetWindow(view, 0, 0, 5, 0.000001f), 0);
    // A refused window leaves the old limits in place; a zero extent would be a divisor in the
    // mapping.
    EXPECT_EQ(view.WXmin, -1);
    EXPECT_EQ(view.WYmin, -1);
    EXPECT_EQ(view.WXmax, 1);
    EXPECT_EQ(view.WYmax, 1);

    EXPECT_EQ(SetWindow(view, 1, -1, -1, 1), 1);
    EXPECT_EQ(view.WXmin, 1);
    EXPECT_EQ(view.WXmax, -1);
    SetViewAngles(view, 0, 0, 0);
    // Mirrored left to right: +x now lies left of the centre.
    EXPECT_LT(ProjectPoint(view, {0.5f, 0, 0}).sx, 5000);
}

TEST(SetViewport, AppliesTheUserScaleOrRefusesAZeroExtent) {
    ViewState view;
    testing::RecordingSurface surface;
    // Width 0 is refused and no scale reaches the surface.
    EXPECT_EQ(SetViewport(view, surface, 0, 0, 0, 100), 0);
    EXPECT_TRUE(surface.scale.empty());
    EXPECT_EQ(SetViewport(view, surface, 10, 20, 5000, 6000), 1);
    EXPECT_EQ(surface.scale, (std::vector<float>{10, 20, 5000, 6000}));
    EXPECT_EQ(view.VX1, 10);
    EXPECT_EQ(view.VY2, 6000);
}

// The half unit that WorldToScreen adds is not taken off here: 0 gives exactly -1, while -1 maps
// to 0.5.
TEST(ScreenToWorld, InvertsTheMapping) {
    ViewState view;
    EXPECT_EQ(ScreenToWorld(view, 0, 0).wx, -1);
    EXPECT_EQ(ScreenToWorld(view, 0, 0).wy, 1);
    EXPECT_EQ(ScreenToWorld(view, 5000, 5000).wx, 0);
    EXPECT_EQ(ScreenToWorld(view, 5000, 5000).wy, 0);
    EXPECT_EQ(ScreenToWorld(view, 10000, 2500).wx, 1);
    EXPECT_EQ(ScreenToWorld(view, 10000, 2500).wy, 0.5f);
}

TEST(DrawLine3DAndMarker, DrawTheProjectionInTheCurrentColour) {
    testing::RecordingSurface surface;
    surface.SetColor(Red);
    DrawLine3D(YXView(), surface, {0, 0, 0}, {1, 1, 0});
    DrawPointMarker(YXView(), surface, {-1, -1, 0});
    ASSERT_EQ(surface.lines.size(), 1u);
    const auto& l = surface.lines[0];
    EXPECT_EQ(l.color, Red);
    EXPECT_EQ(l.x1, 5000.5f);
    EXPECT_EQ(l.y1, 5000.5f);
    EXPECT_EQ(l.x2, 10000.5f);
    EXPECT_EQ(l.y2, 0.5f);
    ASSERT_EQ(surface.circles.size(), 1u);
    EXPECT_EQ(surface.circles[0].x, 0.5f);
    EXPECT_EQ(surface.circles[0].y, 10000.5f);
    EXPECT_EQ(surface.circles[0].radius, 70);
    EXPECT_EQ(surface.circles[0].color, Red);
}

// Positive turns take y to z, z to x and x to y.
TEST(Rotations, QuarterTurnsAboutEachAxis) {
    const float q = static_cast<float>(Rad(90));
    const struct {
        Vec3 (*rotate)(const Vec3&, float);
        Vec3 in, out;
    } cases[] = {
        {RotateAboutX, {0, 1, 0}, {0, 0, 1}},
        {RotateAboutY, {0, 0, 1}, {1, 0, 0}},
        {RotateAboutZ, {1, 0, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        Vec3 p = c.in;
        p = c.rotate(p, q);
        EXPECT_NEAR(p.x, c.out.x, 1e-6);
        EXPECT_NEAR(p.y, c.out.y, 1e-6);
        EXPECT_NEAR(p.z, c.out.z, 1e-6);
    }
    EXPECT_EQ(OffsetPoint({1, 2, 3}, 0.5f, -2, 1), (Vec3{1.5f, 0, 4}));
}

TEST(Rad, NinetyDegrees) {
    EXPECT_NEAR(Rad(90), 1.5707963267949, 1e-13);
    EXPECT_NEAR(static_cast<float>(Rad(90)), 1.5707963267949, Eps);
}

// The order of the factors shows in the first element: a times b gives 1 * 1 + 2 * 3 = 7, while b
// times a would give 1.
TEST(MatMul4AndMatVec4, RowTimesColumn) {
    const Mat4 a = {{{1, 2, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 2}}};
    const Mat4 b = {{{1, 0, 0, 0}, {3, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 4, 1}}};
    const Mat4 c = MatMul4(a, b);
    const Mat4 expected = {{{7, 2, 0, 0}, {3, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 8, 2}}};
    EXPECT_EQ(c, expected);
    EXPECT_EQ(MatVec4(a, {1, 1, 1, 1}), (Vec4{3, 1, 1, 2}));
}

}  // namespace
}  // namespace vexlor
