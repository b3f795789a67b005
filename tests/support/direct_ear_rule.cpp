/*
 * Cuts outlines into triangles by a plain ear-clipping loop and makes the outlines to try it on.
 * One loop does the cutting; its two callers differ in the pair of tests they pass in, a fast one
 * and a full one. The second caller also counts the cases where its tests may disagree with the
 * first's. The star and comb builders give irregular and regular input, and the area functions
 * measure outlines and triangles alike.
 */
#include "support/direct_ear_rule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "curves/ear_rule.h"

namespace vexlor::testing {

namespace {

// The rounds of the rule. `blocksAtOnce` is the fast test: when no other vertex passes it, the
// vertex is an ear; otherwise it is one when no other vertex passes `blocks`.
template <class InBox, class Inside>
std::vector<Triangle> ClipEarsBy(std::vector<Vec3> pts, InBox blocksAtOnce, Inside blocks) {
    std::vector<Triangle> out;
    // Each round removes one vertex, so n points give n - 2 triangles, and fewer than three give
    // none.
    while (pts.size() >= 3) {
        const size_t c = pts.size();
        // The value c is one past the last index and stands for "none found".
        size_t ear = c, convex = c;
        double earLength = std::numeric_limits<double>::infinity();
        double convexLength = earLength;
        for (size_t i = 0; i < c; ++i) {
            const size_t p = (i + c - 1) % c, s = (i + 1) % c;
            if (!IsConvexCorner(pts[p], pts[i], pts[s])) continue;
            const double length = DiagonalLength2(pts[p], pts[s]);
            // Noted before the ear test, so a convex corner that turns out to be blocked can still
            // serve as the fallback. The strict comparison keeps the lowest index on a tie.
            if (length < convexLength) convexLength = length, convex = i;
            const EarBox box = BoxOf(pts[p], pts[i], pts[s]);
            bool anyInBox = false;
            for (size_t k = 0; k < c && !anyInBox; ++k)
                if (k != p && k != i && k != s && blocksAtOnce(pts[k], pts[p], pts[i], pts[s], box))
                    anyInBox = true;
            bool isEar = true;
            if (anyInBox)
                for (size_t k = 0; k < c && isEar; ++k)
                    if (k != p && k != i && k != s && blocks(pts[k], pts[p], pts[i], pts[s], box))
                        isEar = false;
            if (isEar && length < earLength) earLength = length, ear = i;
        }
        // Shortest ear first, then shortest convex corner, then vertex 0. Some vertex is thus cut
        // in every round, and the loop ends even on an outline without an ear.
        const size_t i = ear < c ? ear : convex < c ? convex : 0;
        // Must come before the erase, which shifts the indices of the later vertices.
        out.push_back({pts[(i + c - 1) % c], pts[i], pts[(i + 1) % c]});
        pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

}  // namespace

std::vector<Triangle> ClipEarsDirectly(std::vector<Vec3> pts) {
    return ClipEarsBy(
        std::move(pts),
        [](const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s, const EarBox& box) {
            return StopsAtOnce(box, v, p, i, s);
        },
        InsideByCrossings);
}

std::vector<Triangle> ClipEarsByRayCountAlone(std::vector<Vec3> pts, int& degenerate) {
    degenerate = 0;
    return ClipEarsBy(
        std::move(pts),
        [&](const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s, const EarBox& box) {
            if (StrictlyInBox(box, v)) return true;
            // The direct rule would stop at this vertex although it is not strictly inside the
            // box. It is let through here and counted.
            if (StopsAtOnce(box, v, p, i, s)) ++degenerate;
            return false;
        },
        [&](const Vec3& v, const Vec3& p, const Vec3& i, const Vec3& s, const EarBox& box) {
            if (RayCrossingIsDegenerate(v, p, i, s)) ++degenerate;
            return OddRayCrossings(v, p, i, s, box);
        });
}

std::vector<Vec3> RandomStar(unsigned seed, int n) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> turn(0, 6.2831853f), radius(0.3f, 1);
    std::vector<float> angles(static_cast<size_t>(n));
    for (float& a : angles) a = turn(random);
    // Sorting makes the outline go round the origin in one turn; unsorted, its edges would jump
    // back and forth.
    std::sort(angles.begin(), angles.end());
    std::vector<Vec3> star;
    for (float a : angles) {
        const float r = radius(random);
        star.push_back({r * std::cos(a), r * std::sin(a), 0});
    }
    return star;
}

// Runs along the base and then back over the teeth from right to left. Two teeth of depth 3 give
// (0,0) (3,0) (3,4) (2,4) (2,1) (1,1) (1,4) (0,4). The leftmost tooth has no gap after it, hence
// the test for k > 0.
std::vector<Vec3> Comb(int teeth, float depth) {
    std::vector<Vec3> comb = {{0, 0, 0}, {float(2 * teeth - 1), 0, 0}};
    for (int k = teeth - 1; k >= 0; --k) {
        comb.push_back({float(2 * k + 1), depth + 1, 0});
        comb.push_back({float(2 * k), depth + 1, 0});
        if (k > 0) {
            comb.push_back({float(2 * k), 1, 0});
            comb.push_back({float(2 * k - 1), 1, 0});
        }
    }
    return comb;
}

// Sums the cross products of neighbouring points, ignoring z. Counter-clockwise is positive: (0,0)
// (1,0) (0,1) gives 1. Widening to double before multiplying keeps the float products exact.
double TwiceArea(const std::vector<Vec3>& outline) {
    double sum = 0;
    for (size_t k = 0; k < outline.size(); ++k) {
        const Vec3& a = outline[k];
        const Vec3& b = outline[(k + 1) % outline.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return sum;
}

double TwiceArea(const Triangle& t) { return TwiceArea(std::vector<Vec3>(t.begin(), t.end())); }

}  // namespace vexlor::testing
