#pragma once
// Which of the four views the angles describe, by the tests the pointer commands use: the iso
// view within Eps of (0.4, 0.4), the axis views by exact zeros and within Eps of 90 degrees.

#include <cmath>

#include "core/vec3.h"
#include "state/view_state.h"

namespace vexlor {

enum class ViewMode { Iso, YX, YZ, ZX, Other };

inline ViewMode ViewModeOf(const ViewState& view) {
    const double a = view.ViewA, b = view.ViewB;
    if (std::fabs(a - 0.4) < Eps && std::fabs(b - 0.4) < Eps) return ViewMode::Iso;
    if (a == 0 && b == 0) return ViewMode::YX;
    if (a == 0 && std::fabs(b - Rad(90)) < Eps) return ViewMode::YZ;
    if (std::fabs(a - Rad(90)) < Eps && b == 0) return ViewMode::ZX;
    return ViewMode::Other;
}

}  // namespace vexlor
