#include "curves/bspline.h"

#include <cmath>

namespace vexlor {

namespace {

// The working control polygon: the first point three times, the inner points, the last point
// three times (N + 4 points).
std::vector<Vec3> WorkingPolygon(const std::vector<Vec3>& points) {
    std::vector<Vec3> q;
    q.reserve(points.size() + 4);
    q.push_back(points.front());
    q.push_back(points.front());
    q.insert(q.end(), points.begin(), points.end());
    q.push_back(points.back());
    q.push_back(points.back());
    return q;
}

// Power-form coefficients of one coordinate of a segment, in single precision.
struct Cubic {
    float c3, c2, c1, c0;
    float At(float t) const { return ((c3 * t + c2) * t + c1) * t + c0; }
};

Cubic SegmentCubic(float a, float b, float c, float d) {
    return {(-a + 3.0f * (b - c) + d) / 6.0f, (a - 2.0f * b + c) / 2.0f, (-a + c) / 2.0f,
            (a + 4.0f * b + c) / 6.0f};
}

}  // namespace

bool FitBSpline(const std::vector<Vec3>& points, int requested, std::vector<Vec3>& out) {
    out.clear();
    if (points.empty() || requested < 1) return false;
    const std::vector<Vec3> q = WorkingPolygon(points);
    const int n = static_cast<int>(points.size());
    const int segments = n + 1;
    const int multiple = n + 2;
    if (requested % multiple > 0) requested += multiple - requested % multiple;
    // The quotient is taken in single precision; nearbyint sends halves to the even neighbour.
    const int per = static_cast<int>(
        std::nearbyint(static_cast<float>(requested) / static_cast<float>(segments)));
    out.reserve(static_cast<size_t>(1 + segments * per));
    for (int s = 1; s <= segments; ++s) {
        const Vec3& a = q[static_cast<size_t>(s - 1)];
        const Vec3& b = q[static_cast<size_t>(s)];
        const Vec3& c = q[static_cast<size_t>(s + 1)];
        const Vec3& d = q[static_cast<size_t>(s + 2)];
        const Cubic x = SegmentCubic(a.x, b.x, c.x, d.x);
        const Cubic y = SegmentCubic(a.y, b.y, c.y, d.y);
        const Cubic z = SegmentCubic(a.z, b.z, c.z, d.z);
        // Later segments start at k = 1: their k = 0 is the previous segment's last point.
        for (int k = s == 1 ? 0 : 1; k <= per; ++k) {
            const float t = static_cast<float>(k) / static_cast<float>(per);
            out.push_back({x.At(t), y.At(t), z.At(t)});
        }
    }
    return true;
}

}  // namespace vexlor
