/*
 * Runs the export from the menu command to the written file: refresh the path files, check for
 * objects, ask for a name, build the whole scene in memory, then write it.
 */
#include "export/pov37_export.h"

#include <filesystem>

#include "core/text_file.h"
#include "curves/save_path.h"
#include "state/app.h"

namespace vexlor {

Pov37Options Pov37OptionsFor(App& app, const std::string& fileName) {
    Pov37Options options;
    options.fileName = fileName;
    options.date = app.platform.ShortDate();
    options.time = app.platform.ShortTime();
    options.camera = app.exports.Camera;
    options.view = app.view;
    return options;
}

std::string Pov37NameFor(const std::string& currentFile) {
    if (currentFile.empty()) return Pov37DefaultName;
    // Only the last extension is replaced, and one is added if there is none: "a.b.cad" gives
    // "a.b.pov".
    return std::filesystem::path(currentFile).replace_extension(".pov").string();
}

ExportResult ExportPov37(App& app) {
    if (app.objects.ObjectCount < 1) {
        Warn(app.platform, NoObjectsMessage, Pov37Title);
        app.platform.Beep();
        return ExportResult::NoObjects;
    }
    // The name is asked for before the scene is built, since the scene's first line carries it.
    const std::string name =
        app.platform.InputBox(ExportPromptMessage, Pov37Title, Pov37NameFor(app.files.CurrentFile));
    if (name.empty()) return ExportResult::Cancelled;
    const Pov37Scene scene = Pov37SceneText(app.objects, Pov37OptionsFor(app, name));
    if (const WriteOutcome outcome = WriteFileAtomically(name, scene.text); !outcome) {
        Warn(app.platform, WriteFailureText(outcome) + " Nothing was exported.", Pov37Title);
        return ExportResult::WriteFailed;
    }
    // The file already exists at this point: missing images or unreadable data only bring a
    // warning, and the result is still Written.
    if (const std::string message = Pov37Message(scene); !message.empty())
        Warn(app.platform, message, Pov37Title);
    return ExportResult::Written;
}

void POV37CMD(App& app) {
    SavePathCMD(app);
    ExportPov37(app);
}

}  // namespace vexlor
