// Save and Save As: the three files of the set are written as one step.

#include "core/file_write.h"
#include "core/text_file.h"
#include "files/geometry_files.h"
#include "files/open_file_dialog.h"
#include "state/app.h"

namespace vexlor {

namespace {

std::string WriteFailedMessage(const WriteOutcome& outcome) {
    if (outcome.mixed)
        return WriteFailureText(outcome) +
               " Some files of the set were replaced and could not be put back.";
    return WriteFailureText(outcome) + " Nothing was saved.";
}

// Saving over a file that Open loaded only partly loses the records it could not load; the
// user is asked first, and No is the default.
bool MayOverwrite(App& app, const std::string& f) {
    const FileState& files = app.files;
    if (files.TruncatedFile.empty() || !SameFile(files.TruncatedFile, f)) return true;
    const int held = files.TruncatedCount;
    const std::string question = f + " held " + std::to_string(held) +
                                 " objects; this scene has the first " +
                                 std::to_string(MaxObjects) + ". Overwrite " + f +
                                 " and lose the other " + std::to_string(held - MaxObjects) + "?";
    return app.platform.MessageBox(question, "Save", MessageButtons::YesNoDefaultNo,
                                   MessageIcon::Exclamation) == MessageResult::Yes;
}

// Writes the three files of the set as one step; false (and a message) when that fails.
bool WriteSet(App& app, const std::string& f, const std::string& tex, const std::string& w) {
    // "scene.tex" as the geometry file would be written over by its own texture file.
    if (SameFile(f, tex) || SameFile(f, w)) {
        Warn(app.platform,
             "The geometry file " + f +
                 " has the name of its own texture or window file. Nothing was saved.",
             "Save File Error");
        return false;
    }
    if (!MayOverwrite(app, f)) return false;
    const WriteOutcome outcome = WriteFilesTogether({{f, GeometryFileText(app.objects)},
                                                     {tex, TextureFileText(app.objects)},
                                                     {w, WindowFileText(app.view)}});
    if (!outcome) {
        Warn(app.platform, WriteFailedMessage(outcome), "Save File Error");
        return false;
    }
    if (!app.files.TruncatedFile.empty() && SameFile(app.files.TruncatedFile, f))
        app.files.TruncatedFile.clear();
    return true;
}

}  // namespace

bool SaveScene(App& app) {
    if (app.files.CurrentFile.empty()) {
        OpenFileDialog(app, "Save A Geometry File");
        if (app.files.CurrentFile.empty()) return false;
    }
    const std::string f = app.files.CurrentFile;
    app.files.TexFileName = BaseName(f) + ".tex";
    if (!WriteSet(app, f, app.files.TexFileName, BaseName(f) + ".wrl")) return false;
    app.form.Caption = f;
    return true;
}

bool SaveSceneAs(App& app) {
    const std::string message =
        "Enter new file name as [Drive:\\dir1\\dir2\\..\\]name (no extension)";
    const std::string title = "Save As...";
    const std::string offered =
        app.files.CurrentFile.empty() ? "" : BaseName(app.files.CurrentFile);
    std::string answer = app.platform.InputBox(message, title, offered);
    // Only the name may not hold a period: a directory such as "my.project" is fine.
    while (FileNamePart(answer).find('.') != std::string::npos)
        answer = app.platform.InputBox(message, title, answer);
    if (answer.empty()) return false;
    const std::string f = answer + ".cad";
    if (!WriteSet(app, f, answer + ".tex", answer + ".wrl")) return false;
    app.files.CurrentFile = f;
    app.files.TexFileName = answer + ".tex";
    app.form.Caption = f;
    return true;
}

void SaveCMD(App& app) { SaveScene(app); }
void SaveAsCMD(App& app) { SaveSceneAs(app); }

}  // namespace vexlor
