#include "commands/file_commands.h"

#include "files/geometry_files.h"
#include "state/app.h"
#include "view/view_window.h"

namespace vexlor {

void OpenCMD(App& app) {
    if (!OpenGeometrySet(app)) return;
    ShowWorldLimits(app);
    app.surface.Clear();
    RedrawAll(app);
}

void MergeCMD(App& app) {
    if (!MergeGeometrySet(app)) return;
    app.surface.Clear();
    RedrawAll(app);
}

}  // namespace vexlor
