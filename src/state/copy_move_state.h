#pragma once

#include <string>

namespace vexlor {

struct CopyMoveState {
    // The operation chosen in CopyMoveDialog: "Move", "Copy", "CopyRotate", "CopyTranslate",
    // "Delete", or "" when cancelled.
    std::string CopyMoveOp;
};

}  // namespace vexlor
