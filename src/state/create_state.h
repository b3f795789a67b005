#pragma once

#include <cstdint>

namespace vexlor {

struct CreateState {
    // Groups opened by the CSG commands and not yet closed. Only New resets it; loading, merging
    // and deleting records leave it alone, and no file stores it.
    int16_t GroupDepth = 0;
};

}  // namespace vexlor
