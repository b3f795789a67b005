#pragma once
// The platform of the headless companion: prompts take queued answers, message boxes go to
// standard error, dialogs are not shown.

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/platform.h"
#include "core/surface.h"

namespace vexlor::cli {

class BatchPlatform : public Platform {
  public:
    explicit BatchPlatform(std::ostream& messages);

    void AnswerPrompt(std::string text) { prompts_.push_back(std::move(text)); }
    void AnswerQuestion(bool yes) { questions_.push_back(yes); }

    std::string InputBox(const std::string& message, const std::string& title,
                         const std::string& defaultText) override;
    MessageResult MessageBox(const std::string& text, const std::string& title,
                             MessageButtons buttons, MessageIcon icon) override;
    void Beep() override {}
    void ShowDialog(const std::string& name, bool modal) override;
    void HideDialog(const std::string&) override {}
    std::string ShortDate() override;
    std::string ShortTime() override;

    // Prompts and questions that had no queued answer, in the order they were asked.
    const std::vector<std::string>& Unanswered() const { return unanswered_; }
    // Every message box text shown.
    const std::vector<std::string>& Messages() const { return messages_; }

  private:
    std::ostream& out_;
    std::deque<std::string> prompts_;
    std::deque<bool> questions_;
    std::vector<std::string> unanswered_;
    std::vector<std::string> messages_;
};

}  // namespace vexlor::cli
