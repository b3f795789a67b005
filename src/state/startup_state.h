#pragma once
// Whether the start-up sequence has run.

#include <cstdint>

namespace vexlor {

inline constexpr const char* RayTracerDialogName = "RayTracerDialog";

struct StartupState {
    // 0 until the start-up sequence has run once.
    int16_t FirstActivation = 0;
};

}  // namespace vexlor
