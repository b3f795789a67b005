#include "curves/ear_rule.h"

#include <algorithm>
#include <cmath>

#include "curves/outline.h"

namespace vexlor {

std::optional<std::vector<Vec3>> PrepareOutline(std::vector<Vec3> outline) {
    if (outline.size() >= 2 && std::fabs(double(outline.front().x) - outline.back().x) < Eps &&
        std::fabs(double(outline.front().y) - outline.back().y) < Eps)
        outline.pop_back();
    if (outline.size() < 3) return std::nullopt;
    // The order matters: the orientation test looks out from the first point, which must be the
    // lowest by then. When the outline is reversed, that lowest point ends up last.
    OrderOutline(outline);
    if (!OutlineIsCounterClockwise(outline)) ReverseOutline(outline);
    return outline;
}

double EarArea(const Vec3& p, const Vec3& i, const Vec3& s) {
    const double px = p.x, py = p.y, ix = i.x, iy = i.y, sx = s.x, sy = s.y;
    // For (0,0), (1,0), (1,1) only sy * ix is non-zero, giving 1, twice the area of 0.5; the
    // opposite order gives -1.
    return px * iy + py * sx + sy * ix - py * ix - iy * sx - px * sy;
}

EarBox BoxOf(const Vec3& p, const Vec3& i, const Vec3& s) {
    return {std::min({p.x, i.x, s.x}), std::max({p.x, i.x, s.x}), std::min({p.y, i.y, s.y}),
            std::max({p.y, i.y, s.y})};
}

double Orientation(const Vec3& a, const Vec3& b, const Vec3& v) {
    return (double(b.x) - a.x) * (double(v.y) - a.y) - (double(b.y) - a.y) * (double(v.x) - a.x);
}

namespace {

bool AtCorner(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s) {
    for (const Vec3* c : {&p, &i, &s})
        if (v.x == c->x && v.y == c->y) return true;
    return false;
}

bool OnSegment(const Vec3& v, const Vec3& a, const Vec3& b) {
    return std::min(a.x, b.x) <= v.x && v.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= v.y &&
           v.y <= std::max(a.y, b.y) && Orientation(a, b, v) == 0;
}

// v lies on a-b where a-b is level or upright, as an edge along a side of the box is.
bool AlongASide(const Vec3& v, const Vec3& a, const Vec3& b) {
    if (a.y == v.y && b.y == v.y) return std::min(a.x, b.x) <= v.x && v.x <= std::max(a.x, b.x);
    if (a.x == v.x && b.x == v.x) return std::min(a.y, b.y) <= v.y && v.y <= std::max(a.y, b.y);
    return false;
}

// The ray from v runs through a corner: one at v's height and not to its left.
bool RayMeetsACorner(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s) {
    return (p.y == v.y && p.x >= v.x) || (i.y == v.y && i.x >= v.x) || (s.y == v.y && s.x >= v.x);
}

// An edge counts when one end lies strictly above v's height and the other on or below it, and
// it passes to v's right. v lies on none of the edges.
bool CrossesToTheRight(const Vec3& v, const Vec3& a, const Vec3& b) {
    const bool aAbove = a.y > v.y, bAbove = b.y > v.y;
    if (aAbove == bAbove) return false;
    // Going up, the edge passes to the right of the points on its left.
    const double side = Orientation(a, b, v);
    return bAbove ? side > 0 : side < 0;
}

}  // namespace

bool OnTriangleBoundary(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s) {
    return !AtCorner(v, p, i, s) &&
           (OnSegment(v, p, i) || OnSegment(v, i, s) || OnSegment(v, s, p));
}

bool OnAnEdgeAlongASide(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s) {
    return (AlongASide(v, p, i) || AlongASide(v, i, s) || AlongASide(v, s, p)) &&
           !AtCorner(v, p, i, s);
}

bool OddRayCrossings(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s,
                     const EarBox& box) {
    const Vec3 far{box.maxX + 1000.0f, v.y, v.z};
    int crossings = 0;
    if (SegmentIntersection(v, far, p, i)) ++crossings;
    if (SegmentIntersection(v, far, i, s)) ++crossings;
    if (SegmentIntersection(v, far, s, p)) ++crossings;
    return crossings % 2 == 1;
}

bool RayCrossingIsDegenerate(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s) {
    return RayMeetsACorner(v, p, i, s) || OnTriangleBoundary(v, p, i, s);
}

bool InsideByCrossings(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s,
                       const EarBox& box) {
    const bool meetsACorner = RayMeetsACorner(v, p, i, s);
    // Off the box v lies on no edge, and a ray through a corner could only tell it outside.
    if (!InClosedBox(box, v)) return !meetsACorner && OddRayCrossings(v, p, i, s, box);
    if (AtCorner(v, p, i, s)) return false;
    if (OnTriangleBoundary(v, p, i, s)) return true;
    if (!meetsACorner) return OddRayCrossings(v, p, i, s, box);
    const int crossings = int(CrossesToTheRight(v, p, i)) + int(CrossesToTheRight(v, i, s)) +
                          int(CrossesToTheRight(v, s, p));
    return crossings % 2 == 1;
}

// The margin grows with the coordinates, as float rounding does: a largest absolute value of 999
// gives 0.001.
double CrossingMargin(const EarBox& box) {
    return 1e-6 * (1 + std::max({std::fabs(box.minX), std::fabs(box.maxX), std::fabs(box.minY),
                                 std::fabs(box.maxY)}));
}

double DiagonalLength2(const Vec3& p, const Vec3& s) {
    const double dx = double(s.x) - p.x, dy = double(s.y) - p.y;
    return dx * dx + dy * dy;
}

}  // namespace vexlor
