/*
 * Stands in for the user by answering prompts, questions and modal dialogs from three queues that
 * a test fills beforehand. What is shown is recorded first, then the front answer is taken, so
 * answers must be queued in the order they are needed. An unexpected request and an unused answer
 * both fail the test, but the call still returns a harmless value so that the command under test
 * can finish.
 */
#include "support/fake_platform.h"

#include <gtest/gtest.h>

namespace vexlor::testing {

// Catches leftovers in tests that do not check for them. After an explicit check the queues are
// empty, so nothing is reported twice.
FakePlatform::~FakePlatform() { ExpectAllAnswersUsed(); }

std::string FakePlatform::InputBox(const std::string& message, const std::string& title,
                                   const std::string& defaultText) {
    shownPrompts.push_back({message, title, defaultText});
    if (prompts_.empty()) {
        ADD_FAILURE() << "unexpected prompt \"" << message << "\" (title \"" << title << "\")";
        return "";
    }
    std::string answer = prompts_.front();
    prompts_.pop_front();
    return answer;
}

MessageResult FakePlatform::MessageBox(const std::string& text, const std::string& title,
                                       MessageButtons buttons, MessageIcon icon) {
    messages.push_back({text, title, buttons, icon});
    // A message with just an OK button uses up no answer; tests find it in `messages`.
    if (buttons == MessageButtons::Ok) return MessageResult::Ok;
    if (questions_.empty()) {
        ADD_FAILURE() << "unexpected question \"" << text << "\" (title \"" << title << "\")";
        return buttons == MessageButtons::SaveDontSaveCancel ? MessageResult::Cancel
                                                             : MessageResult::No;
    }
    const MessageResult answer = questions_.front();
    questions_.pop_front();
    const bool saveQuestion = buttons == MessageButtons::SaveDontSaveCancel;
    const bool saveAnswer = answer != MessageResult::Yes && answer != MessageResult::No;
    // The answer must belong to the buttons shown. Yes queued for a Save / Don't Save / Cancel
    // question fails and is turned into Cancel.
    if (saveQuestion != saveAnswer) {
        ADD_FAILURE() << "the question \"" << text << "\" has no button "
                      << MessageResultCaption(answer);
        return saveQuestion ? MessageResult::Cancel : MessageResult::No;
    }
    return answer;
}

void FakePlatform::ShowDialog(const std::string& name, bool modal) {
    shownDialogs.push_back(name);
    visibleDialogs.insert(name);
    if (!modal) return;
    // Looks at the front of the queue alone. On a wrong name the scripted action stays queued and
    // is reported again as left over.
    if (dialogs_.empty() || dialogs_.front().name != name) {
        ADD_FAILURE() << "unexpected modal dialog " << name
                      << (dialogs_.empty() ? "" : " (expected " + dialogs_.front().name + ")");
        visibleDialogs.erase(name);
        return;
    }
    // Taken off the queue before it runs, because the action may itself open a modal dialog, which
    // must find its own script at the front.
    auto action = std::move(dialogs_.front().action);
    dialogs_.pop_front();
    action();
    // The action has to close the dialog, as a modal one would otherwise keep waiting for the
    // user.
    if (visibleDialogs.count(name)) {
        ADD_FAILURE() << "modal dialog " << name << " was left open by its scripted action";
        visibleDialogs.erase(name);
    }
}

void FakePlatform::ExpectAllAnswersUsed() {
    for (const auto& p : prompts_) ADD_FAILURE() << "prompt answer left over: \"" << p << "\"";
    for (MessageResult q : questions_)
        ADD_FAILURE() << "question answer left over: " << MessageResultCaption(q);
    for (const auto& d : dialogs_) ADD_FAILURE() << "dialog answer left over: " << d.name;
    prompts_.clear();
    questions_.clear();
    dialogs_.clear();
}

std::vector<std::string> FakePlatform::MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : messages) texts.push_back(m.text);
    return texts;
}

}  // namespace vexlor::testing
