#pragma once

#include <string>

namespace vexlor {

struct App;
struct OpenDialogState;

inline constexpr const char* OpenDialogName = "OpenDialog";

// Shows the shared open-file dialog modally with the caption and, when not empty, the pattern
// (an empty pattern keeps the last one). Returns the chosen path, or the empty text on cancel.
// A confirmed choice moves CurrentFile to PreviousFile and makes the chosen path current.
std::string OpenFileDialog(App& app, const std::string& caption, const std::string& pattern = "");

// The dialog's buttons.
void OpenDialogOKCMD(App& app);
void OpenDialogCancelCMD(App& app);

// The directory File1 lists: the chosen one, or the working directory before any choice.
std::string DialogDirectory(const OpenDialogState& dialog);
// Directory and file name with exactly one "/" between them.
std::string JoinPath(const std::string& directory, const std::string& name);
// Whether a file name matches a pattern such as "*.cad" or "*.*" (';' separates alternatives).
bool MatchesPattern(const std::string& name, const std::string& pattern);

}  // namespace vexlor
