#pragma once
// A press on Picture1 runs one command, chosen by the modes the window shows: the Bezier editor,
// point creation, then the object pick (left button) or copy/move (right button).
//
// A left press that picked something may then be dragged with the button held: the picked
// object moves, turns (Shift) or scales (Ctrl) with the pointer; in the Bezier editor the points
// the press picked follow the pointer and are placed where it is released.

#include <string>

namespace vexlor {

struct App;

enum class PointerButton { Left, Right, Other };
// The keys held at a press; they choose what a drag of it does.
enum class PointerKeys { None, Shift, Ctrl };

// The press position in surface units.
void PointerPressed(App& app, PointerButton button, bool shift, float x, float y);

// After the press: a left press that left an object current, or that picked control points in
// the editor (none were selected before it), is ready to be dragged from (x, y).
void ArmPointerDrag(App& app, PointerButton button, PointerKeys keys, float x, float y,
                    bool pointsWereSelected);
// The pointer moved to (x, y) with the button held. Once it has gone farther than the drag
// threshold from the press the drag is under way and the dragged thing follows the pointer.
void PointerDragMoved(App& app, float x, float y);
bool PointerDragIsUnderWay(const App& app);
// Esc: the dragged object or points go back to where they were at the press; the press's pick
// stays.
void PointerDragCancelled(App& app);
// The undo step an object drag makes: "DragMove", "DragRotate" or "DragScale".
std::string DragStepControl(const App& app);
// The released object drag's last step: the record at the press is back in the list, and the
// one the drag ends with is returned. Empty when no object drag is under way.
std::string EndObjectDrag(App& app, float x, float y);

}  // namespace vexlor
