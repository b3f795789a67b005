#pragma once
// Dragging an object on Picture1: the move follows the pointer in the plane of the view, the
// turn goes about the view's axis through the object's centre (its translation), the scale is
// uniform by the pointer's distance from that centre. With snap on the moved centre lands on the
// grid lattice, a turn goes in 15-degree steps and a scale in tenths.
// Without snap the numbers keep what the pointer can tell apart: a centre to the power of ten
// at or below a thousandth of the window, an angle in hundredths of a degree, a scale in
// thousandths.

#include <string>

#include "state/drag_state.h"
#include "state/view_state.h"

namespace vexlor {

struct App;

// How far (in surface units) the pointer must go from the press before a press becomes a drag:
// about four pixels on the window's picture at its starting size.
inline constexpr float DragThreshold = 100;
inline constexpr float SnapRotationStep = 15;  // degrees
inline constexpr float SnapScaleStep = 0.1f;
// Without snap a turn and a scale keep what the pointer can tell apart, so the record reads
// "90", not "89.99997".
inline constexpr float FineRotationStep = 0.01f;
inline constexpr float FineScaleStep = 0.001f;
// A scale never shrinks an object below this share of its size at the press.
inline constexpr float SmallestScaleFactor = 0.01f;

// True for a record a drag can change: an object with its nine transform fields.
bool IsDraggable(const std::string& record);

// The record after dragging the pointer from (x0, y0) to (x1, y1) on the surface. The view's
// plane letter must be current (CurrentPlane). Only the transform fields change; a record that
// cannot be dragged comes back as it is.
std::string DraggedRecord(const std::string& record, DragKind kind, const ViewState& view, float x0,
                          float y0, float x1, float y1);

// Draws the dragged object where the pointer has taken it: the previous drawing is erased and the
// new one drawn, nothing else. The whole picture is drawn again when the drag ends.
void ShowDraggedObject(App& app, const std::string& record);

}  // namespace vexlor
