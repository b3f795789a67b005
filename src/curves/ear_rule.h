#pragma once
// The pieces of the ear rule that cuts an outline into triangles: which vertex is convex, when
// another vertex lies in a candidate ear, and how long its closing diagonal is. The
// triangulator and the direct form of the rule kept in the tests both build on these, so the
// two can only differ in how they search.

#include <optional>
#include <vector>

#include "core/vec3.h"

namespace vexlor {

// The outline as the triangulator works on it: a closing duplicate (equal within Eps in x and
// y) dropped, then OrderOutline, then counter-clockwise. Nothing when fewer than three points
// remain.
std::optional<std::vector<Vec3>> PrepareOutline(std::vector<Vec3> outline);

// Twice the signed area of p, i, s; above Eps the vertex i is convex.
double EarArea(const Vec3& p, const Vec3& i, const Vec3& s);
inline bool IsConvexCorner(const Vec3& p, const Vec3& i, const Vec3& s) {
    return EarArea(p, i, s) > Eps;
}

struct EarBox {
    float minX, maxX, minY, maxY;
};
EarBox BoxOf(const Vec3& p, const Vec3& i, const Vec3& s);
inline bool StrictlyInBox(const EarBox& b, const Vec3& v) {
    return b.minX < v.x && v.x < b.maxX && b.minY < v.y && v.y < b.maxY;
}

// The ray from v to (max x of the triangle + 1000, v.y) crosses the triangle's three edges an
// odd number of times (SegmentIntersection, ends included).
bool InsideByCrossings(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s,
                       const EarBox& box);

// A vertex gives an odd count only when it lies within this margin of the triangle's box, or to
// its left within the margin of a corner's height (the ray then runs through a corner, or along
// an edge the parallel test skips); anywhere else the ray crosses the edges 0 or 2 times. The
// margin is far wider than the rounding of the intersection arithmetic and than the rows that
// the parallel test skips (|det| <= Eps with a ray at least 1000 long), so a search may pass
// over every other vertex.
double CrossingMargin(const EarBox& box);

// Squared 2-D length of the closing diagonal p-s.
double DiagonalLength2(const Vec3& p, const Vec3& s);

}  // namespace vexlor
