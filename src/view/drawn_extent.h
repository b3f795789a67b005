#pragma once
// Where the objects' wireframes fall on the view plane, in world units of the view window.

#include <optional>

#include "core/object_list.h"
#include "state/view_state.h"

namespace vexlor {

struct DrawnExtent {
    double xmin, ymin, xmax, ymax;
};

// The box around every line and marker the records draw in this view (its angles; its window
// is not used); nothing when they draw nothing.
std::optional<DrawnExtent> DrawnExtentOfObjects(const ObjectList& objects, const ViewState& view);

}  // namespace vexlor
