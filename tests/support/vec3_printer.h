#pragma once
// Shows a point as its three numbers when a test comparing points fails.

#include <ostream>

#include "core/number_text.h"
#include "core/vec3.h"

namespace vexlor {

inline void PrintTo(const Vec3& p, std::ostream* os) {
    *os << "(" << NumberText(p.x) << ", " << NumberText(p.y) << ", " << NumberText(p.z) << ")";
}

}  // namespace vexlor
