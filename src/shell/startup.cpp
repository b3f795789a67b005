#include "shell/startup.h"

#include "core/app.h"
#include "shell/list_commands.h"

namespace vexlor {

void StartUp(App& app) {
    if (app.startup.FirstActivation != 0) return;
    NewScene(app);
    app.startup.FirstActivation = 1;
    app.platform.MaximiseWindow();
    app.platform.ShowDialog(RayTracerDialogName, true);
}

void SelRayTracerOKCMD(App& app) { app.platform.HideDialog(RayTracerDialogName); }

}  // namespace vexlor
