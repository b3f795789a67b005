#pragma once
// The session list's snapshot and selection.

#include <array>
#include <string>

#include "core/object_list.h"

namespace vexlor {

inline constexpr const char* SessionDialogName = "SessionDialog";

struct SessionState {
    // A snapshot of the records taken when the list was opened; always MaxObjects lines.
    std::array<std::string, MaxObjects> Lines;
    // The selected line, 1-based; 0 when none is selected.
    int Selected = 0;
};

}  // namespace vexlor
