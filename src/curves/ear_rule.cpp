/*
 * Supplies the geometry for cutting an outline into triangles one corner at a time. PrepareOutline
 * makes the outline counter-clockwise, which the corner test depends on, because EarArea is
 * positive only for a left turn. For a corner p, i, s the box limits which vertices matter, and
 * ray crossings decide whether one lies inside.
 */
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

bool InsideByCrossings(const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s,
                       const EarBox& box) {
    const Vec3 far{box.maxX + 1000.0f, v.y, v.z};
    int crossings = 0;
    if (SegmentIntersection(v, far, p, i)) ++crossings;
    if (SegmentIntersection(v, far, i, s)) ++crossings;
    if (SegmentIntersection(v, far, s, p)) ++crossings;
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
