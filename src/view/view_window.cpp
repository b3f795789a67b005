#include "view/view_window.h"

#include "core/app.h"

namespace vexlor {

// The drawing of the scene arrives with the view window.
void RedrawAll(App&) {}

void ShowWorldLimits(App&) {}

}  // namespace vexlor
