/*
 * Stands in for the user: when the program asks for something, the call takes the next entry from
 * the queue for that kind of question. Each kind has its own queue, so order matters within a kind
 * but not between kinds. When a queue is empty or its front entry does not fit, the miss is
 * recorded and the program gets a fallback such as an empty text, No or Cancel, so that the
 * command can go on. Whoever runs the script has to look at Missing and DialogError to learn of
 * it.
 */
#include "script/script_platform.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "commands/command_registry.h"
#include "files/open_file_dialog.h"
#include "script/dialog_controls.h"
#include "state/app.h"

namespace vexlor {

// Keeps the first miss only, since later ones may just follow from the fallback given for it.
void ScriptPlatform::Miss(const std::string& what) {
    if (missing_.empty()) missing_ = what;
}

std::string ScriptPlatform::InputBox(const std::string& message, const std::string& title,
                                     const std::string& defaultText) {
    std::string answer;
    if (answers_.empty()) {
        Miss("no answer for the prompt \"" + message + "\"");
    } else {
        answer = answers_.front().first;
        answers_.pop_front();
    }
    log_ << "prompt " << title << " | " << message << " | " << defaultText << " -> " << answer
         << "\n";
    return answer;
}

MessageResult ScriptPlatform::MessageBox(const std::string& text, const std::string& title,
                                         MessageButtons buttons, MessageIcon) {
    log_ << "message " << title << " | " << text << "\n";
    if (buttons == MessageButtons::Ok) return MessageResult::Ok;
    if (buttons_.empty()) {
        Miss("no button for the question \"" + text + "\"");
        return buttons == MessageButtons::SaveDontSaveCancel ? MessageResult::Cancel
                                                             : MessageResult::No;
    }
    // The entry is used up before its caption is compared. A queued Save met by a Yes/No question
    // is gone, the miss is recorded with the line that queued it, and the answer is No.
    const auto [caption, line] = buttons_.front();
    buttons_.pop_front();
    const bool saveQuestion = buttons == MessageButtons::SaveDontSaveCancel;
    const std::vector<MessageResult> offered =
        saveQuestion
            ? std::vector{MessageResult::Save, MessageResult::DontSave, MessageResult::Cancel}
            : std::vector{MessageResult::Yes, MessageResult::No};
    for (MessageResult answer : offered)
        if (caption == MessageResultCaption(answer)) {
            log_ << "button " << caption << "\n";
            return answer;
        }
    Miss("line " + std::to_string(line) + ": the question \"" + text + "\" has no button " +
         caption);
    return saveQuestion ? MessageResult::Cancel : MessageResult::No;
}

void ScriptPlatform::Beep() { log_ << "beep\n"; }

bool ScriptPlatform::DialogVisible(const std::string& name) const {
    return std::find(visible_.begin(), visible_.end(), name) != visible_.end();
}

void ScriptPlatform::HideDialog(const std::string& name) {
    visible_.erase(std::remove(visible_.begin(), visible_.end(), name), visible_.end());
}

// For a modal dialog the queued answer is applied inside this call, since the program waits for
// the dialog to close. A modeless one, or any shown before Attach, is only marked visible.
void ScriptPlatform::ShowDialog(const std::string& name, bool modal) {
    if (!DialogVisible(name)) visible_.push_back(name);
    if (!modal || !app_) return;
    if (name == OpenDialogName) {
        if (files_.empty()) {
            Miss("no file for the dialog \"" + app_->files.Dialog.Caption + "\"");
            HideDialog(name);
            return;
        }
        const std::string path = files_.front().first;
        files_.pop_front();
        if (path.empty()) {
            OpenDialogCancelCMD(*app_);
            return;
        }
        const std::filesystem::path p(path);
        // Both fields are filled before the OK command runs, because the command is given only the
        // app to find them in. With the working directory /work, scenes/a.txt gives the directory
        // /work/scenes and the file a.txt.
        app_->files.Dialog.Directory = std::filesystem::absolute(p).parent_path().string();
        app_->files.Dialog.SelectedFile = p.filename().string();
        OpenDialogOKCMD(*app_);
        HideDialog(name);
        return;
    }
    // Only the front entry is looked at; one for another dialog stays queued and is not skipped to
    // find a match.
    if (dialogs_.empty() || dialogs_.front().name != name) {
        Miss("no answer for the dialog " + name);
        HideDialog(name);
        return;
    }
    // Copied and taken off the queue first, so a further modal dialog opened by the button finds
    // the next entry at the front.
    const QueuedDialog dialog = dialogs_.front();
    dialogs_.pop_front();
    RunDialog(dialog);
}

void ScriptPlatform::RunDialog(const QueuedDialog& dialog) {
    const std::string where = "line " + std::to_string(dialog.line) + ": ";
    for (const auto& [control, value] : dialog.controls) {
        // A bad setting does not end the loop, so with several the last message is kept.
        switch (SetDialogControl(*app_, dialog.name, control, value)) {
            case SetControlResult::Done:
                break;
            case SetControlResult::UnknownDialog:
            case SetControlResult::UnknownControl:
                dialogError_ = where + dialog.name + " has no control " + control;
                break;
            case SetControlResult::BadValue:
                dialogError_ = where + "the control " + control + " takes 0 or 1, not " + value;
                break;
        }
    }
    CommandHandler press = FindCommand(dialog.button);
    if (!press && dialogError_.empty())
        dialogError_ = where + dialog.name + " has no button " + dialog.button;
    // After an error in the settings the button is not pressed, so a dialog that is still visible
    // below gets a miss recorded as well.
    if (dialogError_.empty()) press(*app_);
    if (DialogVisible(dialog.name)) {
        // The button refused what was set (a message says why): the dialog would stay open.
        Miss("the dialog " + dialog.name + " stayed open after " + dialog.button);
        HideDialog(dialog.name);
    }
}

// Grouped by kind, not by line: answers, buttons, files, then dialogs, each in queue order.
std::vector<std::string> ScriptPlatform::LeftOver() const {
    std::vector<std::string> left;
    for (const auto& [text, line] : answers_)
        left.push_back("line " + std::to_string(line) + ": answer " + text);
    for (const auto& [caption, line] : buttons_)
        left.push_back("line " + std::to_string(line) + ": button " + caption);
    for (const auto& [path, line] : files_)
        left.push_back("line " + std::to_string(line) + ": file " + path);
    for (const auto& d : dialogs_)
        left.push_back("line " + std::to_string(d.line) + ": dialog " + d.name);
    return left;
}

std::string ScriptPlatform::ShortDate() { return LocalTimeText("%x"); }
std::string ScriptPlatform::ShortTime() { return LocalTimeText("%H:%M:%S"); }

}  // namespace vexlor
