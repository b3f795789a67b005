/*
 * Deletes the current object or the whole scene after a Yes in a message box, empties the point
 * list, and leaves the program. Both deletions change app.objects first and then call
 * ShowCurrentObject, so the window's texts follow the list. Exit asks the undo history whether
 * there is unsaved work and picks its question by the answer.
 */
#include "shell/list_commands.h"

#include "bezier/bezier_editor.h"
#include "core/number_text.h"
#include "core/records.h"
#include "files/geometry_files.h"
#include "state/app.h"
#include "undo/undo_history.h"
#include "view/draw_object.h"
#include "view/view_window.h"

namespace vexlor {

void DelCMD(App& app) {
    ObjectList& list = app.objects;
    const int current = list.CurrentObject;
    if (current == 0) return;
    const std::string question = "Delete # " + NumberText(current) + "?";
    if (app.platform.MessageBox(question, "Delete Object", MessageButtons::YesNo,
                                MessageIcon::None) != MessageResult::Yes)
        return;
    // Drawing in white has to come before the shift below, which can put another record at this
    // index.
    app.surface.SetColor(White);
    DrawObject(app, list.Record(current));
    app.surface.SetColor(Black);
    // With 5 objects and the 3rd current, records 4 and 5 move to 3 and 4. The old 5 stays behind
    // as a duplicate until the count drops and ClearAboveCount runs, in that order.
    for (int i = current; i < list.ObjectCount; ++i) {
        list.Records[static_cast<size_t>(i)] = list.Records[static_cast<size_t>(i + 1)];
        list.TextureEntries[static_cast<size_t>(i)] =
            list.TextureEntries[static_cast<size_t>(i + 1)];
    }
    if (list.ObjectCount > 0) --list.ObjectCount;
    list.ClearAboveCount();
    if (list.ObjectCount == 1) {
        list.CurrentObject = 1;
    } else {
        // With none or several left nothing is current, so the Bezier selection, which indexes the
        // current object's data file, has nothing to refer to.
        list.CurrentObject = 0;
        EndBezierEdit(app);
    }
    ShowCurrentObject(app);
}

void DeleteALLCMD(App& app) {
    if (app.platform.MessageBox("Are you Sure?", "Delete ALL", MessageButtons::YesNo,
                                MessageIcon::None) != MessageResult::Yes)
        return;
    app.objects.Clear();
    // Without a name, a later Save on exit goes through Save As.
    app.files.CurrentFile.clear();
    app.surface.Clear();
    DrawAxes(app);
    ShowCurrentObject(app);
    app.form.Caption = ProgramCaption;
    if (app.form.Get("BezierEditStatus") == "Bezier Edit ON") EndBezierEdit(app);
}

void DelPointsCMD(App& app) { app.points.PointCount = 0; }

std::string ExitSaveQuestion(const App& app) {
    const std::string& f = app.files.CurrentFile;
    return "Save the changes to " + (f.empty() ? std::string("the new scene") : f) +
           " before exiting?";
}

void ExitCMD(App& app) {
    if (!History(app).Modified()) {
        if (app.platform.MessageBox("Exit program now?", "EXIT", MessageButtons::YesNo,
                                    MessageIcon::None) == MessageResult::Yes)
            app.platform.Quit();
        return;
    }
    switch (app.platform.MessageBox(ExitSaveQuestion(app), "EXIT",
                                    MessageButtons::SaveDontSaveCancel, MessageIcon::Exclamation)) {
        case MessageResult::Save:
            // An unnamed scene is named as Save As names it; a failed save keeps the program.
            if (!(app.files.CurrentFile.empty() ? SaveSceneAs(app) : SaveScene(app))) return;
            History(app).MarkSaved();
            app.platform.Quit();
            return;
        case MessageResult::DontSave:
            app.platform.Quit();
            return;
        // Cancel and any other answer keep the program running.
        default:
            return;
    }
}

void AboutCMD(App& app) {
    app.platform.MessageBox("VEXLOR is a small CAD program to create scene files for raytracers.",
                            "About VEXLOR", MessageButtons::Ok, MessageIcon::None);
}

}  // namespace vexlor
