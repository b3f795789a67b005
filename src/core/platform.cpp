/*
 * Turns the raw input and message boxes of a Platform into typed prompts and warnings, and passes
 * calls from long work to one remembered platform. PromptInteger builds on PromptNumber and that
 * on PromptText, so parsing and the range check happen in one place. The remembered pointer is
 * shared by the whole process, is not owned and has no lock.
 */
#include "core/platform.h"

#include <ctime>

#include "core/number_text.h"

namespace vexlor {

namespace {
Platform* answering = nullptr;
}  // namespace

Platform* SetAnsweringPlatform(Platform* platform) {
    Platform* const before = answering;
    answering = platform;
    return before;
}

// A platform must be forgotten before it is destroyed, or KeepAnswering would call through a
// dangling pointer.
void ForgetAnsweringPlatform(Platform* platform) {
    if (answering == platform) answering = nullptr;
}

void KeepAnswering() {
    if (answering) answering->KeepAnswering();
}

const char* MessageResultCaption(MessageResult result) {
    switch (result) {
        case MessageResult::Ok:
            return "OK";
        case MessageResult::Yes:
            return "Yes";
        case MessageResult::No:
            return "No";
        case MessageResult::Save:
            return "Save";
        case MessageResult::DontSave:
            return "Don't Save";
        case MessageResult::Cancel:
            return "Cancel";
    }
    return "";
}

std::string PromptText(Platform& platform, const std::string& message) {
    return platform.InputBox(message, "", "");
}

double PromptNumber(Platform& platform, const std::string& message) {
    while (true) {
        const std::string answer = PromptText(platform, message);
        const double value = NumberValue(answer);
        // A value beyond a single's range is asked for again; cancelling gives 0.
        if (answer.empty() || FitsSingle(value)) return value;
    }
}

// The range check is that of a single, not of 16 bits: 40000 is accepted and clamped to 32767,
// while 1e39 is asked for again.
int16_t PromptInteger(Platform& platform, const std::string& message) {
    return RoundToInt16(PromptNumber(platform, message));
}

std::string LocalTimeText(const char* pattern) {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[64];
    // strftime returns 0 when the text and its terminator do not fit buf, which makes the result
    // empty.
    return std::string(buf, std::strftime(buf, sizeof buf, pattern, &local));
}

void Warn(Platform& platform, const std::string& text, const std::string& title) {
    platform.MessageBox(text, title, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace vexlor
