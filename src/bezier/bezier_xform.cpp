#include "bezier/bezier_xform.h"

#include "bezier/bezier_editor.h"
#include "bezier/control_points.h"
#include "core/number_text.h"
#include "core/text_file.h"
#include "files/data_files.h"
#include "program/app.h"
#include "shell/session.h"
#include "view/projection.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

float BoxValue(const BezierXformState& state, size_t i) {
    return static_cast<float>(NumberValue(state.Boxes[i]));
}

}  // namespace

PatchTransform ReadBezXformBoxes(const BezierXformState& state) {
    PatchTransform t;
    for (size_t i = 0; i < 3; ++i) t.rotationDeg[i] = BoxValue(state, i);
    t.scale = {BoxValue(state, 3), BoxValue(state, 4), BoxValue(state, 5)};
    t.translation = {BoxValue(state, 6), BoxValue(state, 7), BoxValue(state, 8)};
    return t;
}

Vec3 TransformControlPoint(const Vec3& p, const PatchTransform& t) {
    Vec3 q = p;
    if (t.rotationDeg[0] != 0) q = RotateAboutX(q, static_cast<float>(Rad(t.rotationDeg[0])));
    if (t.rotationDeg[1] != 0) q = RotateAboutY(q, static_cast<float>(Rad(t.rotationDeg[1])));
    if (t.rotationDeg[2] != 0) q = RotateAboutZ(q, static_cast<float>(Rad(t.rotationDeg[2])));
    q = {q.x * t.scale.x, q.y * t.scale.y, q.z * t.scale.z};
    return OffsetPoint(q, t.translation.x, t.translation.y, t.translation.z);
}

void BezierXformCMD(App& app) {
    if (app.objects.CurrentObject == 0) {
        app.platform.Beep();
        app.platform.MessageBox("Select an object first!", "", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        return;
    }
    // OK could do nothing for any other kind, so the dialog does not open for it.
    if (!CurrentPatchFile(app)) {
        Warn(app.platform, NotABezierPatchMessage, BezierXformTitle);
        return;
    }
    app.bezierXform.Boxes = {"0.0", "0.0", "0.0", "1", "1", "1", "0.0", "0.0", "0.0"};
    app.platform.ShowDialog(BezierXformDialogName, true);
}

void BezXformOKCMD(App& app) {
    const std::optional<std::string> file = CurrentPatchFile(app);
    if (!file) return;
    // A missing, unreadable or malformed file is not written.
    if (std::optional<std::vector<Vec3>> points = ReadControlPoints(*file)) {
        const PatchTransform t = ReadBezXformBoxes(app.bezierXform);
        for (Vec3& p : *points) p = TransformControlPoint(p, t);
        if (!WriteFileAtomically(*file, PointFileText(*points, PointLayout::Zone)))
            Warn(app.platform, RewriteFailedMessage(*file), BezierXformTitle);
    }
    app.platform.HideDialog(BezierXformDialogName);
    if (BezierEditIsOn(app)) {
        // The edit view stays the edit view: the whole scene is not drawn over it.
        DrawEditView(app);
    } else {
        app.surface.Clear();
        RedrawAll(app);
        if (!AutoRedrawIsOn(app)) RedrawAll(app);
    }
    ShowCurrentObject(app);
}

void BezXformCancelCMD(App& app) { app.platform.HideDialog(BezierXformDialogName); }

}  // namespace vexlor
