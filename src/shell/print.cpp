/*
 * Prints the window between two full redraws, the first with auto-redraw forced on, and shows any
 * note the platform hands back.
 */
#include "shell/print.h"

#include "state/app.h"
#include "view/view_window.h"

namespace vexlor {

void PrintCMD(App& app) {
    app.surface.SetAutoRedraw(true);
    RedrawAll(app);
    const std::string note = app.platform.PrintMainWindow();
    app.surface.SetAutoRedraw(app.view.AutoRedrawOn == 1);
    RedrawAll(app);
    if (!note.empty())
        app.platform.MessageBox(note, "Print", MessageButtons::Ok, MessageIcon::None);
}

}  // namespace vexlor
