#pragma once
// An outer outline and one hole in it merged into one keyhole outline: the outer boundary
// counter-clockwise, the hole clockwise, joined by a bridge travelled in both directions.

#include <optional>
#include <vector>

#include "core/vec3.h"

namespace vexlor {

struct Keyhole {
    // The bridge's outer point, the hole once around from the bridge's inner point back to it,
    // then the outer outline once around from the bridge's outer point: nO + nI + 1 points.
    std::vector<Vec3> outline;
    // The bridge is kept clear of the hole's bounding box but not of the outer outline; true
    // when it crosses an outer edge, so the keyhole is not a simple outline.
    bool bridgeCrossesOuter = false;
};

// Nothing when either outline has fewer than three points once a closing duplicate (exactly
// equal in x, y and z) is dropped.
std::optional<Keyhole> MergeOutlines(std::vector<Vec3> outer, std::vector<Vec3> inner);

inline constexpr const char* BridgeCrossesMessage =
    "The hole could not be joined to the outline without crossing it; check the result.";
inline constexpr const char* MergeTitle = "Merge Outer/Inner";

}  // namespace vexlor
