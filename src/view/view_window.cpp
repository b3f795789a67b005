#include "view/view_window.h"

#include "core/app.h"
#include "view/view_modes.h"

namespace vexlor {

// The drawing of the scene arrives with the view window.
void RedrawAll(App&) {}

void ShowWorldLimits(App&) {}

void DrawAxes(App&) {}

}  // namespace vexlor

namespace vexlor {

std::string CurrentPlane(const ViewState& view) {
    switch (ViewModeOf(view)) {
        case ViewMode::Iso:
        case ViewMode::YX: return "z";
        case ViewMode::YZ: return "x";
        case ViewMode::ZX: return "y";
        case ViewMode::Other: break;
    }
    return view.CurrentGrid.Plane;
}

}  // namespace vexlor
