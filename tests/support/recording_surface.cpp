/*
 * Counts the recorded lines by the palette index each one was drawn in.
 */
#include "support/recording_surface.h"

#include <algorithm>

namespace vexlor::testing {

size_t RecordingSurface::LineCount(int inColor) const {
    return static_cast<size_t>(std::count_if(
        lines.begin(), lines.end(), [&](const DrawnLine& l) { return l.color == inColor; }));
}

}  // namespace vexlor::testing
