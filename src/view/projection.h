#pragma once
// The arithmetic that takes a model point to the drawing surface and a surface position back
// to the view plane, and the rotations and matrix products the drawing applies to geometry.
// Single precision throughout, except where a routine says otherwise.

#include <array>
#include <cstdint>

#include "core/surface.h"
#include "core/vec3.h"
#include "state/view_state.h"

namespace vexlor {

// A position on the surface, in surface units.
struct ScreenPoint {
    float sx = 0;
    float sy = 0;
};

// A position in the view plane, in world units.
struct WorldPoint {
    float wx = 0;
    float wy = 0;
};

// Stores the angles (radians) and recomputes the coefficients; draws nothing.
void SetViewAngles(ViewState& view, float a, float b, float c);

// Rotates a model point into the view: rotation about X by ViewA, about Y by ViewB, about Z by
// ViewC. Components below Eps in magnitude become exactly 0.
Vec3 ViewRotate(const ViewState& view, const Vec3& p);

// 1 when accepted and stored; 0 (nothing changed) when either extent is below Eps. An inverted
// window is accepted and mirrors the drawing.
int SetWindow(ViewState& view, float xmin, float ymin, float xmax, float ymax);

// 1 when accepted: stored and applied to the surface as its user scale (top-left, bottom-right).
// 0 when either extent is zero.
int SetViewport(ViewState& view, Surface& surface, int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// The world window onto the viewport, in double precision, with 0.5 added so that truncation
// lands on the nearest unit. Only q.x and q.y are read.
ScreenPoint WorldToScreen(const ViewState& view, const Vec3& q);

// Keeps both coordinates within 16-bit range: outside it, positive becomes 32767 and anything
// else -32768 (a coordinate that is not a number counts as outside).
void ClampToDevice(float& sx, float& sy);

// Orthographic projection: z negated, rotated into the view, mapped and clamped.
ScreenPoint ProjectPoint(const ViewState& view, const Vec3& p);

// The inverse of WorldToScreen, without the 0.5.
WorldPoint ScreenToWorld(const ViewState& view, int16_t ix, int16_t iy);

// One segment between the projections of two model points, in the surface's current colour.
void DrawLine3D(const ViewState& view, Surface& surface, const Vec3& p1, const Vec3& p2);

// The marker's radius in surface units: 0.7 % of the viewport width.
constexpr float PointMarkerRadius = 70;
// A circle of PointMarkerRadius around the projected point, in the current colour.
void DrawPointMarker(const ViewState& view, Surface& surface, const Vec3& p);

// The elementary rotations, angle in radians.
Vec3 RotateAboutX(const Vec3& p, float angle);
Vec3 RotateAboutY(const Vec3& p, float angle);
Vec3 RotateAboutZ(const Vec3& p, float angle);
// The same by the angle's cosine and sine (as singles), for many points turned alike.
Vec3 RotateAboutX(const Vec3& p, float cosine, float sine);
Vec3 RotateAboutY(const Vec3& p, float cosine, float sine);
Vec3 RotateAboutZ(const Vec3& p, float cosine, float sine);
Vec3 OffsetPoint(const Vec3& p, float dx, float dy, float dz);

// 4x4 matrices indexed [row][column], and 4-vectors, for the Bezier surface evaluation.
using Mat4 = std::array<std::array<float, 4>, 4>;
using Vec4 = std::array<float, 4>;
Mat4 MatMul4(const Mat4& a, const Mat4& b);
Vec4 MatVec4(const Mat4& a, const Vec4& v);

}  // namespace vexlor
