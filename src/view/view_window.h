#pragma once

namespace vexlor {

struct App;

// Draws the axes, the grid and every object over what is there; callers clear first.
void RedrawAll(App& app);
// Shows the world window in the four limit boxes.
void ShowWorldLimits(App& app);

}  // namespace vexlor
