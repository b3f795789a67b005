#pragma once
// Sweep and extrude: a profile turned into a triangle mesh, by revolving it about an axis in
// equal steps or by translating it once along a vector.

#include <vector>

#include "core/vec3.h"
#include "files/data_files.h"
#include "state/view_state.h"

namespace vexlor {

enum class SweepAxis { Y, Z };

// Z only in the ZX view, Y in every other.
SweepAxis SweepAxisFor(const ViewState& view);
// Along the viewing axis: (0, 0, L) in the iso and YX views, (-L, 0, 0) in YZ, (0, -L, 0) in ZX.
Vec3 ExtrusionVector(const ViewState& view, float length);

// Which loop runs outside: the created points write every segment of one step before the next
// step; a point file writes every step of one segment before the next segment.
enum class SweepOrder { StepsOuter, SegmentsOuter };

// 2 (m - 1) n triangles; none when n < 1. Each step rotates the previous step's points by
// Rad(angle / n) in single precision, so the rotation error accumulates as the points turn.
std::vector<Triangle> SweepMesh(const std::vector<Vec3>& profile, float angleDeg, int segments,
                                SweepAxis axis, SweepOrder order);

// 2 (m - 1) triangles.
std::vector<Triangle> ExtrudeMesh(const std::vector<Vec3>& profile, const Vec3& d);

}  // namespace vexlor
