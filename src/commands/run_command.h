#pragma once
// How the window and the scripts run a control's command: every command but Undo and Redo is
// recorded in the undo history, which keeps a step when the command edited the scene or a
// data file.

#include <string>

#include "commands/pointer_dispatch.h"

namespace vexlor {

struct App;

// Runs the command of control `name`; false when no command is bound to it.
bool RunNamedCommand(App& app, const std::string& name);

// A pointer press on Picture1: a pick, a created point, or a copy, move or delete at the
// pointer, recorded as a step when it changed the list.
void PressPicture1(App& app, PointerButton button, bool shift, float x, float y);

}  // namespace vexlor
