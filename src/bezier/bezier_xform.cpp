#include "bezier/bezier_xform.h"

#include <cmath>

#include "bezier/bezier_editor.h"
#include "bezier/control_points.h"
#include "core/number_text.h"
#include "core/text_file.h"
#include "files/data_files.h"
#include "state/app.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

float BoxValue(const BezierXformState& state, size_t i) {
    return static_cast<float>(NumberValue(state.Boxes[i]));
}

// The transform is baked into the file, so every turn computes in double precision and a right
// angle turns exactly: a quarter turn of -1 is -1 again, not -.9999999 with 4.371139E-08 beside.
struct Turn {
    double c, s;
};

Turn TurnOf(float degrees) {
    const double r = Rad(degrees);
    double c = std::cos(r), s = std::sin(r);
    if (std::fabs(c) < 1e-12) c = 0;
    if (std::fabs(s) < 1e-12) s = 0;
    return {c, s};
}

struct Point {
    double x, y, z;
};

Point AboutX(const Point& p, Turn t) { return {p.x, t.c * p.y - t.s * p.z, t.s * p.y + t.c * p.z}; }
Point AboutY(const Point& p, Turn t) {
    return {t.c * p.x + t.s * p.z, p.y, -t.s * p.x + t.c * p.z};
}
Point AboutZ(const Point& p, Turn t) { return {t.c * p.x - t.s * p.y, t.s * p.x + t.c * p.y, p.z}; }

}  // namespace

PatchTransform ReadBezXformBoxes(const BezierXformState& state) {
    PatchTransform t;
    for (size_t i = 0; i < 3; ++i) t.rotationDeg[i] = BoxValue(state, i);
    t.scale = {BoxValue(state, 3), BoxValue(state, 4), BoxValue(state, 5)};
    t.translation = {BoxValue(state, 6), BoxValue(state, 7), BoxValue(state, 8)};
    return t;
}

Vec3 TransformControlPoint(const Vec3& p, const PatchTransform& t) {
    Point q{p.x, p.y, p.z};
    if (t.rotationDeg[0] != 0) q = AboutX(q, TurnOf(t.rotationDeg[0]));
    if (t.rotationDeg[1] != 0) q = AboutY(q, TurnOf(t.rotationDeg[1]));
    if (t.rotationDeg[2] != 0) q = AboutZ(q, TurnOf(t.rotationDeg[2]));
    return {static_cast<float>(q.x * t.scale.x + t.translation.x),
            static_cast<float>(q.y * t.scale.y + t.translation.y),
            static_cast<float>(q.z * t.scale.z + t.translation.z)};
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
        const WriteOutcome written =
            WriteFileAtomically(*file, PointFileText(*points, PointLayout::Zone));
        if (!written) Warn(app.platform, RewriteFailedMessage(written), BezierXformTitle);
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
