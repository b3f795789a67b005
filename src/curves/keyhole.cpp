/*
 * Turns an outline and its hole into one run of points. Both are first given opposite directions;
 * then the shortest admissible segment from one of the hole's four extreme points to an outer
 * point becomes the bridge. The result crosses the bridge, goes around the hole, returns and goes
 * around the outer outline. Meeting the hole's box rules a candidate out, while meeting the outer
 * outline is only reported.
 */
#include "curves/keyhole.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "curves/outline.h"

namespace vexlor {

namespace {

void DropExactClosingDuplicate(std::vector<Vec3>& outline) {
    if (outline.size() >= 2 && outline.front().x == outline.back().x &&
        outline.front().y == outline.back().y && outline.front().z == outline.back().z)
        outline.pop_back();
}

bool Near(double x, double y, const Vec3& v) {
    return std::fabs(x - v.x) < Eps && std::fabs(y - v.y) < Eps;
}

struct Box {
    float minX, maxX, minY, maxY;
    // A point on the border is not outside, so the bridge search passes over outer points that
    // touch the box.
    bool Outside(const Vec3& p) const {
        return p.x < minX || p.x > maxX || p.y < minY || p.y > maxY;
    }
};

// Whether v-o meets a side of the box anywhere but at v itself: bottom, right, top, left.
bool CrossesBox(const Box& b, const Vec3& v, const Vec3& o) {
    const std::array<Vec3, 4> corners = {Vec3{b.minX, b.minY, 0}, Vec3{b.maxX, b.minY, 0},
                                         Vec3{b.maxX, b.maxY, 0}, Vec3{b.minX, b.maxY, 0}};
    for (size_t k = 0; k < 4; ++k) {
        // An extreme point lies on a side of the box, so the segment usually meets the box at v
        // itself; without the Near test such hits would reject usable bridges.
        const auto hit = SegmentIntersection(v, o, corners[k], corners[(k + 1) % 4]);
        if (hit && !Near(hit->x, hit->y, v)) return true;
    }
    return false;
}

// Whether v-o meets an edge of the outer outline anywhere but at o.
bool CrossesOuter(const std::vector<Vec3>& outer, const Vec3& v, const Vec3& o) {
    for (size_t k = 0; k < outer.size(); ++k) {
        // The outer edges that share o touch the bridge there by construction, so a hit near o is
        // no crossing.
        const auto hit = SegmentIntersection(v, o, outer[k], outer[(k + 1) % outer.size()]);
        if (hit && !Near(hit->x, hit->y, o)) return true;
    }
    return false;
}

}  // namespace

std::optional<Keyhole> MergeOutlines(std::vector<Vec3> outer, std::vector<Vec3> inner) {
    DropExactClosingDuplicate(outer);
    DropExactClosingDuplicate(inner);
    if (outer.size() < 3 || inner.size() < 3) return std::nullopt;
    OrderOutline(outer);
    if (!OutlineIsCounterClockwise(outer)) ReverseOutline(outer);
    OrderOutline(inner);
    if (OutlineIsCounterClockwise(inner)) ReverseOutline(inner);
    // The hole is closed explicitly, and nI counts the repeated point: a square hole has nI = 5.
    if (inner.back().x != inner.front().x || inner.back().y != inner.front().y)
        inner.push_back(inner.front());
    const size_t nI = inner.size(), nO = outer.size();

    Box box{inner[0].x, inner[0].x, inner[0].y, inner[0].y};
    std::array<size_t, 4> extreme{};  // min x, max x, min y, max y
    // Strict comparisons let the first of equal extremes win, and the closing point, equal to
    // index 0 in x and y, never becomes one.
    for (size_t k = 1; k < nI; ++k) {
        const Vec3& p = inner[k];
        if (p.x < box.minX) box.minX = p.x, extreme[0] = k;
        if (p.x > box.maxX) box.maxX = p.x, extreme[1] = k;
        if (p.y < box.minY) box.minY = p.y, extreme[2] = k;
        if (p.y > box.maxY) box.maxY = p.y, extreme[3] = k;
    }

    // These values stand when no pair passes the tests below; the bridge then runs from the hole's
    // leftmost point to outer point 0.
    size_t v = extreme[0], o = 0;
    double best = -1;
    for (size_t candidate : extreme)
        for (size_t k = 0; k < nO; ++k) {
            const Vec3& V = inner[candidate];
            const Vec3& O = outer[k];
            if (!box.Outside(O) || CrossesBox(box, V, O)) continue;
            const double dx = double(O.x) - V.x, dy = double(O.y) - V.y;
            const double length2 = dx * dx + dy * dy;
            // A negative best means nothing has been found yet. On equal lengths the earlier pair
            // stays, so the order of the extremes decides ties.
            if (best < 0 || length2 < best) {
                best = length2;
                v = candidate;
                o = k;
            }
        }

    Keyhole result;
    result.outline.reserve(nO + nI + 1);
    // With nI = 5 and v = 2 the hole is visited as 2, 3, 4, 1, 2, which ends where the bridge
    // arrived.
    result.outline.push_back(outer[o]);
    // Past the last index the hole continues at index 1: index 0 repeats the last point.
    for (size_t k = 0, j = v; k < nI; ++k, j = j + 1 < nI ? j + 1 : 1)
        result.outline.push_back(inner[j]);
    // Starts with outer[o] again, which forms the way back over the bridge; the last point is the
    // one before o, and the outline closes implicitly.
    for (size_t k = 0; k < nO; ++k) result.outline.push_back(outer[(o + k) % nO]);
    result.bridgeCrossesOuter = CrossesOuter(outer, inner[v], outer[o]);
    return result;
}

}  // namespace vexlor
