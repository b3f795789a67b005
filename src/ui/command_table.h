#pragma once
// The main window's menu tree: one row per control, in menu order.

#include <vector>

namespace vexlor {
struct App;
}

namespace vexlor::ui {

// The handler of each item is found by its name in the command registry.
struct CommandRow {
    const char* name;     // the control's object name
    const char* caption;  // the menu caption
    const char* parent;   // the submenu it sits in; "" for the menu bar
    bool submenu = false;
};

const std::vector<CommandRow>& CommandTable();

}  // namespace vexlor::ui
