#include "commands/pointer_dispatch.h"

#include "bezier/bezier_editor.h"
#include "shell/pick.h"
#include "state/app.h"
#include "view/pointer_input.h"
#include "xform/copy_move.h"

namespace vexlor {

void PointerPressed(App& app, PointerButton button, bool, float x, float y) {
    if (BezierEditIsOn(app)) {
        BezierEditAtPointer(app, x, y);
        return;
    }
    if (PointCreationIsOn(app)) {
        // Exact comparisons: any view whose first two angles are both non-zero is the iso view.
        if (app.view.ViewA != 0 && app.view.ViewB != 0) {
            app.platform.MessageBox(IsoPointsMessage, "Creating Points", MessageButtons::Ok,
                                    MessageIcon::None);
        } else if (app.points.PointCount < MaxPoints) {
            AddPointAtPointer(app, x, y);
        }
        return;
    }
    if (button == PointerButton::Left) PickNearestObject(app, x, y);
    if (button == PointerButton::Right) CopyMoveAtPointer(app, x, y);
}

}  // namespace vexlor
