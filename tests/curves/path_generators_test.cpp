#include "curves/path_generators.h"

#include <gtest/gtest.h>

#include "support/vec3_printer.h"

namespace vexlor {
namespace {

TEST(LinearPathPoints, BothEndsAreThePlacedPointsThemselves) {
    // With these ends the step form P0 + (P1 - P0) k / n lands one unit off P1 at k = n.
    const Vec3 p0{.1f, 0, -.1f};
    const Vec3 p1{24.0f / 7.0f, 1.0f / 3.0f, 48.0f / 7.0f};
    const std::vector<Vec3> points = LinearPathPoints(p0, p1, 10);
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front(), p0);
    EXPECT_EQ(points.back(), p1);
    // The inner points are evenly spaced along the segment.
    for (size_t k = 1; k < 10; ++k) {
        const float u = static_cast<float>(k) / 10;
        EXPECT_NEAR(points[k].x, p0.x + u * (p1.x - p0.x), 1e-5) << k;
        EXPECT_NEAR(points[k].y, p0.y + u * (p1.y - p0.y), 1e-5) << k;
        EXPECT_NEAR(points[k].z, p0.z + u * (p1.z - p0.z), 1e-5) << k;
    }
}

TEST(PathPoints, HowManyPointsEachGeneratorGives) {
    EXPECT_EQ(LinearPathPoints({0, 0, 0}, {1, 1, 1}, 1).size(), 2u);
    EXPECT_EQ(CircularPathPoints(2, 180, 2).size(), 2u);
    EXPECT_EQ(ParabolicPathPoints(.5f, 2, 7).size(), 8u);
    // The helix has two more steps than its count: n + 3 points.
    EXPECT_EQ(HelixPathPoints(1, 3, 1).size(), 4u);
    // The largest count a prompt gives: its two extra steps do not wrap round.
    EXPECT_EQ(HelixPathPoints(1, 1, 32767).size(), 32770u);
}

TEST(HelixPathPoints, TurnsOncePerUnitOfHeight) {
    // Three units high in nine steps: every third point is back on the +x axis.
    const std::vector<Vec3> points = HelixPathPoints(2, 3, 7);
    ASSERT_EQ(points.size(), 10u);
    for (size_t k = 0; k < points.size(); k += 3) {
        EXPECT_NEAR(points[k].x, 2, 1e-5) << k;
        EXPECT_NEAR(points[k].y, 0, 1e-5) << k;
        EXPECT_FLOAT_EQ(points[k].z, static_cast<float>(k) / 3) << k;
    }
}

TEST(FacingView, OnlyTheAxisViewsThatLookAlongXOrYTurnThePoint) {
    struct Case {
        ViewMode view;
        Vec3 expected;
    };
    const Case cases[] = {
        {ViewMode::YX, {1, 2, 3}},  {ViewMode::YZ, {3, 2, 1}},    {ViewMode::ZX, {1, 3, 2}},
        {ViewMode::Iso, {1, 2, 3}}, {ViewMode::Other, {1, 2, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacingView({1, 2, 3}, c.view), c.expected) << static_cast<int>(c.view);
}

}  // namespace
}  // namespace vexlor
