#include "cli/batch_platform.h"

#include <ostream>

namespace vexlor::cli {

BatchPlatform::BatchPlatform(std::ostream& messages) : out_(messages) {}

std::string BatchPlatform::InputBox(const std::string& message, const std::string&,
                                    const std::string&) {
    if (prompts_.empty()) {
        unanswered_.push_back(message);
        return "";
    }
    std::string answer = prompts_.front();
    prompts_.pop_front();
    return answer;
}

MessageResult BatchPlatform::MessageBox(const std::string& text, const std::string& title,
                                        MessageButtons buttons, MessageIcon) {
    messages_.push_back(text);
    out_ << (title.empty() ? "" : title + ": ") << text << "\n";
    if (buttons == MessageButtons::Ok) return MessageResult::Ok;
    // Nothing here can save on the user's behalf: the question is cancelled.
    if (buttons == MessageButtons::SaveDontSaveCancel) return MessageResult::Cancel;
    if (questions_.empty()) {
        unanswered_.push_back(text);
        return MessageResult::No;
    }
    bool yes = questions_.front();
    questions_.pop_front();
    return yes ? MessageResult::Yes : MessageResult::No;
}

void BatchPlatform::ShowDialog(const std::string& name, bool modal) {
    // A modal dialog cannot be answered here; the command sees it cancelled.
    if (modal) unanswered_.push_back("dialog " + name);
}

// The short date and time forms the desktop program's locale gives by default; the time keeps
// its seconds, as the scene header shows them.
std::string BatchPlatform::ShortDate() { return LocalTimeText("%x"); }
std::string BatchPlatform::ShortTime() { return LocalTimeText("%H:%M:%S"); }

}  // namespace vexlor::cli
