#pragma once
// The right button on the drawing surface: move the current object to the pointer, copy it
// there, make a ring of rotated copies around that spot or a row of translated copies, or
// delete it. The operation is chosen in CopyMoveDialog.

#include "core/vec3.h"

namespace vexlor {

struct App;

inline constexpr const char* CopyMoveDialogName = "CopyMoveDialog";

// The pointer dispatch calls this for the right button, with the position in surface units.
// The pick point is the pointer's spot in the view plane (snapped when snap is on); the
// read-out shows it even when there is nothing to copy or move.
void CopyMoveAtPointer(App& app, float x, float y);

// Steps after the pick: P is the pick point in model space, axis the viewing axis 'X', 'Y' or
// 'Z' (the copies of a ring turn about it; the object moves in the plane across it).
void CopyMoveAt(App& app, const Vec3& pick, char axis);

// CopyMoveDialog's buttons: each sets CopyMoveOp and hides the dialog.
void Command1(App& app);  // "Move"
void Command2(App& app);  // "Copy"
void Command3(App& app);  // "Cancel"
void Command4(App& app);  // "Copy/Rotate"
void Command5(App& app);  // "Copy/Trans"
void RBDel(App& app);     // "Delete"

}  // namespace vexlor
