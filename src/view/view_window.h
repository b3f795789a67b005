#pragma once

namespace vexlor {

struct App;

// Clears the surface and draws the axes, the grid and every object.
void RedrawAll(App& app);
// Shows the world window in the four limit boxes.
void ShowWorldLimits(App& app);

}  // namespace vexlor
