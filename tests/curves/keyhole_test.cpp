#include "curves/keyhole.h"

#include <gtest/gtest.h>

#include "curves/curve_test_support.h"
#include "files/data_files.h"
#include "support/direct_ear_rule.h"

namespace vexlor {
namespace {

using testing::CrLfLines;

const std::vector<Vec3> OuterSquare = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}};
const std::vector<Vec3> InnerSquare = {{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};

// The bridge from the hole's top left corner to the outer corner (0, 4), the hole clockwise
// and back to its corner, then the outer square counter-clockwise from (0, 4).
const std::string SquareKeyhole = CrLfLines({
    " 0   4   0  ",
    " 1   3   0  ",
    " 3   3   0  ",
    " 3   1   0  ",
    " 1   1   0  ",
    " 1   3   0  ",
    " 0   4   0  ",
    " 0   0   0  ",
    " 4   0   0  ",
    " 4   4   0  ",
});

TEST(MergeOutlines, ASquareHoleInASquareGivesNOPlusNIPlusOnePoints) {
    const auto keyhole = MergeOutlines(OuterSquare, InnerSquare);
    ASSERT_TRUE(keyhole);
    EXPECT_EQ(keyhole->outline.size(), 4u + 5u + 1u);
    EXPECT_TRUE(testing::SameText(
        SquareKeyhole, PointFileText(keyhole->outline, PointLayout::BlankSeparatedTrailingBlank)));
    EXPECT_FALSE(keyhole->bridgeCrossesOuter);
}

TEST(MergeOutlines, ClosingDuplicatesAreDropped) {
    std::vector<Vec3> outer = OuterSquare, inner = InnerSquare;
    outer.push_back(outer.front());
    inner.push_back(inner.front());
    const auto keyhole = MergeOutlines(outer, inner);
    ASSERT_TRUE(keyhole);
    EXPECT_TRUE(testing::SameText(
        SquareKeyhole, PointFileText(keyhole->outline, PointLayout::BlankSeparatedTrailingBlank)));
}

TEST(MergeOutlines, TheOuterRunsCounterClockwiseAndTheHoleClockwiseWhateverTheInput) {
    // Given the other way round: outer clockwise, hole counter-clockwise.
    const std::vector<Vec3> outer(OuterSquare.rbegin(), OuterSquare.rend());
    const std::vector<Vec3> inner = {{3, 3, 0}, {1, 3, 0}, {1, 1, 0}, {3, 1, 0}};
    const auto keyhole = MergeOutlines(outer, inner);
    ASSERT_TRUE(keyhole);
    const auto& k = keyhole->outline;
    ASSERT_EQ(k.size(), 10u);
    // After the bridge point: the hole's five points, from the bridge corner back to it.
    const std::vector<Vec3> hole(k.begin() + 1, k.begin() + 6);
    const std::vector<Vec3> rim(k.begin() + 6, k.end());
    EXPECT_EQ(hole.front().x, hole.back().x);
    EXPECT_EQ(hole.front().y, hole.back().y);
    EXPECT_EQ(testing::TwiceArea(hole), -8);
    EXPECT_EQ(testing::TwiceArea(rim), 32);
    EXPECT_EQ(k[0].x, k[6].x);
    EXPECT_EQ(k[0].y, k[6].y);
}

TEST(MergeOutlines, TooFewPointsGiveNothing) {
    EXPECT_FALSE(MergeOutlines(OuterSquare, {{1, 1, 0}, {2, 1, 0}, {1, 1, 0}}));
    EXPECT_FALSE(MergeOutlines({{0, 0, 0}, {1, 0, 0}}, InnerSquare));
}

TEST(MergeOutlines, ABridgeThroughAWallOfTheOutlineIsFlagged) {
    // A thin cut runs in from the right at height 5.8 to 6; the hole sits just above it, and
    // the nearest outer point, (3.5, 5.8), lies on the cut's far side.
    const std::vector<Vec3> outer = {{0, 0, 0},    {10, 0, 0},      {10, 10, 0},
                                     {0, 10, 0},   {0, 6, 0},       {9, 6, 0},
                                     {9, 5.8f, 0}, {3.5f, 5.8f, 0}, {0, 5.8f, 0}};
    const std::vector<Vec3> inner = {{3, 6.2f, 0}, {4, 6.2f, 0}, {4, 7, 0}, {3, 7, 0}};
    const auto keyhole = MergeOutlines(outer, inner);
    ASSERT_TRUE(keyhole);
    EXPECT_TRUE(keyhole->bridgeCrossesOuter);
    EXPECT_EQ(keyhole->outline[0].x, 3.5f);
    EXPECT_EQ(keyhole->outline[0].y, 5.8f);
}

TEST(MergeOutlines, WithoutACandidateTheMinXVertexMeetsOuterPointZero) {
    // A hole larger than its outline: every outer point lies inside the hole's box.
    const std::vector<Vec3> outer = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const std::vector<Vec3> inner = {{-1, -1, 0}, {2, -1, 0}, {2, 2, 0}, {-1, 2, 0}};
    const auto keyhole = MergeOutlines(outer, inner);
    ASSERT_TRUE(keyhole);
    EXPECT_EQ(keyhole->outline[0].x, 0);
    EXPECT_EQ(keyhole->outline[0].y, 0);
    EXPECT_EQ(keyhole->outline[1].x, -1);
}

}  // namespace
}  // namespace vexlor
