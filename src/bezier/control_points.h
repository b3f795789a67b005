#pragma once
// The control points of a patch file as the editor and the transform dialog rewrite them.

#include <optional>
#include <string>
#include <vector>

#include "core/vec3.h"

namespace vexlor {

// Every control point in file order, a short last patch included. Nothing when the file cannot
// be read or holds anything but whole points of numbers: rewriting such a file would lose what
// could not be read.
std::optional<std::vector<Vec3>> ReadControlPoints(const std::string& path);

}  // namespace vexlor
