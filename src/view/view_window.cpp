#include "view/view_window.h"

#include "core/app.h"

namespace vexlor {

// The drawing of the scene arrives with the view window; until then a redraw only clears.
void RedrawAll(App& app) { app.surface.Clear(); }

void ShowWorldLimits(App&) {}

}  // namespace vexlor
