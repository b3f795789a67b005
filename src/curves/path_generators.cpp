#include "curves/path_generators.h"

#include <cmath>
#include <utility>

namespace vexlor {

namespace {

float F(int k) { return static_cast<float>(k); }

// A point at angle 2 Pi t on a circle of the radius, at height z.
Vec3 OnCircle(float radius, float t, float z) {
    const double angle = 2 * Pi * t;
    return {static_cast<float>(radius * std::cos(angle)),
            static_cast<float>(radius * std::sin(angle)), z};
}

}  // namespace

std::vector<Vec3> LinearPathPoints(const Vec3& p0, const Vec3& p1, int segments) {
    std::vector<Vec3> points;
    const float n = F(segments);
    for (int k = 0; k < segments; ++k)
        points.push_back({p0.x + (p1.x - p0.x) * F(k) / n, p0.y + (p1.y - p0.y) * F(k) / n,
                          p0.z + (p1.z - p0.z) * F(k) / n});
    // The last point is the placed point itself: rounding in the step must not move the end.
    if (segments >= 1) points.push_back(p1);
    return points;
}

std::vector<Vec3> CircularPathPoints(float radius, float arcDegrees, int count) {
    std::vector<Vec3> points;
    // The arc as a fraction of a full turn.
    const float fraction = static_cast<float>(Rad(arcDegrees) / (2 * Pi));
    for (int k = 0; k < count; ++k)
        points.push_back(OnCircle(radius, F(k) * fraction / F(count - 1), 0));
    return points;
}

std::vector<Vec3> ParabolicPathPoints(float coefficient, float height, int segments) {
    std::vector<Vec3> points;
    const float width = static_cast<float>(std::sqrt(height / coefficient));
    for (int k = 0; k <= segments; ++k) {
        const float x = F(k) * width / F(segments);
        points.push_back({x, coefficient * x * x, 0});
    }
    return points;
}

std::vector<Vec3> HelixPathPoints(float radius, float height, int segments) {
    std::vector<Vec3> points;
    const int steps = segments + 2;
    for (int k = 0; k <= steps; ++k) {
        const float t = F(k) * height / F(steps);
        points.push_back(OnCircle(radius, t, t));
    }
    return points;
}

Vec3 FacingView(const Vec3& p, ViewMode view) {
    Vec3 q = p;
    if (view == ViewMode::YZ) std::swap(q.x, q.z);
    if (view == ViewMode::ZX) std::swap(q.y, q.z);
    return q;
}

}  // namespace vexlor
