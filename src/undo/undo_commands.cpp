#include "undo/undo_commands.h"

#include <filesystem>

#include "bezier/bezier_editor.h"
#include "core/text_file.h"
#include "state/app.h"
#include "undo/undo_history.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

// Gives a file back its stored bytes, or removes it when it did not exist. False on failure.
bool PutBack(const std::string& path, const StoredFile& version) {
    std::error_code ec;
    if (!version) return std::filesystem::remove(path, ec) || !std::filesystem::exists(path, ec);
    return WriteFileAtomically(path, version->Text());
}

void Apply(App& app, const UndoStep& step, bool undo) {
    ApplySnapshot(app, undo ? *step.before : *step.after, step.changed);
    for (const FileChange& file : step.files)
        if (!PutBack(file.path, undo ? file.before : file.after))
            Warn(app.platform, "Could not write " + file.path + " back.", undo ? "Undo" : "Redo");
    // The editor's picked control points may have moved or gone; it stays on while the current
    // object is still a patch, and shows it alone as after an edit.
    app.bezierEdit.BezSelection.clear();
    if (BezierEditIsOn(app) && !CurrentPatchFile(app)) EndBezierEdit(app);
    if (step.changed.window) ShowWorldLimits(app);
    if (BezierEditIsOn(app)) {
        DrawEditView(app);
    } else {
        app.surface.Clear();
        RedrawAll(app);
    }
    if (app.objects.CurrentObject >= 1) app.form.VScroll1 = app.objects.CurrentObject;
    ShowCurrentObject(app);
}

}  // namespace

void UndoCMD(App& app) {
    // Only between commands: inside one, the step being recorded would start from the wrong
    // scene.
    const UndoStep* step = History(app).recording > 0 ? nullptr : History(app).NextUndo();
    if (!step) return;
    Apply(app, *step, true);
    History(app).StepBack();
}

void RedoCMD(App& app) {
    const UndoStep* step = History(app).recording > 0 ? nullptr : History(app).NextRedo();
    if (!step) return;
    Apply(app, *step, false);
    History(app).StepForward();
}

std::string UndoCaption(const App& app) {
    const UndoStep* step = History(app).NextUndo();
    return step ? "Undo " + step->name : "Undo";
}

std::string RedoCaption(const App& app) {
    const UndoStep* step = History(app).NextRedo();
    return step ? "Redo " + step->name : "Redo";
}

bool CanUndo(const App& app) { return History(app).NextUndo() != nullptr; }
bool CanRedo(const App& app) { return History(app).NextRedo() != nullptr; }
bool SceneModified(const App& app) { return History(app).Modified(); }

}  // namespace vexlor
