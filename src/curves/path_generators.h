#pragma once
// The points of the generated paths: straight between two points, an arc of a circle, half a
// parabola and a helix. The circle, the parabola and the helix are computed in the YX plane
// and then turned to face the current view.

#include <vector>

#include "core/vec3.h"
#include "view/view_modes.h"

namespace vexlor {

// segments + 1 points from p0 to p1, both ends exactly as given.
std::vector<Vec3> LinearPathPoints(const Vec3& p0, const Vec3& p1, int segments);
// `count` points on an arc starting on +x and running counter-clockwise about +z.
std::vector<Vec3> CircularPathPoints(float radius, float arcDegrees, int count);
// segments + 1 points of y = a x^2 from the vertex up to the height.
std::vector<Vec3> ParabolicPathPoints(float coefficient, float height, int segments);
// segments + 3 points rising along +z, one turn per unit of height.
std::vector<Vec3> HelixPathPoints(float radius, float height, int segments);

// Moves a point computed in the YX plane into the plane facing the viewer: x and z exchanged
// in the YZ view, y and z in the ZX view, unchanged in any other view.
Vec3 FacingView(const Vec3& p, ViewMode view);

}  // namespace vexlor
