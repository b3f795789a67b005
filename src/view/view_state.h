#pragma once

namespace vexlor {

struct ViewState {
    // The world window.
    float WXmin = -1;
    float WYmin = -1;
    float WXmax = 1;
    float WYmax = 1;
};

}  // namespace vexlor
