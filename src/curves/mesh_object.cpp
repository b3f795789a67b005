/*
 * Pairs a data file on disk with the record that names it, writing the file first so that a failed
 * write adds no record. KeepCurrentFile saves the current file name and restores it when its scope
 * ends.
 */
#include "curves/mesh_object.h"

#include "core/records.h"
#include "core/text_file.h"
#include "state/app.h"

namespace vexlor {

// Blanks separate the fields of a record, so the file name must contain none.
std::string DataFileRecord(const std::string& typeCode, const std::string& file) {
    return typeCode + " " + file + " " + IdentityTransformText;
}

void ReportWriteFailure(App& app, const WriteOutcome& outcome, const std::string& title) {
    Warn(app.platform,
         "Could not write the file " + outcome.path + ": " + WriteFailureReason(outcome.error) +
             ". Nothing was changed.",
         title);
}

bool WriteAndAddObject(App& app, const std::string& typeCode, const std::string& file,
                       const std::string& content, const std::string& title) {
    if (!CheckRoomForRecord(app)) return false;
    if (const WriteOutcome written = WriteFileAtomically(file, content); !written) {
        ReportWriteFailure(app, written, title);
        return false;
    }
    // If the append fails, the result is false but the newly written file stays on disk.
    return AppendRecord(app, DataFileRecord(typeCode, file));
}

void PointCreationOff(App& app) { app.form["PointONOFF"] = "PointOff"; }

KeepCurrentFile::KeepCurrentFile(App& app, bool restorePattern)
    : app_(app), saved_(app.files.CurrentFile), restorePattern_(restorePattern) {}

KeepCurrentFile::~KeepCurrentFile() {
    app_.files.CurrentFile = saved_;
    if (restorePattern_) app_.files.Dialog.Pattern = "*.cad";
}

}  // namespace vexlor
