#pragma once
// How the window and the scripts run a control's command: every command but Undo and Redo is
// recorded in the undo history, which keeps a step when the command edited the scene or a
// data file.

#include <string>

#include "commands/pointer_dispatch.h"

namespace vexlor {

struct App;

// Runs the command of control `name`; false when no command is bound to it. Afterwards the live
// preview hears once that the state may have changed.
bool RunNamedCommand(App& app, const std::string& name);

// A pointer press on Picture1: a pick, a created point, or a copy, move or delete at the
// pointer, recorded as a step when it changed the list.
void PressPicture1(App& app, PointerButton button, bool shift, float x, float y);
// The same with the keys that choose what a drag of the press does.
void PressPicture1(App& app, PointerButton button, PointerKeys keys, float x, float y);

// The pointer moved with the button of the last press held: a drag of what the press picked.
void DragPicture1(App& app, float x, float y);
// The button went up: a drag under way ends where the pointer is, as one step ("Drag Move",
// "Drag Rotate", "Drag Scale"; the editor's moving press, "Bezier Edit"). Without a drag the
// press stays what it was.
void ReleasePicture1(App& app, float x, float y);
// Esc: a drag under way is undone on the spot and records nothing.
void CancelDragPicture1(App& app);

}  // namespace vexlor
