#pragma once

#include <string>

#include "view/view_state.h"

namespace vexlor {

struct App;

// The grid plane letter of the current view; the previous letter when no view matches.
std::string CurrentPlane(const ViewState& view);

// Draws the axes, the grid and every object over what is there; callers clear first.
void RedrawAll(App& app);
// Draws the three axes.
void DrawAxes(App& app);
// Shows the world window in the four limit boxes.
void ShowWorldLimits(App& app);

}  // namespace vexlor
