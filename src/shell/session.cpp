/*
 * Lets the user choose the current object from a list dialog or with the scroll bar.
 * ShowSessionList copies the records into the dialog's lines, and SessionOKCMD later turns the
 * selected line into an object index; both count from 1.
 */
#include "shell/session.h"

#include "state/app.h"
#include "view/view_window.h"

namespace vexlor {

void ShowSessionList(App& app) {
    // Lines past the last object are blanked, so none survive from an earlier, longer scene.
    for (int i = 1; i <= MaxObjects; ++i)
        app.session.Lines[static_cast<size_t>(i - 1)] =
            i <= app.objects.ObjectCount ? app.objects.Record(i) : "";
    // 0 means no line is chosen; OK then keeps the current object.
    app.session.Selected = 0;
    app.platform.ShowDialog(SessionDialogName, false);
}

void SessionOKCMD(App& app) {
    const int k = app.session.Selected;
    if (k >= 1 && k <= MaxObjects) {
        // The list may be older than the scene: a line past the last object selects nothing.
        app.objects.CurrentObject = static_cast<int16_t>(k <= app.objects.ObjectCount ? k : 0);
        app.form.VScroll1 = static_cast<int16_t>(k);
    }
    ShowCurrentObject(app);
    RedrawAll(app);
    app.platform.HideDialog(SessionDialogName);
    if (!AutoRedrawIsOn(app)) RedrawAll(app);
}

void SessionCancelCMD(App& app) {
    app.platform.HideDialog(SessionDialogName);
    ShowCurrentObject(app);
    if (!AutoRedrawIsOn(app)) RedrawAll(app);
}

void VScroll1Change(App& app, int value) {
    if (value < 1 || value > MaxObjects) return;
    app.form.VScroll1 = static_cast<int16_t>(value);
    // With 3 objects, 3 selects the third, while 4 moves the bar and leaves nothing current.
    app.objects.CurrentObject = static_cast<int16_t>(value <= app.objects.ObjectCount ? value : 0);
    ShowCurrentObject(app);
}

}  // namespace vexlor

namespace vexlor {

void VScroll1(App& app) { VScroll1Change(app, app.form.VScroll1); }

}  // namespace vexlor
