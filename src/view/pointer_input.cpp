/*
 * Turns a pointer position on the surface into view-plane coordinates, shows them in the form's
 * read-out and appends them to app.points as model points. ViewPlanePosition is the shared path:
 * the read-out and point creation both go through it, so a new point lies where the read-out says.
 */
#include "view/pointer_input.h"

#include <cmath>

#include "core/number_text.h"
#include "core/pattern_text.h"
#include "state/app.h"
#include "view/view_modes.h"
#include "view/view_window.h"

namespace vexlor {

namespace {
float ZeroIfTiny(float v) { return std::fabs(v) < Eps ? 0.0f : v; }
}  // namespace

WorldPoint SnapToGrid(const ViewState& view, const GridDef& grid, int16_t ix, int16_t iy) {
    WorldPoint w = ScreenToWorld(view, ix, iy);
    // Whole steps from the grid's start. With UStart 0 and UStep 10, wx 25 gives 2.5, which rounds
    // to 2 and snaps to 20, while 35 gives 3.5 and snaps to 40.
    const float kx = std::nearbyint((w.wx - grid.UStart) / grid.UStep);
    const float ky = std::nearbyint((w.wy - grid.VStart) / grid.VStep);
    return {grid.UStart + kx * grid.UStep, grid.VStart + ky * grid.VStep};
}

WorldPoint ViewPlanePosition(App& app, float x, float y) {
    const int16_t ix = RoundToInt16(x), iy = RoundToInt16(y);
    CurrentPlane(app.view);
    WorldPoint w = app.view.SnapOn == 0 ? ScreenToWorld(app.view, ix, iy)
                                        : SnapToGrid(app.view, app.view.CurrentGrid, ix, iy);
    return {ZeroIfTiny(w.wx), ZeroIfTiny(w.wy)};
}

void ShowPointerPosition(App& app, float x, float y) {
    const WorldPoint w = ViewPlanePosition(app, x, y);
    app.form["PointWXText"] = PatternText(w.wx, PointerReadoutPattern);
    app.form["PointWYText"] = PatternText(w.wy, PointerReadoutPattern);
}

bool PointCreationIsOn(const App& app) { return app.form.Get("PointONOFF") == "PointOn"; }

void PointONOFF(App& app) {
    // A caption other than "PointOn" counts as off, so the first toggle from an unset caption
    // turns creation on.
    app.form["PointONOFF"] = PointCreationIsOn(app) ? "PointOff" : "PointOn";
}

void AddPointAtPointer(App& app, float x, float y) {
    const WorldPoint w = ViewPlanePosition(app, x, y);
    app.form["PointWXText"] = PatternText(w.wx, PointerReadoutPattern);
    app.form["PointWYText"] = PatternText(w.wy, PointerReadoutPattern);
    Vec3 p{w.wx, w.wy, 0};
    // The coordinate across the view plane becomes 0. A position of (3, 5) is stored as (0, 5, 3)
    // in YZ, (3, 0, 5) in ZX and (3, 5, 0) otherwise.
    switch (ViewModeOf(app.view)) {
        case ViewMode::YZ:
            p = {0, w.wy, w.wx};
            break;
        case ViewMode::ZX:
            p = {w.wx, 0, w.wy};
            break;
        default:
            break;
    }
    PointList& list = app.points;
    list.Points[static_cast<size_t>(list.PointCount)] = p;
    DrawPointMarker(app.view, app.surface, p);
    if (list.PointCount > 0)
        DrawLine3D(app.view, app.surface, p, list.Points[static_cast<size_t>(list.PointCount - 1)]);
    // Raised last, because the code above uses the old count as the new point's index and count -
    // 1 as its predecessor's.
    ++list.PointCount;
}

}  // namespace vexlor
