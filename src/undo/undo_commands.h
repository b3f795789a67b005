#pragma once
// Undo and Redo of the Edit menu, and what the menu shows of the history.

#include <string>

namespace vexlor {

struct App;

// Puts back the scene and the data files as they were before the last step, or as that step
// left them; then redraws and shows the current object as after the step's own command.
void UndoCMD(App& app);
void RedoCMD(App& app);

// "Undo Delete", or "Undo" when there is nothing to undo; likewise "Redo Ring Copy".
std::string UndoCaption(const App& app);
std::string RedoCaption(const App& app);
bool CanUndo(const App& app);
bool CanRedo(const App& app);

// The scene differs from what was last saved or opened.
bool SceneModified(const App& app);

}  // namespace vexlor
