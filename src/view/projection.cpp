/*
 * Carries model points to the drawing surface and surface positions back to the view plane.
 * SetViewAngles, SetWindow and SetViewport fill the ViewState that the conversions read, so they
 * have to run before anything is projected. ProjectPoint is the forward path: it negates z,
 * rotates by the stored coefficients, maps the window onto the viewport and clamps; the line and
 * marker routines go through it. The rotations and matrix products at the end use no view state.
 */
#include "view/projection.h"

#include <cmath>

namespace vexlor {

namespace {

// Sines and cosines are taken in double precision and kept as singles.
float Cos(float angle) { return static_cast<float>(std::cos(static_cast<double>(angle))); }
float Sin(float angle) { return static_cast<float>(std::sin(static_cast<double>(angle))); }

float ZeroIfTiny(float v) { return std::fabs(v) < Eps ? 0.0f : v; }

float ClampCoordinate(float v) {
    // Testing for inside the range matters: a NaN fails this and the next comparison and ends at
    // -32768, where a test for outside would let it through.
    if (v >= -32768.0f && v <= 32767.0f) return v;
    return v > 0 ? 32767.0f : -32768.0f;
}

}  // namespace

// The products of a turn about Z, then Y, then X. The signs are applied in ViewRotate, so the
// order of the entries here and the indices there must change together. The Y turn runs opposite
// to RotateAboutY.
ViewCoefficients ViewCoefficientsFor(float a, float b, float c) {
    const float ca = Cos(a), sa = Sin(a);
    const float cb = Cos(b), sb = Sin(b);
    const float cc = Cos(c), sc = Sin(c);
    return {cb * cc, cb * sc, sb,           ca * sc, sa * sb * cc, ca * cc, sa * sb * sc,
            sa * cb, sa * sc, ca * sb * cc, sa * cc, ca * sb * sc, ca * cb};
}

void SetViewAngles(ViewState& view, float a, float b, float c) {
    view.ViewA = a;
    view.ViewB = b;
    view.ViewC = c;
    // ViewRotate reads only K, so changing an angle without this step would leave the drawing as
    // it was.
    view.K = ViewCoefficientsFor(a, b, c);
}

Vec3 ViewRotate(const ViewState& view, const Vec3& p) {
    const ViewCoefficients& k = view.K;
    const float x = k[0] * p.x - k[1] * p.y - k[2] * p.z;
    const float y = (k[3] - k[4]) * p.x + (k[5] + k[6]) * p.y - k[7] * p.z;
    const float z = (k[8] + k[9]) * p.x + (k[10] - k[11]) * p.y + k[12] * p.z;
    return {ZeroIfTiny(x), ZeroIfTiny(y), ZeroIfTiny(z)};
}

int SetWindow(ViewState& view, float xmin, float ymin, float xmax, float ymax) {
    // Both mapping directions divide by these extents or their negatives. Only the size is tested,
    // so reversed limits pass.
    if (std::fabs(xmax - xmin) < Eps || std::fabs(ymax - ymin) < Eps) return 0;
    view.WXmin = xmin;
    view.WYmin = ymin;
    view.WXmax = xmax;
    view.WYmax = ymax;
    return 1;
}

int SetViewport(ViewState& view, Surface& surface, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    // ScreenToWorld divides by these differences.
    if (x1 == x2 || y1 == y2) return 0;
    view.VX1 = x1;
    view.VY1 = y1;
    view.VX2 = x2;
    view.VY2 = y2;
    surface.SetScale(x1, y1, x2, y2);
    return 1;
}

ScreenPoint WorldToScreen(const ViewState& v, const Vec3& q) {
    // Window -10 to 10 on viewport 0 to 10000 takes x = 5 to -15 * 10000 / -20 + 0.5 = 7500.5. The
    // y line measures down from WYmax, so world up is surface up: y = 5 gives 2500.5.
    const double sx =
        (double{v.WXmin} - q.x) * (v.VX2 - v.VX1) / (double{v.WXmin} - v.WXmax) + v.VX1 + 0.5;
    const double sy =
        (double{v.WYmax} - q.y) * (v.VY2 - v.VY1) / (double{v.WYmax} - v.WYmin) + v.VY1 + 0.5;
    return {static_cast<float>(sx), static_cast<float>(sy)};
}

void ClampToDevice(float& sx, float& sy) {
    sx = ClampCoordinate(sx);
    sy = ClampCoordinate(sy);
}

ScreenPoint ProjectPoint(const ViewState& view, const Vec3& p) {
    // Depth is dropped after this, as the mapping reads only x and y; points differing only along
    // the line of sight land together.
    const Vec3 rotated = ViewRotate(view, {p.x, p.y, -p.z});
    ScreenPoint s = WorldToScreen(view, rotated);
    ClampToDevice(s.sx, s.sy);
    return s;
}

WorldPoint ScreenToWorld(const ViewState& v, int16_t ix, int16_t iy) {
    // With window -10 to 10 and viewport 0 to 10000, ix = 7500 gives -7500 * -20 / 10000 - 10 = 5.
    const float wx =
        static_cast<float>(v.VX1 - ix) * (v.WXmin - v.WXmax) / static_cast<float>(v.VX2 - v.VX1) +
        v.WXmin;
    const float wy =
        static_cast<float>(v.VY1 - iy) * (v.WYmax - v.WYmin) / static_cast<float>(v.VY2 - v.VY1) +
        v.WYmax;
    return {wx, wy};
}

void DrawLine3D(const ViewState& view, Surface& surface, const Vec3& p1, const Vec3& p2) {
    const ScreenPoint a = ProjectPoint(view, p1);
    const ScreenPoint b = ProjectPoint(view, p2);
    surface.Line(a.sx, a.sy, b.sx, b.sy);
}

void DrawPointMarker(const ViewState& view, Surface& surface, const Vec3& p) {
    const ScreenPoint s = ProjectPoint(view, p);
    // The radius is in surface units, so zooming does not resize the marker.
    surface.Circle(s.sx, s.sy, PointMarkerRadius);
}

Vec3 RotateAboutX(const Vec3& p, float angle) { return RotateAboutX(p, Cos(angle), Sin(angle)); }
Vec3 RotateAboutY(const Vec3& p, float angle) { return RotateAboutY(p, Cos(angle), Sin(angle)); }
Vec3 RotateAboutZ(const Vec3& p, float angle) { return RotateAboutZ(p, Cos(angle), Sin(angle)); }

// A positive quarter turn takes y to z here, z to x in RotateAboutY and x to y in RotateAboutZ.
Vec3 RotateAboutX(const Vec3& p, float c, float s) {
    return {p.x, c * p.y - s * p.z, s * p.y + c * p.z};
}

Vec3 RotateAboutY(const Vec3& p, float c, float s) {
    return {c * p.x + s * p.z, p.y, -s * p.x + c * p.z};
}

Vec3 RotateAboutZ(const Vec3& p, float c, float s) {
    return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

Vec3 OffsetPoint(const Vec3& p, float dx, float dy, float dz) {
    return {p.x + dx, p.y + dy, p.z + dz};
}

Mat4 MatMul4(const Mat4& a, const Mat4& b) {
    // The product is built apart from its inputs, so a caller may assign it back to either factor.
    Mat4 c{};
    for (size_t i = 0; i < 4; ++i)
        for (size_t k = 0; k < 4; ++k) {
            float sum = 0;
            for (size_t j = 0; j < 4; ++j) sum += a[i][j] * b[j][k];
            c[i][k] = sum;
        }
    return c;
}

// The vector is a column on the right: each result is a row of the matrix times v.
Vec4 MatVec4(const Mat4& a, const Vec4& v) {
    Vec4 r{};
    for (size_t i = 0; i < 4; ++i) {
        float sum = 0;
        for (size_t j = 0; j < 4; ++j) sum += a[i][j] * v[j];
        r[i] = sum;
    }
    return r;
}

}  // namespace vexlor
