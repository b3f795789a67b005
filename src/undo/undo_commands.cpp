#include "undo/undo_commands.h"

#include <filesystem>

#include "bezier/bezier_editor.h"
#include "core/text_file.h"
#include "state/app.h"
#include "undo/undo_history.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

// Gives every file of the step the version `undo` picks, all of them or none: the files to
// write are replaced together, and a file to remove goes only once they are in place. On a
// failure every file holds what it held before and the text says which file and why.
std::string PutBack(const UndoStep& step, bool undo) {
    std::vector<std::pair<std::string, std::string>> writes, previous;
    std::vector<const FileChange*> removals;
    for (const FileChange& file : step.files) {
        const StoredFile& version = undo ? file.before : file.after;
        if (!version) {
            removals.push_back(&file);
            continue;
        }
        std::optional<std::string> bytes = version->Bytes();
        if (!bytes)
            return "The earlier content of " + file.path + " is no longer in the undo cache.";
        writes.emplace_back(file.path, std::move(*bytes));
        if (const StoredFile& now = undo ? file.after : file.before)
            previous.emplace_back(file.path, now->Text());
    }
    if (const WriteOutcome outcome = WriteFilesTogether(writes); !outcome)
        return "Could not write " + outcome.path + " back: " + WriteFailureReason(outcome.error) +
               ".";
    for (const FileChange* file : removals) {
        std::error_code ec;
        if (std::filesystem::remove(file->path, ec) || !std::filesystem::exists(file->path))
            continue;
        const std::string why = WriteFailureReason(ec.value());
        // The files already written get their bytes of before back, the removed ones too.
        for (const FileChange* gone : removals) {
            if (gone == file) break;
            const StoredFile& now = undo ? gone->after : gone->before;
            if (now) previous.emplace_back(gone->path, now->Text());
        }
        WriteFilesTogether(previous);
        return "Could not remove " + file->path + ": " + why + ".";
    }
    return "";
}

// False, with a message and nothing changed, when the step's files cannot be put back.
bool Apply(App& app, const UndoStep& step, bool undo) {
    if (const std::string problem = PutBack(step, undo); !problem.empty()) {
        Warn(app.platform, problem + (undo ? " Nothing was undone." : " Nothing was redone."),
             undo ? "Undo" : "Redo");
        return false;
    }
    ApplySnapshot(app, undo ? *step.before : *step.after, step.changed);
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
    return true;
}

}  // namespace

void UndoCMD(App& app) {
    // Only between commands: inside one, the step being recorded would start from the wrong
    // scene.
    const UndoStep* step = History(app).recording > 0 ? nullptr : History(app).NextUndo();
    if (!step) return;
    if (Apply(app, *step, true)) History(app).StepBack();
}

void RedoCMD(App& app) {
    const UndoStep* step = History(app).recording > 0 ? nullptr : History(app).NextRedo();
    if (!step) return;
    if (Apply(app, *step, false)) History(app).StepForward();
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
