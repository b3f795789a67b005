#pragma once

#include <functional>
#include <string>

namespace vexlor::ui {

// Runs the command of a control by name and refreshes the main window afterwards. Dialogs get
// one from Form1 so that their buttons behave like every other control.
using CommandRunner = std::function<void(const std::string& name)>;

}  // namespace vexlor::ui
