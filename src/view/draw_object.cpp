#include "view/draw_object.h"

#include "core/app.h"

namespace vexlor {

// The wireframes of the object kinds arrive with the view window.
void DrawObject(App&, const std::string&) {}

}  // namespace vexlor
