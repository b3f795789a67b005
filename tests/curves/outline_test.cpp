/*
 * Checks the plane geometry used on outlines: choosing the starting point, measuring direction,
 * telling and reversing the winding, and intersecting two segments. The tests call the functions
 * directly on small point lists, with no program state. Ordering and reversing change the list in
 * place, so the tests compare with the original or with known corners. Several cases sit just
 * inside or outside a tolerance and have to move with it if it changes.
 */
#include "curves/outline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexlor {
namespace {

TEST(OrderOutline, TheLowestThenLeftmostThenLaterPointComesFirst) {
    struct Case {
        const char* name;
        std::vector<Vec3> outline;
        Vec3 first;
    };
    // A height difference of 0.000001 counts as level, while 0.00002 does not. In the first of
    // these two cases the left point stays in front although it is slightly higher.
    const Case cases[] = {
        {"lowest", {{0, 5, 0}, {3, 1, 0}, {2, 4, 0}}, {3, 1, 0}},
        {"leftmost of equal heights", {{2, 0, 0}, {1, 0, 0}, {3, 5, 0}}, {1, 0, 0}},
        {"later of equal points", {{2, 0, 1}, {1, 0, 2}, {1, 0, 3}, {3, 5, 4}}, {1, 0, 3}},
        // Within Eps of the same height counts as level, so the left one stays.
        {"level within Eps", {{1, 0.000001f, 0}, {1.5f, 0, 0}, {2, 3, 0}}, {1, 0.000001f, 0}},
        {"lower by Eps wins over left", {{0, 0.00002f, 0}, {5, 0, 0}, {2, 3, 0}}, {5, 0, 0}},
    };
    for (const Case& c : cases) {
        std::vector<Vec3> outline = c.outline;
        OrderOutline(outline);
        ASSERT_EQ(outline.size(), c.outline.size()) << c.name;
        EXPECT_EQ(outline[0].x, c.first.x) << c.name;
        EXPECT_EQ(outline[0].y, c.first.y) << c.name;
        EXPECT_EQ(outline[0].z, c.first.z) << c.name;
        // A rotation: the cyclic order is kept.
        const auto at = std::find_if(c.outline.begin(), c.outline.end(), [&](const Vec3& p) {
            return p.x == outline[0].x && p.y == outline[0].y && p.z == outline[0].z;
        });
        // For the equal points the shift is 2, so z must read 3, 4, 1, 2. Merely swapping the
        // chosen point to the front would give 3, 2, 1, 4.
        const size_t shift = static_cast<size_t>(at - c.outline.begin());
        for (size_t k = 0; k < outline.size(); ++k)
            EXPECT_EQ(outline[k].z, c.outline[(k + shift) % outline.size()].z) << c.name;
    }
}

TEST(PseudoAngle, AQuarterTurnPerUnitWithTheHalfTangentBetween) {
    const double t1 = std::sqrt(2.0) - 1;  // tan(22.5 degrees)
    struct Case {
        double dx, dy, angle;
    };
    // The last rows hold components small enough to count as zero: (3, 0.000001) must give exactly
    // 0, not about 0.00000017. No direction at all, (0, 0), gives 1 like straight up.
    const Case cases[] = {
        {1, 0, 0},  {1, 1, t1},       {0, 1, 1},        {-1, 1, 1 + t1},
        {-1, 0, 2}, {-1, -1, 2 + t1}, {0, -1, 3},       {1, -1, 3 + t1},
        {0, 0, 1},  {3, 0.000001, 0}, {0.000001, 5, 1}, {-2, 0.000001, 2},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(PseudoAngle(c.dx, c.dy), c.angle, 1e-12) << c.dx << ", " << c.dy;
    // Monotonic in the polar angle all the way round.
    double previous = -1;
    // Stops short of 360 degrees, where the value falls back from nearly 4 to 0.
    for (int degrees = 0; degrees < 360; degrees += 5) {
        const double a = Rad(degrees);
        const double angle = PseudoAngle(std::cos(a), std::sin(a));
        EXPECT_GT(angle, previous) << degrees;
        EXPECT_LT(angle, 4);
        previous = angle;
    }
}

TEST(IsCounterClockwise, TellsTheWindingOfAnOrderedOutline) {
    EXPECT_TRUE(IsCounterClockwise({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_FALSE(IsCounterClockwise({0, 0, 0}, {0, 1, 0}, {1, 0, 0}));
    std::vector<Vec3> square = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    EXPECT_FALSE(OutlineIsCounterClockwise(square));
    ReverseOutline(square);
    EXPECT_TRUE(OutlineIsCounterClockwise(square));
    // Reversing turns the whole list round, so the last corner (1, 0) now leads. Neither call
    // moves the lowest left corner back to the front.
    EXPECT_EQ(square[0].x, 1);
    EXPECT_EQ(square[0].y, 0);
}

// Fewer than three points have no winding, so they are left alone.
TEST(ReverseOutline, OnlyFromThreePoints) {
    std::vector<Vec3> two = {{0, 0, 0}, {1, 0, 0}};
    ReverseOutline(two);
    EXPECT_EQ(two[0].x, 0);
    std::vector<Vec3> three = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    ReverseOutline(three);
    EXPECT_EQ(three[0].x, 2);
    EXPECT_EQ(three[2].x, 0);
}

TEST(SegmentIntersection, MeetsWithinBothSegmentsEndsIncluded) {
    struct Case {
        const char* name;
        Vec3 a, b, c, d;
        bool meets;
        double x, y;
    };
    // In "short of it" the full lines would meet at (1, 1), but the first segment stops at 0.9.
    // Overlapping segments on one line share no single point and count as parallel.
    const Case cases[] = {
        {"cross", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true, 1, 1},
        {"at an end", {0, 0, 0}, {1, 1, 0}, {1, 1, 0}, {2, 0, 0}, true, 1, 1},
        {"T", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 3, 0}, true, 1, 0},
        {"short of it", {0, 0, 0}, {0.9f, 0.9f, 0}, {0, 2, 0}, {2, 0, 0}, false, 0, 0},
        {"parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false, 0, 0},
        {"on one line", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, false, 0, 0},
        // Nearly parallel: |det| = 0.000008 counts as parallel.
        {"nearly parallel", {0, 0, 0}, {2, 0, 0}, {0, -1, 0}, {2, 0.000004f - 1, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto hit = SegmentIntersection(c.a, c.b, c.c, c.d);
        ASSERT_EQ(hit.has_value(), c.meets) << c.name;
        // Cases that do not meet carry 0, 0 as filler, which is not compared.
        if (!hit) continue;
        EXPECT_NEAR(hit->x, c.x, 1e-9) << c.name;
        EXPECT_NEAR(hit->y, c.y, 1e-9) << c.name;
    }
}

}  // namespace
}  // namespace vexlor
