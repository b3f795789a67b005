#pragma once

#include <array>
#include <cstdint>

#include "core/vec3.h"

namespace vexlor {

// Points placed with the pointer, consumed by the path, sweep, extrude and polygon commands.
constexpr int MaxPoints = 50;

struct PointList {
    std::array<Vec3, MaxPoints> Points{};
    int16_t PointCount = 0;
};

}  // namespace vexlor
