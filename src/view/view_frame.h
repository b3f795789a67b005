#pragma once
// The view as a camera sees it: the model directions of the picture's right, up and depth, and
// the world window's centre and size. A ray tracer's orthographic camera built from these shows
// the model exactly where the wireframe draws it. Double precision: a ray tracer wants the three
// directions perpendicular to far more digits than single precision holds.

#include "state/view_state.h"

namespace vexlor {

struct Direction {
    double x = 0;
    double y = 0;
    double z = 0;
};

struct ViewFrame {
    Direction right;  // unit model direction of the picture's right
    Direction up;     // unit model direction of the picture's top
    Direction
        forward;  // unit model direction away from the viewer; up x right points at the viewer
    Direction
        centre;  // the model point drawn at the window's centre, in the plane through the origin
    double width = 2;  // the window's extents in world units; negative when the window is inverted
    double height = 2;
};

ViewFrame ViewFrameFor(const ViewState& view);

}  // namespace vexlor
