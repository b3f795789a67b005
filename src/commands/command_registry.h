#pragma once
// Every command of the program by the name of the control that runs it. The Qt window's menu
// table and the scripted sessions both find their handlers here.

#include <string>
#include <vector>

namespace vexlor {

struct App;

using CommandHandler = void (*)(App&);

// The handler of control `name`, or nullptr when no command is bound to it.
CommandHandler FindCommand(const std::string& name);
// Every control name that has a command, in name order.
std::vector<std::string> CommandNames();

// The handler of the controls whose commands the program does not have yet: it says so.
void NotAvailableYet(App& app);
inline constexpr const char* NotAvailableMessage = "Not available yet";

}  // namespace vexlor
