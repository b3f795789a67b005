/*
 * Fills the mesh-line label from app.view.Bezier.MeshLines on opening and on each change, so the
 * stored count must be updated before MeshLinesChange runs for the label to follow.
 */
#include "bezier/bezier_options.h"

#include "core/number_text.h"
#include "state/app.h"

namespace vexlor {

std::string MeshLinesCaption(int16_t meshLines) { return " " + NumberText(int{meshLines}); }

void BezierSetupCMD(App& app) {
    app.form["MeshLinesText"] = MeshLinesCaption(app.view.Bezier.MeshLines);
    app.platform.ShowDialog(BezierDialogName, false);
}

void MeshLinesChange(App& app) {
    app.form["MeshLinesText"] = MeshLinesCaption(app.view.Bezier.MeshLines);
}

void BezierOptionsOKCMD(App& app) { app.platform.HideDialog(BezierDialogName); }

}  // namespace vexlor
