#include "undo/undo_commands.h"

#include <filesystem>

#include "bezier/bezier_editor.h"
#include "core/text_file.h"
#include "program/app.h"
#include "shell/list_commands.h"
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
    const UndoStep* step = app.undo.recording > 0 ? nullptr : app.undo.NextUndo();
    if (!step) return;
    Apply(app, *step, true);
    app.undo.StepBack();
}

void RedoCMD(App& app) {
    const UndoStep* step = app.undo.recording > 0 ? nullptr : app.undo.NextRedo();
    if (!step) return;
    Apply(app, *step, false);
    app.undo.StepForward();
}

std::string UndoCaption(const App& app) {
    const UndoStep* step = app.undo.NextUndo();
    return step ? "Undo " + step->name : "Undo";
}

std::string RedoCaption(const App& app) {
    const UndoStep* step = app.undo.NextRedo();
    return step ? "Redo " + step->name : "Redo";
}

bool CanUndo(const App& app) { return app.undo.NextUndo() != nullptr; }
bool CanRedo(const App& app) { return app.undo.NextRedo() != nullptr; }
bool SceneModified(const App& app) { return app.undo.Modified(); }

}  // namespace vexlor
