#pragma once
// Read-out texts in the style of a format pattern such as "#####.##" or "#####0.0#": a "0"
// is a digit always shown, a "#" a digit shown only when it is significant. The point is a
// point whatever the locale.

#include <string>

namespace vexlor {

// v rounded (halves away from zero) to as many decimals as the pattern has digit places after
// its point. "#####.##": -1 gives "-1.", .25 gives ".25", 0 gives "."; "#####0.0#": 0 gives
// "0.0", 2.345 gives "2.35". Integer digits beyond the pattern's places are all shown.
std::string PatternText(double v, const std::string& pattern);

}  // namespace vexlor
