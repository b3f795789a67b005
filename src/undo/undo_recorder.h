#pragma once
// Records one command as one undo step: the scene before and after, and the earlier bytes of
// every data file the command wrote. A command that changed nothing (cancelled, refused, a
// view change, a selection) records nothing.

#include <functional>
#include <string>

namespace vexlor {

struct App;

// Runs `command`, which control `control` started, and records its step.
void RecordCommand(App& app, const std::string& control, const std::function<void()>& command);

}  // namespace vexlor
