#pragma once

#include <string>

namespace vexlor {

// The shared open-file dialog's values; they persist for the whole run.
struct OpenDialogState {
    std::string Caption = "Files";
    std::string Pattern = "*.cad";
    // The directory File1 lists; empty means the working directory.
    std::string Directory;
    // The name selected in File1 (no directory); empty when none is selected.
    std::string SelectedFile;
    // Set by OK, cleared when the dialog is shown.
    bool Confirmed = false;
};

struct FileState {
    // The current geometry file, and the open-file dialog's result.
    std::string CurrentFile;
    // What CurrentFile held before the last confirmed choice.
    std::string PreviousFile;
    std::string TexFileName;
    OpenDialogState Dialog;
    // A geometry file that Open loaded only partly, and how many records it held: saving over
    // it asks first. Empty once that file has been written again.
    std::string TruncatedFile;
    int TruncatedCount = 0;
};

}  // namespace vexlor
