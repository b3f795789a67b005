/*
 * Gives outlines a known first point and direction, and intersects segments. Orientation is read
 * from a single corner, so OrderOutline has to run first: seen from the lowest point, both
 * neighbours lie in the upper half plane, apart from Eps, and their pseudo-angles compare without
 * wrapping past zero.
 */
#include "curves/outline.h"

#include <algorithm>
#include <cmath>

namespace vexlor {

void OrderOutline(std::vector<Vec3>& outline) {
    double chosenX = 1e9, chosenY = 1e9;
    size_t chosen = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const double x = outline[i].x, y = outline[i].y;
        // A point even slightly higher than the chosen one is passed over, so the Eps tie below
        // concerns only points at the same height or just under it.
        if (y > chosenY) continue;
        if (chosenY - y >= Eps || (std::fabs(y - chosenY) < Eps && x <= chosenX)) {
            chosenX = x;
            chosenY = y;
            chosen = i;
        }
    }
    std::rotate(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(chosen),
                outline.end());
}

namespace {
// tan(phi / 2) for r = tan(phi).
double HalfTangent(double r) {
    // The formula divides by r, so values near zero return 0, which is also its limit. For r = 1
    // it gives about 0.414.
    if (std::fabs(r) <= Eps) return 0;
    return (std::sqrt(1 + r * r) - 1) / r;
}
}  // namespace

double PseudoAngle(double dx, double dy) {
    // The diagonals (1,1), (-1,1), (-1,-1) and (1,-1) give about 0.414, 1.414, 2.414 and 3.414. A
    // zero direction gives 1. The last return is reached only with dy below zero, so its division
    // is defined.
    if (dx >= 0 && dy >= 0) return dx <= Eps ? 1 : HalfTangent(dy / dx);
    if (dx < 0 && dy >= 0) return dy <= Eps ? 2 : 1 + HalfTangent(-dx / dy);
    if (dx < 0) return 2 + HalfTangent(dy / dx);
    return 3 + HalfTangent(-dx / dy);
}

bool IsCounterClockwise(const Vec3& p0, const Vec3& p1, const Vec3& pLast) {
    const double toFirst = PseudoAngle(double(p1.x) - p0.x, double(p1.y) - p0.y);
    const double toLast = PseudoAngle(double(pLast.x) - p0.x, double(pLast.y) - p0.y);
    return toFirst < toLast;
}

bool OutlineIsCounterClockwise(const std::vector<Vec3>& outline) {
    if (outline.size() < 2) return false;
    return IsCounterClockwise(outline[0], outline[1], outline.back());
}

void ReverseOutline(std::vector<Vec3>& outline) {
    if (outline.size() >= 3) std::reverse(outline.begin(), outline.end());
}

std::optional<Point2> SegmentIntersection(const Vec3& a, const Vec3& b, const Vec3& c,
                                          const Vec3& d) {
    const double d1x = double(b.x) - a.x, d1y = double(b.y) - a.y;
    const double d2x = double(d.x) - c.x, d2y = double(d.y) - c.y;
    const double ex = double(a.x) - c.x, ey = double(a.y) - c.y;
    const double det = d1x * d2y - d1y * d2x;
    // det also scales with both lengths, so very short segments can count as parallel whatever
    // their angle.
    if (std::fabs(det) <= Eps) return std::nullopt;
    // u is the position along c-d and w the one along a-b. For (0,0)-(2,0) and (1,-1)-(1,1), det
    // is 4, both are 0.5 and the result is (1,0).
    const double u = (d1x * ey - d1y * ex) / det;
    const double w = (d2x * ey - d2y * ex) / det;
    if (u < 0 || u > 1 || w < 0 || w > 1) return std::nullopt;
    return Point2{c.x + u * d2x, c.y + u * d2y};
}

}  // namespace vexlor
