/*
 * Runs the shared file dialog and supplies the path and pattern helpers it needs. The caller and
 * the button handlers communicate through the dialog state: OpenFileDialog clears Confirmed, shows
 * the dialog modally, and afterwards reads what the OK handler left in Confirmed and CurrentFile.
 */
#include "files/open_file_dialog.h"

#include <cctype>
#include <filesystem>

#include "state/app.h"

namespace vexlor {

std::string OpenFileDialog(App& app, const std::string& caption, const std::string& pattern) {
    OpenDialogState& dialog = app.files.Dialog;
    dialog.Caption = caption;
    if (!pattern.empty()) dialog.Pattern = pattern;
    // Without this reset, a cancel after an earlier confirmed choice would return the old path as
    // if newly chosen.
    dialog.Confirmed = false;
    app.platform.ShowDialog(OpenDialogName, true);
    return dialog.Confirmed ? app.files.CurrentFile : std::string();
}

void OpenDialogOKCMD(App& app) {
    OpenDialogState& dialog = app.files.Dialog;
    if (dialog.SelectedFile.empty()) {
        app.platform.MessageBox("Select a file first", "", MessageButtons::Ok,
                                MessageIcon::Exclamation);
        // The dialog stays open, so the user can still pick a file.
        return;
    }
    // The old path must be saved before the next line replaces it; a failed Open goes back to it.
    app.files.PreviousFile = app.files.CurrentFile;
    app.files.CurrentFile = JoinPath(DialogDirectory(dialog), dialog.SelectedFile);
    dialog.Confirmed = true;
    app.platform.HideDialog(OpenDialogName);
}

void OpenDialogCancelCMD(App& app) { app.platform.HideDialog(OpenDialogName); }

std::string DialogDirectory(const OpenDialogState& dialog) {
    if (!dialog.Directory.empty()) return dialog.Directory;
    std::error_code ec;
    std::string cwd = std::filesystem::current_path(ec).string();
    return ec ? std::string(".") : cwd;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty()) return name;
    if (directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

namespace {

// Glob match with '*' and '?', case-insensitive as the patterns are written in capitals or not.
bool Glob(const char* name, const char* pattern) {
    if (*pattern == '\0') return *name == '\0';
    // The star either matches nothing or takes one character and tries again. For "a.cad" against
    // "*.cad" it takes the "a", then ".cad" matches literally.
    if (*pattern == '*')
        return Glob(name, pattern + 1) || (*name != '\0' && Glob(name + 1, pattern));
    if (*name == '\0') return false;
    if (*pattern == '?' || std::tolower(static_cast<unsigned char>(*pattern)) ==
                               std::tolower(static_cast<unsigned char>(*name)))
        return Glob(name + 1, pattern + 1);
    return false;
}

}  // namespace

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    size_t start = 0;
    // For "*.cad;*.tex" the pieces start at 0 and 6, and the next start, 12, passes the length of
    // 11 and ends the loop. An empty pattern is tried once and matches only an empty name.
    while (start <= pattern.size()) {
        size_t end = pattern.find(';', start);
        if (end == std::string::npos) end = pattern.size();
        std::string one = pattern.substr(start, end - start);
        // "*.*" lists every file, with or without an extension.
        if (one == "*.*" || one == "*") return true;
        if (Glob(name.c_str(), one.c_str())) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace vexlor
