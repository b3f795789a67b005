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
