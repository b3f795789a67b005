#pragma once
// What the sweep, extrude, curve and polygon commands share: the record that names a data file,
// the file written before its record is added, and the current geometry file kept.

#include <string>

#include "core/file_write.h"

namespace vexlor {

struct App;

// code + " " + file + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"
std::string DataFileRecord(const std::string& typeCode, const std::string& file);

// Writes the data file completely, then adds the record naming it as the new current object.
// When the file cannot be written the user is told (with the command's title) and nothing is
// added; returns false then.
bool WriteAndAddObject(App& app, const std::string& typeCode, const std::string& file,
                       const std::string& content, const std::string& title);

// Tells the user that `file` could not be written and nothing changed.
void ReportWriteFailure(App& app, const WriteOutcome& outcome, const std::string& title);

// Switches point creation off: the PointONOFF caption becomes "PointOff".
void PointCreationOff(App& app);

// Puts CurrentFile back on every way out of a command that only reads other files; optionally
// sets the open-file dialog's pattern back to "*.cad" as well.
class KeepCurrentFile {
  public:
    explicit KeepCurrentFile(App& app, bool restorePattern = false);
    ~KeepCurrentFile();
    KeepCurrentFile(const KeepCurrentFile&) = delete;
    KeepCurrentFile& operator=(const KeepCurrentFile&) = delete;

  private:
    App& app_;
    std::string saved_;
    bool restorePattern_;
};

}  // namespace vexlor
