#pragma once
// Every command of the program by the name of the control that runs it. The Qt window's menu
// table and the scripted sessions both find their handlers here.

#include <string>

namespace vexlor {

struct App;

using CommandHandler = void (*)(App&);

// The handler of control `name`, or nullptr when no command is bound to it.
CommandHandler FindCommand(const std::string& name);

}  // namespace vexlor
