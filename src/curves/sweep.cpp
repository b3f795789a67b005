/*
 * Builds triangle meshes from an open chain of profile points, treating each pair of neighbours as
 * one segment. Sweeping joins each segment to its copy one step further round, and extruding joins
 * it to its shifted copy, so both make two triangles per four-sided patch. The view chooses the
 * sweep axis and the extrusion direction; the mesh functions themselves know nothing of it.
 */
#include "curves/sweep.h"

#include "view/projection.h"
#include "view/view_modes.h"

namespace vexlor {

SweepAxis SweepAxisFor(const ViewState& view) {
    return ViewModeOf(view) == ViewMode::ZX ? SweepAxis::Z : SweepAxis::Y;
}

Vec3 ExtrusionVector(const ViewState& view, float length) {
    switch (ViewModeOf(view)) {
        case ViewMode::YZ:
            return {-length, 0, 0};
        case ViewMode::ZX:
            return {0, -length, 0};
        default:
            return {0, 0, length};
    }
}

std::vector<Triangle> SweepMesh(const std::vector<Vec3>& profile, float angleDeg, int segments,
                                SweepAxis axis, SweepOrder order) {
    std::vector<Triangle> mesh;
    // Fewer than two points have no segment, and this also keeps m - 1 below from wrapping.
    if (profile.size() < 2 || segments < 1) return mesh;
    // A negative angle gives a negative step and turns the other way; 90 degrees in 3 segments
    // steps by 30.
    const float step = static_cast<float>(Rad(angleDeg / static_cast<float>(segments)));
    const size_t n = static_cast<size_t>(segments);
    // turned[k][i] is profile point i after k steps.
    std::vector<std::vector<Vec3>> turned(n + 1);
    turned[0] = profile;
    for (size_t k = 0; k < n; ++k) {
        turned[k + 1].reserve(profile.size());
        for (const Vec3& q : turned[k])
            turned[k + 1].push_back(axis == SweepAxis::Y ? RotateAboutY(q, step)
                                                         : RotateAboutZ(q, step));
    }
    const size_t m = profile.size();
    // For example, 4 points and 12 steps give 2 * 3 * 12 = 72 triangles.
    mesh.reserve(2 * (m - 1) * n);
    // The two triangles share the diagonal from turned[k][i + 1] to turned[k + 1][i] and run along
    // it in opposite directions, which keeps their facing consistent. Reordering the corners of
    // one alone would flip it.
    auto add = [&](size_t i, size_t k) {
        mesh.push_back({turned[k][i + 1], turned[k][i], turned[k + 1][i]});
        mesh.push_back({turned[k + 1][i + 1], turned[k][i + 1], turned[k + 1][i]});
    };
    if (order == SweepOrder::StepsOuter) {
        for (size_t k = 0; k < n; ++k)
            for (size_t i = 0; i + 1 < m; ++i) add(i, k);
    } else {
        for (size_t i = 0; i + 1 < m; ++i)
            for (size_t k = 0; k < n; ++k) add(i, k);
    }
    return mesh;
}

std::vector<Triangle> ExtrudeMesh(const std::vector<Vec3>& profile, const Vec3& d) {
    std::vector<Triangle> mesh;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec3& a = profile[i];
        const Vec3& b = profile[i + 1];
        const Vec3 a2 = OffsetPoint(a, d.x, d.y, d.z);
        const Vec3 b2 = OffsetPoint(b, d.x, d.y, d.z);
        // Same corner pattern as in SweepMesh, with a2 and b2 in place of the turned points.
        mesh.push_back({b, a, a2});
        mesh.push_back({b2, b, a2});
    }
    return mesh;
}

}  // namespace vexlor
