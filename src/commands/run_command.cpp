#include "commands/run_command.h"

#include "commands/command_registry.h"
#include "state/app.h"
#include "undo/undo_commands.h"
#include "undo/undo_recorder.h"

namespace vexlor {

bool RunNamedCommand(App& app, const std::string& name) {
    CommandHandler handler = FindCommand(name);
    if (!handler) return false;
    // Undo and Redo move through the history; they are not steps of it.
    if (handler == UndoCMD || handler == RedoCMD)
        handler(app);
    else
        RecordCommand(app, name, [&] { handler(app); });
    return true;
}

void PressPicture1(App& app, PointerButton button, bool shift, float x, float y) {
    RecordCommand(app, "Picture1", [&] { PointerPressed(app, button, shift, x, y); });
}

}  // namespace vexlor
