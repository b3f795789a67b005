#include "curves/triangulate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "curves/ear_rule.h"
#include "curves/keyhole.h"
#include "curves/outline.h"
#include "curves/polygon_commands.h"
#include "support/direct_ear_rule.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::TwiceArea;

std::string Text(const std::vector<Vec3>& outline) {
    const auto text = PolygonFileText(outline);
    return text ? *text : "<too few points>";
}

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

struct OutlineCase {
    const char* name;
    std::vector<Vec3> outline;
    std::string triangles;
};

class DecomposeWorkedExamples : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(DecomposeWorkedExamples, WritesTheTrianglesOfTheRule) {
    EXPECT_TRUE(testing::SameText(GetParam().triangles, Text(GetParam().outline)));
}

const std::string UnitSquare =
    Lines({" 0   0   0   1   0   0   1   1   0 ", " 0   0   0   1   1   0   0   1   0 "});

// The notch of the L is the square (1..2, 1..2); no triangle covers it.
const std::string LShape =
    Lines({" 2   0   0   2   1   0   1   1   0 ", " 0   0   0   2   0   0   1   1   0 ",
           " 0   2   0   0   0   0   1   1   0 ", " 0   2   0   1   1   0   1   2   0 "});

INSTANTIATE_TEST_SUITE_P(
    Outlines, DecomposeWorkedExamples,
    ::testing::Values(
        // Given clockwise: reversed first, then two counter-clockwise triangles.
        OutlineCase{
            "ClockwiseUnitSquare", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, UnitSquare},
        OutlineCase{"ClosingDuplicateDropped",
                    {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}},
                    UnitSquare},
        OutlineCase{
            "LShape", {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}, LShape},
        // The same L clockwise: reversing it puts (2, 0) first, and the first of equal
        // diagonals is another ear. Still no triangle over the notch.
        OutlineCase{
            "LShapeClockwise",
            {{1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}, {0, 2, 0}},
            Lines({" 2   0   0   2   1   0   1   1   0 ", " 0   0   0   2   0   0   1   1   0 ",
                   " 1   1   0   1   2   0   0   2   0 ", " 1   1   0   0   2   0   0   0   0 "})},
        // z is carried along unchanged.
        OutlineCase{"RaisedTriangle",
                    {{0, 0, 1.5f}, {1, 0, 1.5f}, {0, 1, 1.5f}},
                    Lines({" 0   0   1.5   1   0   1.5   0   1   1.5 "})},
        OutlineCase{"TwoPoints", {{0, 0, 0}, {1, 0, 0}}, "<too few points>"},
        OutlineCase{"TriangleClosedByItsFirstPoint",
                    {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
                    "<too few points>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The triangles of a proper cut cover the outline exactly once: their areas, all positive, add
// up to the outline's.
void ExpectExactCover(const std::vector<Vec3>& outline, const std::vector<Triangle>& triangles) {
    ASSERT_EQ(triangles.size(), outline.size() - 2);
    double sum = 0;
    for (const Triangle& t : triangles) {
        EXPECT_GT(TwiceArea(t), 0);
        sum += TwiceArea(t);
    }
    EXPECT_NEAR(sum, std::fabs(TwiceArea(outline)), 1e-4 * std::fabs(TwiceArea(outline)));
}

// Twice the signed area of a, b, v, as the tests compute it for themselves.
double Turn(const Vec3& a, const Vec3& b, const Vec3& v) {
    return (double(b.x) - a.x) * (double(v.y) - a.y) - (double(b.y) - a.y) * (double(v.x) - a.x);
}

// No vertex of the outline lies inside a triangle or on its edges, except the vertices that
// are its corners (a point met twice, as at a keyhole's bridge, is one of its corners too).
::testing::AssertionResult NoTriangleHoldsAVertex(const std::vector<Vec3>& outline,
                                                  const std::vector<Triangle>& triangles) {
    for (size_t t = 0; t < triangles.size(); ++t) {
        const Triangle& tri = triangles[t];
        for (const Vec3& v : outline) {
            bool corner = false;
            for (const Vec3& c : tri) corner = corner || (c.x == v.x && c.y == v.y);
            if (corner) continue;
            const double a = Turn(tri[0], tri[1], v), b = Turn(tri[1], tri[2], v),
                         c = Turn(tri[2], tri[0], v);
            if (a >= 0 && b >= 0 && c >= 0)
                return ::testing::AssertionFailure()
                       << "triangle " << t << " (" << tri[0].x << " " << tri[0].y << ", "
                       << tri[1].x << " " << tri[1].y << ", " << tri[2].x << " " << tri[2].y
                       << ") holds (" << v.x << " " << v.y << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

// The comb of evenly spaced teeth whose tips, notches and gaps share their rows: per tooth
// k of width w, from x = k w: (x + .1w, 1), (x + .45w, 1), (x + .45w, .1), (x + .55w, .1),
// (x + .55w, 1), (x + .9w, 1), (x + .9w, .05), (x + w, .05); between (0, 0) and (1, 0).
std::vector<Vec3> RowComb(int teeth) {
    const double w = 1.0 / teeth;
    std::vector<Vec3> comb = {{0, 0, 0}};
    const double across[] = {.1, .45, .45, .55, .55, .9, .9, 1};
    const float up[] = {1, 1, .1f, .1f, 1, 1, .05f, .05f};
    for (int k = 0; k < teeth; ++k)
        for (int v = 0; v < 8; ++v)
            comb.push_back({static_cast<float>(k * w + across[v] * w), up[v], 0});
    comb.push_back({1, 0, 0});
    return comb;
}

// Segments a-b and c-d cross or touch.
bool Crossing(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    const double d1 = Turn(a, b, c), d2 = Turn(a, b, d), d3 = Turn(c, d, a), d4 = Turn(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    auto on = [](const Vec3& p, const Vec3& q, const Vec3& v) {
        return Turn(p, q, v) == 0 && std::min(p.x, q.x) <= v.x && v.x <= std::max(p.x, q.x) &&
               std::min(p.y, q.y) <= v.y && v.y <= std::max(p.y, q.y);
    };
    return on(a, b, c) || on(a, b, d) || on(c, d, a) || on(c, d, b);
}

// No two edges of the outline meet except neighbours at their shared corner.
bool IsSimple(const std::vector<Vec3>& o) {
    const size_t n = o.size();
    for (size_t e = 0; e < n; ++e) {
        const Vec3 &a = o[e], &b = o[(e + 1) % n], &c = o[(e + 2) % n];
        // No edge turns straight back along the one before.
        const double back =
            (double(a.x) - b.x) * (double(c.x) - b.x) + (double(a.y) - b.y) * (double(c.y) - b.y);
        if (Turn(a, b, c) == 0 && back > 0) return false;
        for (size_t f = e + 2; f < n; ++f) {
            if (e == 0 && f == n - 1) continue;
            if (Crossing(a, b, o[f], o[(f + 1) % n])) return false;
        }
    }
    return true;
}

// A simple outline on whole numbers from 0 to 12: a star around (6, 6) with sorted random
// angles, its points rounded, repeated points dropped; drawn again until it is simple. Many
// points share rows and columns, some lie in line.
std::vector<Vec3> GridOutline(std::mt19937& random, int n) {
    std::uniform_real_distribution<double> turn(0, 6.283185307179586);
    std::uniform_int_distribution<int> radius(2, 6);
    for (;;) {
        std::vector<double> angles(static_cast<size_t>(n));
        for (double& a : angles) a = turn(random);
        std::sort(angles.begin(), angles.end());
        std::vector<Vec3> outline;
        for (double a : angles) {
            const double r = radius(random);
            const Vec3 p{float(std::round(6 + r * std::cos(a))),
                         float(std::round(6 + r * std::sin(a))), 0};
            if (outline.empty() || !(outline.back() == p)) outline.push_back(p);
        }
        while (outline.size() > 1 && outline.back() == outline.front()) outline.pop_back();
        if (outline.size() >= 3 && std::fabs(TwiceArea(outline)) > 0 && IsSimple(outline))
            return outline;
    }
}

TEST(DecomposeOutline, AnOutlineHundredsOfUnitsWideIsCutLikeASmallOne) {
    // No ear of the L scaled by 1000 has a diagonal shorter than 316 units.
    std::vector<Vec3> small = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    std::vector<Vec3> large = small;
    for (Vec3& p : large) p = {p.x * 1000, p.y * 1000, 0};
    const auto cut = DecomposeOutline(large);
    ASSERT_TRUE(cut);
    ExpectExactCover(large, *cut);
    const auto smallCut = DecomposeOutline(small);
    for (size_t k = 0; k < cut->size(); ++k)
        for (size_t v = 0; v < 3; ++v) {
            EXPECT_EQ((*cut)[k][v].x, (*smallCut)[k][v].x * 1000);
            EXPECT_EQ((*cut)[k][v].y, (*smallCut)[k][v].y * 1000);
        }
}

TEST(DecomposeOutline, ASelfIntersectingOutlineStillEndsWithAllItsTriangles) {
    // A bow tie: no cut is proper, but every round clips a vertex.
    const auto cut = DecomposeOutline({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), 2u);
    // Every point on one line: nothing is convex, the first vertex goes each round.
    const auto line = DecomposeOutline({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->size(), 3u);
}

TEST(DecomposeOutline, CombsAndStarsAreCoveredExactlyOnce) {
    for (int teeth : {1, 2, 5, 40}) {
        SCOPED_TRACE(teeth);
        const auto comb = testing::Comb(teeth, 6);
        ExpectExactCover(comb, *DecomposeOutline(comb));
    }
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        const auto star = testing::RandomStar(seed, 50);
        ExpectExactCover(star, *DecomposeOutline(star));
    }
}

TEST(DecomposeOutline, AnInfiniteCoordinateStillGivesEveryTriangleAsTheDirectRuleDoes) {
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Vec3> outline = {{0, 0, 0}, {2, 0, 0}, {inf, 1, 0},
                                       {2, 2, 0}, {1, 3, 0}, {0, 2, 0}};
    const auto prepared = PrepareOutline(outline);
    ASSERT_TRUE(prepared);
    EXPECT_TRUE(testing::SameText(
        TriangleFileText(testing::ClipEarsDirectly(*prepared), TriangleNumbers::Print),
        Text(outline)));
    EXPECT_EQ(DecomposeOutline(outline)->size(), 4u);
}

// Where the ray from a vertex runs through a corner of the candidate triangle, or a vertex lies
// on its edge, the crossing count alone may read a vertex inside the ear as outside: these
// outlines are full of such rows, and each must still be covered exactly once.
TEST(DecomposeOutline, OutlinesWithSharedRowsAreCoveredExactlyOnce) {
    for (int teeth : {5, 250}) {
        SCOPED_TRACE("comb of " + std::to_string(teeth));
        const auto comb = RowComb(teeth);
        const auto cut = DecomposeOutline(comb);
        ASSERT_TRUE(cut);
        ExpectExactCover(comb, *cut);
        EXPECT_TRUE(NoTriangleHoldsAVertex(comb, *cut));
    }
    std::mt19937 random(20270105);
    for (int k = 0; k < 200; ++k) {
        SCOPED_TRACE("grid outline " + std::to_string(k));
        auto outline = GridOutline(random, 4 + k % 37);
        if (k % 2) std::reverse(outline.begin(), outline.end());
        const auto cut = DecomposeOutline(outline);
        ASSERT_TRUE(cut);
        ExpectExactCover(outline, *cut);
        ASSERT_TRUE(NoTriangleHoldsAVertex(outline, *cut));
    }
}

// Perforated's outlines: an outer outline and a hole joined by a bridge whose two ends each
// occur twice. The triangles cover the outer area less the hole's, and none holds a vertex.
TEST(DecomposeOutline, KeyholeOutlinesAreCoveredExactlyOnceAroundTheHole) {
    struct Pair {
        std::string what;
        std::vector<Vec3> outer, hole;
    };
    std::vector<Pair> pairs = {
        {"square in a square",
         {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}},
         {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}}},
        {"triangle in a square, sharing rows",
         {{-.95f, .95f, 0}, {-.55f, .95f, 0}, {-.55f, .55f, 0}, {-.95f, .55f, 0}},
         {{-.85f, .85f, 0}, {-.65f, .85f, 0}, {-.75f, .65f, 0}}},
        {"diamond in a square, corners on the hole's rows",
         {{0, 0, 0}, {6, 0, 0}, {6, 6, 0}, {0, 6, 0}},
         {{3, 1, 0}, {5, 3, 0}, {3, 5, 0}, {1, 3, 0}}},
    };
    std::mt19937 random(1105);
    std::uniform_real_distribution<float> jitter(0, .8f);
    for (int k = 0; k < 60; ++k) {
        // A convex outer outline around the hole keeps the bridge inside it: n points on a
        // circle, one in each n-th of a turn. Every other pair is on a grid.
        const int n = 5 + k % 30;
        Pair pair{"random " + std::to_string(k), {}, {}};
        for (int v = 0; v < n; ++v) {
            const float a = (float(v) + jitter(random)) * 6.2831853f / float(n);
            pair.outer.push_back({4 * std::cos(a), 4 * std::sin(a), 0});
        }
        pair.hole = testing::RandomStar(static_cast<unsigned>(random()), 3 + k % 12);
        for (Vec3& p : pair.hole) p = {p.x + .1f * float(k % 5), p.y, 0};
        if (k % 2)
            for (auto* o : {&pair.outer, &pair.hole})
                for (Vec3& p : *o) p = {std::round(p.x * 8) / 8, std::round(p.y * 8) / 8, 0};
        pairs.push_back(pair);
    }
    int cut = 0;
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.what);
        if (!IsSimple(pair.hole)) continue;  // the grid may fold a small hole
        const auto keyhole = MergeOutlines(pair.outer, pair.hole);
        ASSERT_TRUE(keyhole);
        ASSERT_FALSE(keyhole->bridgeCrossesOuter);
        const auto triangles = DecomposeOutline(keyhole->outline);
        ASSERT_TRUE(triangles);
        ASSERT_EQ(triangles->size(), keyhole->outline.size() - 2);
        double sum = 0;
        for (const Triangle& t : *triangles) {
            EXPECT_GT(TwiceArea(t), 0);
            sum += TwiceArea(t);
        }
        const double expected = std::fabs(TwiceArea(pair.outer)) - std::fabs(TwiceArea(pair.hole));
        EXPECT_NEAR(sum, expected, 1e-4 * expected);
        ASSERT_TRUE(NoTriangleHoldsAVertex(keyhole->outline, *triangles));
        ++cut;
    }
    EXPECT_GE(cut, 50);
}

// Wherever no test meets a corner's row or an edge, the ray count alone decides, as it always
// has: the triangles are exactly those it gives.
TEST(DecomposeOutline, WithoutADegenerateTestTheRayCountAloneDecides) {
    std::mt19937 random(1224);
    int compared = 0;
    auto compare = [&](const std::vector<Vec3>& outline, const std::string& what) {
        const auto prepared = PrepareOutline(outline);
        ASSERT_TRUE(prepared) << what;
        int degenerate = 0;
        const auto alone = testing::ClipEarsByRayCountAlone(*prepared, degenerate);
        if (degenerate > 0) return;
        ASSERT_TRUE(
            testing::SameText(TriangleFileText(alone, TriangleNumbers::Print), Text(outline)))
            << what;
        ++compared;
    };
    for (int k = 0; k < 200; ++k) {
        const int n = 3 + static_cast<int>(random() % 120);
        std::vector<Vec3> star = testing::RandomStar(static_cast<unsigned>(random()), n);
        if (k % 3 == 1) std::reverse(star.begin(), star.end());
        std::rotate(star.begin(),
                    star.begin() + static_cast<std::ptrdiff_t>(random() % star.size()), star.end());
        compare(star, "star " + std::to_string(k));
        // On a grid most of them meet rows; the others must still come out alike.
        for (Vec3& p : star) p = {std::round(p.x * 8) / 8, std::round(p.y * 8) / 8, 0};
        compare(star, "star on a grid " + std::to_string(k));
    }
    for (int k = 0; k < 30; ++k) {
        const auto outer = testing::RandomStar(static_cast<unsigned>(random()), 3 + k * 3);
        auto hole = testing::RandomStar(static_cast<unsigned>(random()), 3 + k % 10);
        for (Vec3& p : hole) p = {p.x * 0.25f + 0.02f * float(k % 3), p.y * 0.25f, 0};
        compare(MergeOutlines(outer, hole)->outline, "keyhole " + std::to_string(k));
    }
    EXPECT_GE(compared, 200);
}

// The incremental search must give exactly the triangles of the direct rule, also where the
// rule meets equal coordinates (grid points) and ties of diagonal length.
TEST(DecomposeOutline, WritesTheSameFileAsTheDirectRule) {
    std::mt19937 random(20261220);
    int compared = 0;
    auto compare = [&](std::vector<Vec3> outline, const std::string& what) {
        const auto prepared = PrepareOutline(outline);
        ASSERT_TRUE(prepared) << what;
        const std::string direct =
            TriangleFileText(testing::ClipEarsDirectly(*prepared), TriangleNumbers::Print);
        ASSERT_TRUE(testing::SameText(direct, Text(outline))) << what;
        ++compared;
    };
    for (int k = 0; k < 300; ++k) {
        const int n = 3 + static_cast<int>(random() % 198);
        std::vector<Vec3> star = testing::RandomStar(static_cast<unsigned>(random()), n);
        // Some clockwise, some starting at another point, some snapped to a coarse grid so that
        // coordinates repeat.
        if (k % 3 == 1) std::reverse(star.begin(), star.end());
        std::rotate(star.begin(),
                    star.begin() + static_cast<std::ptrdiff_t>(random() % star.size()), star.end());
        if (k % 4 == 2)
            for (Vec3& p : star) p = {std::round(p.x * 8) / 8, std::round(p.y * 8) / 8, 0};
        compare(star, "star " + std::to_string(k));
    }
    for (int teeth = 1; teeth <= 30; ++teeth)
        compare(testing::Comb(teeth, float(teeth % 7 + 1)), "comb " + std::to_string(teeth));
    for (int teeth = 1; teeth <= 12; ++teeth)
        compare(RowComb(teeth), "row comb " + std::to_string(teeth));
    std::mt19937 grid(99);
    for (int k = 0; k < 40; ++k)
        compare(GridOutline(grid, 4 + k), "grid outline " + std::to_string(k));
    // Keyholes: every bridge point occurs twice.
    for (int k = 0; k < 30; ++k) {
        const auto outer = testing::RandomStar(static_cast<unsigned>(random()), 3 + k * 3);
        auto hole = testing::RandomStar(static_cast<unsigned>(random()), 3 + k % 10);
        for (Vec3& p : hole) p = {p.x * 0.25f + 0.02f * float(k % 3), p.y * 0.25f, 0};
        const auto keyhole = MergeOutlines(outer, hole);
        ASSERT_TRUE(keyhole);
        compare(keyhole->outline, "keyhole " + std::to_string(k));
    }
    // Tangled outlines of random points, often without any ear: the fallback clips the same
    // vertices in both forms.
    std::uniform_int_distribution<int> coordinate(0, 6);
    for (int k = 0; k < 100; ++k) {
        std::vector<Vec3> tangle(static_cast<size_t>(3 + k % 40));
        for (Vec3& p : tangle) p = {float(coordinate(random)), float(coordinate(random)), 0};
        if (!PrepareOutline(tangle)) continue;
        compare(tangle, "tangle " + std::to_string(k));
    }
    EXPECT_GE(compared, 450);
}

}  // namespace
}  // namespace vexlor
