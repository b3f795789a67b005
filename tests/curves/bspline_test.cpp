/*
 * Checks FitBSpline by its sample counts, its end points, the basis formula and the written text.
 * The function turns n points into n + 1 cubic segments, raises the request to a multiple of n + 2
 * and divides it among the segments to get the samples for each. The first segment adds its own
 * start, so the result has 1 + (n + 1) x samples points.
 */
#include "curves/bspline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "files/data_files.h"
#include "support/test_app.h"
#include "support/vec3_printer.h"

namespace vexlor {
namespace {

using testing::SameText;

// A refused fit is recorded as a failure but still returns, so callers that index the result check
// its size first.
std::vector<Vec3> Fit(const std::vector<Vec3>& points, int requested) {
    std::vector<Vec3> out;
    EXPECT_TRUE(FitBSpline(points, requested, out));
    return out;
}

TEST(FitBSpline, TheRequestRisesToAMultipleOfNPlusTwoAndSamplesRoundHalfToEven) {
    struct Case {
        int points;
        int requested;
        size_t written;
    };
    const Case cases[] = {
        // 15 becomes 21, 21 / 6 = 3.5 goes to 4: 1 + 6 x 4.
        {5, 15, 25},
        // 6 becomes 8, 8 / 3 = 2.67 goes to 3: 1 + 3 x 3.
        {2, 6, 10},
        // 10 is already a multiple of 5, 10 / 4 = 2.5 goes down to 2.
        {3, 10, 9},
        // 1 becomes 3, 3 / 2 = 1.5 goes up to 2.
        {1, 1, 5},
        // 9 / 2 = 4.5 goes down to 4.
        {1, 9, 9},
        // A request already a multiple stays: 12 / 3 = 4.
        {2, 12, 13},
        // Sized to the input: far more control points than a fixed polygon would hold.
        {60, 62, 62},
    };
    for (const Case& c : cases) {
        std::vector<Vec3> points;
        for (int i = 0; i < c.points; ++i)
            points.push_back({static_cast<float>(i), static_cast<float>(i % 3), -1});
        EXPECT_EQ(Fit(points, c.requested).size(), c.written)
            << c.points << " points, request " << c.requested;
    }
}

TEST(FitBSpline, StartsAtTheFirstPointAndEndsAtTheLast) {
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, -1, 2}, {6, 0, 0}};
    const std::vector<Vec3> out = Fit(points, 15);
    ASSERT_EQ(out.size(), 25u);
    EXPECT_EQ(out.front(), points.front());
    EXPECT_NEAR(out.back().x, 6, 1e-5);
    EXPECT_NEAR(out.back().y, 0, 1e-5);
    EXPECT_NEAR(out.back().z, 0, 1e-5);
}

TEST(FitBSpline, EverySampleFollowsTheUniformCubicBasis) {
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 0}, {3, 1, 1}, {4, -1, 2}, {6, 0, 0}};
    const std::vector<Vec3> out = Fit(points, 15);
    // The working polygon repeats each end point three times.
    std::vector<Vec3> q = {points[0], points[0]};
    q.insert(q.end(), points.begin(), points.end());
    q.push_back(points.back());
    q.push_back(points.back());
    const int per = 4;
    size_t i = 0;
    // The end of one segment is the start of the next, so k begins at 0 for the first segment
    // alone: 5 + 5 x 4 = 25 samples. Segment s uses q[s - 1] to q[s + 2], and segment 6 reaches
    // q[8], the last of the nine entries.
    for (int s = 1; s <= 6; ++s)
        for (int k = s == 1 ? 0 : 1; k <= per; ++k, ++i) {
            const double t = static_cast<double>(k) / per;
            // The four weights add up to 1. At t = 0 they are 1/6, 4/6, 1/6 and 0, so three equal
            // entries at the start put the first sample on the first point.
            const double b0 = std::pow(1 - t, 3) / 6;
            const double b1 = (3 * t * t * t - 6 * t * t + 4) / 6;
            const double b2 = (-3 * t * t * t + 3 * t * t + 3 * t + 1) / 6;
            const double b3 = t * t * t / 6;
            auto at = [&](float Vec3::*c) {
                return b0 * q[s - 1].*c + b1 * q[s].*c + b2 * q[s + 1].*c + b3 * q[s + 2].*c;
            };
            ASSERT_LT(i, out.size());
            EXPECT_NEAR(out[i].x, at(&Vec3::x), 1e-5) << "segment " << s << ", k " << k;
            EXPECT_NEAR(out[i].y, at(&Vec3::y), 1e-5) << "segment " << s << ", k " << k;
            EXPECT_NEAR(out[i].z, at(&Vec3::z), 1e-5) << "segment " << s << ", k " << k;
        }
    EXPECT_EQ(i, out.size());
}

TEST(FitBSpline, TwoPointsGiveSamplesOnTheSegmentBetweenThem) {
    const Vec3 p0{1, 1, 0};
    const Vec3 p1{4, 7, 3};
    const std::vector<Vec3> out = Fit({p0, p1}, 6);
    ASSERT_EQ(out.size(), 10u);
    EXPECT_EQ(out.front(), p0);
    EXPECT_NEAR(out.back().x, p1.x, 1e-5);
    EXPECT_NEAR(out.back().y, p1.y, 1e-5);
    EXPECT_NEAR(out.back().z, p1.z, 1e-5);
    // Below the first u, which is 0, so the strict comparison holds for the first sample too.
    float previous = -1;
    for (const Vec3& p : out) {
        // On the segment: p = p0 + u (p1 - p0) with one u for all three coordinates, rising.
        const float u = (p.x - p0.x) / (p1.x - p0.x);
        EXPECT_NEAR(p.y, p0.y + u * (p1.y - p0.y), 1e-5);
        EXPECT_NEAR(p.z, p0.z + u * (p1.z - p0.z), 1e-5);
        EXPECT_GT(u, previous);
        previous = u;
    }
}

TEST(FitBSpline, OnePointGivesThatPointEverywhere) {
    const Vec3 p{.5f, -2, 3};
    // With one point the request of 4 rises to 6, a multiple of 3; 6 / 2 = 3 samples for each of
    // two segments plus the start make 7.
    const std::vector<Vec3> out = Fit({p}, 4);
    ASSERT_EQ(out.size(), 7u);
    for (const Vec3& s : out) {
        EXPECT_FLOAT_EQ(s.x, p.x);
        EXPECT_FLOAT_EQ(s.y, p.y);
        EXPECT_FLOAT_EQ(s.z, p.z);
    }
}

// At the first step, t = 1/4, the last weight is 1/64 divided by 6; times the end's 6 that is
// .015625, the x of the second line.
TEST(FitBSpline, WholeFileInTheBlankSeparatedLayout) {
    // With these ends every sample is a short binary fraction, so each text is exact.
    const std::string expected =
        " 0   6   0 \r\n"
        " .015625   5.984375   0 \r\n"
        " .125   5.875   0 \r\n"
        " .421875   5.578125   0 \r\n"
        " 1   5   0 \r\n"
        " 1.90625   4.09375   0 \r\n"
        " 3   3   0 \r\n"
        " 4.09375   1.90625   0 \r\n"
        " 5   1   0 \r\n"
        " 5.578125   .421875   0 \r\n"
        " 5.875   .125   0 \r\n"
        " 5.984375   .015625   0 \r\n"
        " 6   0   0 \r\n";
    // Each of these requests rises to 12, the next multiple of 4, and so gives the same text.
    for (int requested : {9, 10, 11, 12})
        EXPECT_TRUE(SameText(expected, PointFileText(Fit({{0, 6, 0}, {6, 0, 0}}, requested),
                                                     PointLayout::BlankSeparated)))
            << "request " << requested;
}

TEST(FitBSpline, NoPointsOrARequestBelowOneGiveNothing) {
    // out starts with a point in it, so the check shows that a refusal empties it and does not
    // just leave it alone.
    std::vector<Vec3> out = {{1, 1, 1}};
    EXPECT_FALSE(FitBSpline({}, 10, out));
    EXPECT_TRUE(out.empty());
    for (int requested : {0, -1, -32768}) {
        out = {{1, 1, 1}};
        EXPECT_FALSE(FitBSpline({{1, 2, 3}, {4, 5, 6}}, requested, out)) << requested;
        EXPECT_TRUE(out.empty()) << requested;
    }
}

}  // namespace
}  // namespace vexlor
