#pragma once
// A press on Picture1 runs one command, chosen by the modes the window shows: the Bezier editor,
// point creation, then the object pick (left button) or copy/move (right button).

namespace vexlor {

struct App;

enum class PointerButton { Left, Right, Other };

// The press position in surface units.
void PointerPressed(App& app, PointerButton button, bool shift, float x, float y);

}  // namespace vexlor
