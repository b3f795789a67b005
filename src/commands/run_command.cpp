#include "commands/run_command.h"

#include "bezier/bezier_editor.h"
#include "commands/command_registry.h"
#include "export/render_preview.h"
#include "state/app.h"
#include "undo/undo_commands.h"
#include "undo/undo_history.h"
#include "undo/undo_recorder.h"
#include "view/view_window.h"

namespace vexlor {

bool RunNamedCommand(App& app, const std::string& name) {
    CommandHandler handler = FindCommand(name);
    if (!handler) return false;
    app.form.StatusNote.clear();
    // Undo and Redo move through the history; they are not steps of it.
    if (handler == UndoCMD || handler == RedoCMD)
        handler(app);
    else
        RecordCommand(app, name, [&] { handler(app); });
    // Once per command, however many objects it made: the live preview follows the state.
    if (History(app).recording == 0) PreviewSceneChanged(app);
    return true;
}

void PressPicture1(App& app, PointerButton button, bool shift, float x, float y) {
    PressPicture1(app, button, shift ? PointerKeys::Shift : PointerKeys::None, x, y);
}

void PressPicture1(App& app, PointerButton button, PointerKeys keys, float x, float y) {
    app.form.StatusNote.clear();
    const bool pointsWereSelected = !app.bezierEdit.BezSelection.empty();
    RecordCommand(app, "Picture1",
                  [&] { PointerPressed(app, button, keys == PointerKeys::Shift, x, y); });
    ArmPointerDrag(app, button, keys, x, y, pointsWereSelected);
    if (History(app).recording == 0) PreviewSceneChanged(app);
}

void DragPicture1(App& app, float x, float y) { PointerDragMoved(app, x, y); }

void ReleasePicture1(App& app, float x, float y) {
    if (!PointerDragIsUnderWay(app)) {
        app.drag = {};
        return;
    }
    if (app.drag.bezier) {
        app.drag = {};
        RecordCommand(app, "Picture1", [&] { BezierEditAtPointer(app, x, y); });
        PreviewSceneChanged(app);
        return;
    }
    const std::string control = DragStepControl(app);
    const int object = app.drag.object;
    const std::string record = EndObjectDrag(app, x, y);
    app.drag = {};
    RecordCommand(app, control, [&] {
        if (object >= 1 && object <= app.objects.ObjectCount)
            app.objects.Records[static_cast<size_t>(object)] = record;
        // The drag drew over whatever lay beneath; the whole picture is drawn again.
        app.surface.Clear();
        RedrawAll(app);
        ShowCurrentObject(app);
    });
    // A drag renders once, when it ends.
    PreviewSceneChanged(app);
}

void CancelDragPicture1(App& app) {
    PointerDragCancelled(app);
    PreviewSceneChanged(app);
}

}  // namespace vexlor
