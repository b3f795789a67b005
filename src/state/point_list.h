#pragma once
// The points placed with the pointer, in model space. They survive view changes and redraws.

#include <array>
#include <cstdint>

#include "core/vec3.h"

namespace vexlor {

constexpr int MaxPoints = 50;

struct PointList {
    int16_t PointCount = 0;
    std::array<Vec3, MaxPoints> Points{};
};

}  // namespace vexlor
