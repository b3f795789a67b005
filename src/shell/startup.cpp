#include "shell/startup.h"

#include "export/render_preview.h"
#include "files/data_file_cache.h"
#include "shell/list_commands.h"
#include "state/app.h"
#include "undo/undo_history.h"
#include "view/view_window.h"

namespace vexlor {

void NewScene(App& app) {
    app.objects.Clear();
    SharedDataFiles().SetSearchFolders({});
    app.files.CurrentFile.clear();
    app.create.GroupDepth = 0;
    app.points.PointCount = 0;
    app.form["PointONOFF"] = "PointOff";
    // The window, pan step, auto-redraw, zoom factor, grid, snap, iso view, viewport, a cleared
    // surface with the axes drawn, the limit read-outs and the grid lattice.
    ResetView(app);
    ShowCurrentObject(app);
    app.form.Caption = ProgramCaption;
    app.form.VScroll1 = 1;
    // The Bezier options keep their mesh-line count; the editor is switched off.
    BezierDisplay& bezier = app.view.Bezier;
    app.form["MeshLinesText"] = " " + std::to_string(bezier.MeshLines);
    bezier.ControlGridStatus = true;
    bezier.MeshStatus = false;
    app.form["BezierEditStatus"] = "Bezier Edit OFF";
    app.bezierEdit.BezSelection.clear();
}

void NewCMD(App& app) {
    const bool replacing = History(app).Modified();
    NewScene(app);
    if (replacing) app.form.StatusNote = ReplacedChangesNote;
    ReplaceSceneInPreview(app, "New started an empty scene.");
}

void StartUp(App& app) {
    if (app.startup.FirstActivation != 0) return;
    NewScene(app);
    app.startup.FirstActivation = 1;
    app.platform.MaximiseWindow();
    app.platform.ShowDialog(RayTracerDialogName, true);
}

void SelRayTracerOKCMD(App& app) { app.platform.HideDialog(RayTracerDialogName); }

}  // namespace vexlor
