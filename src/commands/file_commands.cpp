/*
 * Reads a geometry file set into the scene, then clears the surface, redraws everything and
 * reports missing data files. When the read returns false, both commands stop before any of that.
 */
#include "commands/file_commands.h"

#include "export/render_preview.h"
#include "files/geometry_files.h"
#include "files/missing_data_files.h"
#include "shell/startup.h"
#include "state/app.h"
#include "undo/undo_history.h"
#include "view/view_window.h"

namespace vexlor {

void OpenCMD(App& app) {
    // Asked before the open, so the note is about the scene being replaced.
    const bool replacing = History(app).Modified();
    if (!OpenGeometrySet(app)) return;
    if (replacing) app.form.StatusNote = ReplacedChangesNote;
    ReplaceSceneInPreview(app, "Another scene was opened: Render Again shows it.");
    ShowWorldLimits(app);
    app.surface.Clear();
    RedrawAll(app);
    ReportMissingDataFiles(app);
}

void MergeCMD(App& app) {
    if (!MergeGeometrySet(app)) return;
    app.surface.Clear();
    RedrawAll(app);
    ReportMissingDataFiles(app);
}

}  // namespace vexlor
