#pragma once
// The pointer on Picture1: its read-out, snapping and point creation. Which command a press
// runs is decided in commands/pointer_dispatch.

#include "view/projection.h"

namespace vexlor {

struct App;

// The pointer read-out: at least one integer digit, one or two decimals.
inline constexpr const char* PointerReadoutPattern = "####0.0#";
inline constexpr const char* IsoPointsMessage = "View must be either YX, YZ or ZX to create points";

// The pointer's view-plane position in world units, snapped when snap is on; values below Eps
// become exactly 0.
WorldPoint ViewPlanePosition(App& app, float x, float y);
// The nearest grid lattice point to the surface position (halves to the even lattice line).
WorldPoint SnapToGrid(const ViewState& view, const GridDef& grid, int16_t ix, int16_t iy);

void ShowPointerPosition(App& app, float x, float y);
void AddPointAtPointer(App& app, float x, float y);
// Toggles point creation; the caption is the state.
void PointONOFF(App& app);
bool PointCreationIsOn(const App& app);

}  // namespace vexlor
