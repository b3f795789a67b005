/*
 * Brings a POV scene into the current object list. The command picks the file, works out the free
 * room and an unused base name for data files, and lets the importer produce a result in memory.
 * AppendImport then writes the data files and adds the records, after which the view is fitted if
 * the list was empty, and the report is shown last.
 */
#include "import/import_command.h"

#include <sys/stat.h>

#include <algorithm>

#include "core/file_write.h"
#include "core/platform.h"
#include "export/pov37_camera.h"
#include "files/geometry_files.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "view/projection.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

std::string ImportDataBase(const std::string& scene) {
    std::string base = scene;
    const size_t slash = base.rfind('/');
    const size_t dot = base.rfind('.');
    // A period in a directory name is not an extension: "my.dir/room" stays whole.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
        base = base.substr(0, dot);
    for (int n = 1;; ++n) {
        const std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        // Only the first numbered file is looked for. If "room_1.raw" exists, "room-2" is tried
        // next, then "room-3".
        if (!Exists(candidate + "_1.raw") && !Exists(candidate + "_1.bez")) return candidate;
    }
}

float ImportFrame(const ObjectList& list) {
    // Records starting with "LTS " are left out so they cannot stretch the frame; if there are no
    // others, the full list is measured. A reach of 5 gives about 5.5, while 0.5 is raised to the
    // minimum of 1.
    ObjectList shapes;
    for (int i = 1; i <= list.ObjectCount; ++i)
        if (list.Record(i).rfind("LTS ", 0) != 0)
            shapes.Records[static_cast<size_t>(++shapes.ObjectCount)] = list.Record(i);
    return std::max(1.0f, SceneReach(shapes.ObjectCount > 0 ? shapes : list) * 1.1f);
}

bool AppendImport(App& app, const PovImport& import) {
    if (!import.ok) return false;
    if (!import.dataFiles.empty()) {
        // The files are written before the list changes, so a failed write leaves the scene
        // without records that point to absent data.
        const WriteOutcome written = WriteFilesTogether(import.dataFiles);
        if (!written) {
            Warn(app.platform, WriteFailureText(written), ImportTitle);
            return false;
        }
    }
    ObjectList& list = app.objects;
    for (size_t i = 0; i < import.records.size() && !list.Full(); ++i) {
        AppendRecord(app, import.records[i]);
        // Records and entries run in parallel; the entry goes into the slot ObjectCount names
        // after the append.
        list.TextureEntries[static_cast<size_t>(list.ObjectCount)] = import.entries[i];
    }
    if (import.cameraFound) app.exports.Camera = import.camera;
    ShowCurrentObject(app);
    if (import.listFull) Warn(app.platform, ListFullMessage, ListFullTitle);
    return true;
}

void ImportPOVCMD(App& app) {
    const std::string current = app.files.CurrentFile;
    const std::string previous = app.files.PreviousFile;
    const std::string scene = OpenFileDialog(app, ImportTitle, "*.pov");
    // Importing leaves the geometry file the scene belongs to as it was.
    app.files.CurrentFile = current;
    app.files.PreviousFile = previous;
    if (scene.empty()) return;
    PovImportOptions options;
    options.room = MaxObjects - app.objects.ObjectCount;
    options.dataBase = ImportDataBase(scene);
    const PovImport import = ImportPovScene(scene, options);
    if (!import.ok) {
        Warn(app.platform, PovImportReportText(import), ImportTitle);
        return;
    }
    // This must be noted before the import is appended, since the count no longer tells
    // afterwards.
    const bool empty = app.objects.ObjectCount == 0;
    if (!AppendImport(app, import)) return;
    // A scene that starts with the import is shown whole.
    if (empty) {
        const float reach = ImportFrame(app.objects);
        SetWindow(app.view, -reach, -reach, reach, reach);
        ShowWorldLimits(app);
    }
    RedrawAll(app);
    app.platform.MessageBox(PovImportReportText(import), ImportTitle, MessageButtons::Ok,
                            MessageIcon::None);
}

}  // namespace vexlor
