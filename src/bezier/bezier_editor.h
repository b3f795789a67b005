#pragma once
// The control-point editor: while the BezierEditStatus caption reads "Bezier Edit ON" the view
// shows the current patch object alone, and presses on Picture1 pick control points and move
// them in the plane of the view, every odd press picking and every even press moving.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/file_write.h"
#include "core/vec3.h"
#include "state/view_state.h"

namespace vexlor {

struct App;

inline constexpr const char* BezierEditOnCaption = "Bezier Edit ON";
inline constexpr const char* BezierEditOffCaption = "Bezier Edit OFF";
inline constexpr const char* BezierEditorTitle = "Bezier Patch Editor";
inline constexpr const char* SelectAnObjectFirstMessage = "Select An Object First";
inline constexpr const char* NotABezierPatchMessage = "Current Object Is Not A Bezier Patch";
// Squared surface units (about 316 units, 3 % of the surface width): farther points are never
// picked.
inline constexpr double ControlPointPickLimit = 100000;

bool BezierEditIsOn(const App& app);
// The data file named by the current object when it is a patch object.
std::optional<std::string> CurrentPatchFile(const App& app);

// Switches the Bezier editor off (caption back to "Bezier Edit OFF") and drops its selection.
void EndBezierEdit(App& app);
// Toggles the edit mode; switching it on needs a current patch object.
void BezierEditStatus(App& app);
// A press in edit mode, in surface units.
void BezierEditAtPointer(App& app, float x, float y);
// The edit view: cleared, the grid when it is on, the axes and the current object alone.
void DrawEditView(App& app);
// The edit view while the picked points are dragged: drawn from `points` (the file as read at
// the press) with the selection where the moving press at (x, y) would put it. Nothing is
// written; the release makes the moving press.
void ShowDraggedControlPoints(App& app, std::vector<Vec3> points, float x, float y);

// The first `count` points whose projections lie nearest the press, within the limit: all of
// them when several share the nearest spot (coincident corners of neighbouring patches).
std::vector<int> PickControlPoints(const std::vector<Vec3>& points, size_t count,
                                   const ViewState& view, int16_t ix, int16_t iy);
// The selected points take the view-plane position (wx, wy) in the plane named by the grid's
// letter; their coordinate along the viewing axis stays. Indices past the end are skipped.
void MoveControlPoints(std::vector<Vec3>& points, const std::vector<int>& selection,
                       const std::string& plane, float wx, float wy);

// The message for a patch file that could not be rewritten.
std::string RewriteFailedMessage(const WriteOutcome& outcome);

}  // namespace vexlor
