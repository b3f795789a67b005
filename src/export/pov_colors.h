#pragma once
// The colour names that POV-Ray's "colors.inc" declares, so a colour typed without a colour
// catalogue is still written as a colour.

#include <string>

namespace vexlor {

bool IsPovRayColorName(const std::string& name);

}  // namespace vexlor
