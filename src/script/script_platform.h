#pragma once
// The platform of a scripted session: prompts, questions, file choices and modal dialogs take
// the answers the script queued, in order; what the program shows is logged as text.

#include <deque>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "core/platform.h"

namespace vexlor {

struct App;

struct QueuedDialog {
    std::string name;
    std::vector<std::pair<std::string, std::string>> controls;
    std::string button;
    int line = 0;
};

class ScriptPlatform : public Platform {
  public:
    explicit ScriptPlatform(std::ostream& log) : log_(log) {}
    void Attach(App& app) { app_ = &app; }

    void QueueAnswer(std::string text, int line) { answers_.push_back({std::move(text), line}); }
    // The caption of the button: Yes, No, Save, Don't Save or Cancel.
    void QueueButton(std::string caption, int line) {
        buttons_.push_back({std::move(caption), line});
    }
    // An empty path cancels the open-file dialog.
    void QueueFile(std::string path, int line) { files_.push_back({std::move(path), line}); }
    void QueueDialog(QueuedDialog dialog) { dialogs_.push_back(std::move(dialog)); }

    std::string InputBox(const std::string& message, const std::string& title,
                         const std::string& defaultText) override;
    MessageResult MessageBox(const std::string& text, const std::string& title,
                             MessageButtons buttons, MessageIcon icon) override;
    void Beep() override;
    void ShowDialog(const std::string& name, bool modal) override;
    void HideDialog(const std::string& name) override;
    std::string ShortDate() override;
    std::string ShortTime() override;
    void Quit() override { quit_ = true; }

    bool QuitRequested() const { return quit_; }
    bool DialogVisible(const std::string& name) const;
    // The first thing the program asked for that the script did not supply, or empty.
    const std::string& Missing() const { return missing_; }
    // Answers nobody asked for, described one per entry.
    std::vector<std::string> LeftOver() const;
    // A queued dialog that could not be applied (unknown control or button).
    const std::string& DialogError() const { return dialogError_; }

  private:
    void Miss(const std::string& what);
    void RunDialog(const QueuedDialog& dialog);

    std::ostream& log_;
    App* app_ = nullptr;
    std::deque<std::pair<std::string, int>> answers_;
    std::deque<std::pair<std::string, int>> buttons_;
    std::deque<std::pair<std::string, int>> files_;
    std::deque<QueuedDialog> dialogs_;
    std::vector<std::string> visible_;
    std::string missing_;
    std::string dialogError_;
    bool quit_ = false;
};

}  // namespace vexlor
