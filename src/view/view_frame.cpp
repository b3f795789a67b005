#include "view/view_frame.h"

#include <cmath>

namespace vexlor {

ViewFrame ViewFrameFor(const ViewState& view) {
    // The drawing negates z and then rotates (ViewRotate's coefficients, here in double
    // precision); the rotation's rows, with z negated back, are the picture's axes in the model.
    const double a = view.ViewA, b = view.ViewB, c = view.ViewC;
    const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    ViewFrame f;
    f.right = {cb * cc, -cb * sc, sb};
    f.up = {ca * sc - sa * sb * cc, ca * cc + sa * sb * sc, sa * cb};
    // The negated z makes the model left-handed, as POV-Ray's world is: the viewer stands on
    // the side where the model's z is smallest, as POV-Ray's own default camera does, and the
    // iso view looks down on the scene from above.
    f.forward = {-(sa * sc + ca * sb * cc), -(sa * cc - ca * sb * sc), ca * cb};
    const double cx = (double{view.WXmin} + view.WXmax) / 2;
    const double cy = (double{view.WYmin} + view.WYmax) / 2;
    f.centre = {cx * f.right.x + cy * f.up.x, cx * f.right.y + cy * f.up.y,
                cx * f.right.z + cy * f.up.z};
    f.width = double{view.WXmax} - view.WXmin;
    f.height = double{view.WYmax} - view.WYmin;
    return f;
}

}  // namespace vexlor
