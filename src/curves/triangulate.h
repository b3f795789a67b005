#pragma once
// Cutting a flat outline into triangles by ear clipping. Each round clips, among the ears, the
// one with the shortest closing diagonal (the first in outline order on ties).

#include <optional>
#include <vector>

#include "core/vec3.h"
#include "files/data_files.h"

namespace vexlor {

// The m - 2 triangles of an outline of m points (after a closing duplicate is dropped), each
// counter-clockwise in x and y; nothing when fewer than three points remain.
std::optional<std::vector<Triangle>> DecomposeOutline(const std::vector<Vec3>& outline);

// The clipping loop on an outline already prepared (PrepareOutline). When no vertex is an ear
// (a degenerate or self-intersecting outline), the convex vertex with the shortest diagonal is
// clipped, or the first vertex when none is convex, so the loop always ends.
std::vector<Triangle> ClipEars(const std::vector<Vec3>& prepared);

}  // namespace vexlor
