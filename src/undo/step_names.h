#pragma once
// What the Edit menu calls a step: "Undo Delete", "Redo Ring Copy".

#include <string>

namespace vexlor {

struct App;

// The name of the step that control `name`'s command made, read after the command has run
// (a press on Picture1 is named after the operation chosen in CopyMoveDialog).
std::string StepName(const App& app, const std::string& control);

// Commands whose file writes are not edits of the model: the geometry file set is written by
// Save and Save As, the scene files (and the paths' ".pth" files) by the exports, a scene in a
// folder of its own by the render preview.
bool WritesAreNotEdits(const std::string& control);

}  // namespace vexlor
