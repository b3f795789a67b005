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

inline bool InClosedBox(const EarBox& b, const Vec3& v) {
    return b.minX <= v.x && v.x <= b.maxX && b.minY <= v.y && v.y <= b.maxY;
}

// Twice the signed area of a, b, v: positive when v lies to the left of a->b. Exact for float
// coordinates of like magnitude, so it tells reliably whether v lies on the line a-b.
double Orientation(const Vec3& a, const Vec3& b, const Vec3& v);

// v lies on an edge of the triangle p, i, s (in x and y) and at none of its corners.
bool OnTriangleBoundary(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s);

// v, on a side of the triangle's box, lies on an edge that runs along that side (level or
// upright) and at none of the corners: on the box's sides the other edges meet only corners.
bool OnAnEdgeAlongASide(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s);

// The fast test: v lies strictly inside the triangle's box, or on one of the triangle's edges at
// none of its corners. Without such a vertex the ear needs no further test.
inline bool StopsAtOnce(const EarBox& box, const Vec3& v, const Vec3& p, const Vec3& i,
                        const Vec3& s) {
    if (!InClosedBox(box, v)) return false;
    return StrictlyInBox(box, v) || OnAnEdgeAlongASide(v, p, i, s);
}

// The ray from v to (max x of the triangle + 1000, v.y) crosses the triangle's three edges an
// odd number of times (SegmentIntersection, ends included).
bool OddRayCrossings(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s, const EarBox& box);

// The ray count cannot be trusted for v when its ray runs through a corner of the triangle (a
// corner at v's height and not to its left, v itself at a corner included: the two edges that
// meet there are both counted) or when v lies on an edge.
bool RayCrossingIsDegenerate(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s);

// Whether another vertex v stops the ear p, i, s. Where the ray count can be trusted it decides.
// Elsewhere a vertex on an edge stops the ear, and one at a corner (the same point met twice, as
// at the bridge of a keyhole) or outside the box does not; otherwise an edge counts as crossed
// when one of its ends lies strictly above v's height and the other on or below it, and it
// passes to v's right.
bool InsideByCrossings(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s,
                       const EarBox& box);

// A vertex stops an ear only when it lies within this margin of the triangle's box, or to its
// left within the margin of a corner's height but not exactly at it (the rounding of the ray
// count near a corner, or an edge the parallel test skips); anywhere else the ray crosses the
// edges 0 or 2 times. The margin is far wider than the rounding of the intersection arithmetic
// and than the rows that the parallel test skips (|det| <= Eps with a ray at least 1000 long),
// so a search may pass over every other vertex.
double CrossingMargin(const EarBox& box);

// Squared 2-D length of the closing diagonal p-s.
double DiagonalLength2(const Vec3& p, const Vec3& s);

}  // namespace vexlor
