#pragma once
// A platform of scripted answers. Prompts, Yes/No questions and modal dialogs take the next
// queued answer of their kind; an unexpected one fails the test, and so does an answer left over.
// Every prompt and message shown is recorded.

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/platform.h"

namespace vexlor::testing {

struct ShownPrompt {
    std::string message;
    std::string title;
    std::string defaultText;
};

struct ShownMessage {
    std::string text;
    std::string title;
    MessageButtons buttons;
    MessageIcon icon;
};

class FakePlatform : public Platform {
  public:
    ~FakePlatform() override;

    // Queue the answer to the next input prompt; the empty text is a cancel.
    void AnswerPrompt(std::string text) { prompts_.push_back(std::move(text)); }
    void AnswerPrompts(std::initializer_list<std::string> texts) {
        for (const auto& t : texts) AnswerPrompt(t);
    }
    void AnswerQuestion(bool yes) {
        questions_.push_back(yes ? MessageResult::Yes : MessageResult::No);
    }
    // Queue the answer to the next Save / Don't Save / Cancel question.
    void AnswerSaveQuestion(MessageResult choice) { questions_.push_back(choice); }
    // Queue what happens when dialog `name` is next shown modally (set its values, press a button).
    void OnDialog(std::string name, std::function<void()> action) {
        dialogs_.push_back({std::move(name), std::move(action)});
    }

    std::string InputBox(const std::string& message, const std::string& title,
                         const std::string& defaultText) override;
    MessageResult MessageBox(const std::string& text, const std::string& title,
                             MessageButtons buttons, MessageIcon icon) override;
    void Beep() override { ++beeps; }
    void ShowDialog(const std::string& name, bool modal) override;
    void HideDialog(const std::string& name) override { visibleDialogs.erase(name); }
    std::string ShortDate() override { return date; }
    std::string ShortTime() override { return time; }
    void MaximiseWindow() override { maximised = true; }
    std::string PrintMainWindow() override {
        ++prints;
        return {};
    }
    void Quit() override { quit = true; }
    RayTraceProcess* RayTracing() override { return rayTracing; }
    RayTraceProcess* FinalRayTracing() override { return finalRayTracing; }

    // Checks that every queued answer was used, then forgets them.
    void ExpectAllAnswersUsed();
    std::vector<std::string> MessageTexts() const;

    std::vector<ShownPrompt> shownPrompts;
    std::vector<ShownMessage> messages;
    std::vector<std::string> shownDialogs;
    std::set<std::string> visibleDialogs;
    int beeps = 0;
    int prints = 0;
    bool maximised = false;
    bool quit = false;
    std::string date = "20/12/2026";
    std::string time = "10:30";
    // None unless a test gives one (see fake_ray_trace.h).
    RayTraceProcess* rayTracing = nullptr;
    RayTraceProcess* finalRayTracing = nullptr;

  private:
    struct DialogAction {
        std::string name;
        std::function<void()> action;
    };
    std::deque<std::string> prompts_;
    std::deque<MessageResult> questions_;
    std::deque<DialogAction> dialogs_;
};

}  // namespace vexlor::testing
