#include "core/platform.h"

#include "core/number_text.h"

namespace vexlor {

std::string PromptText(Platform& platform, const std::string& message) {
    return platform.InputBox(message, "", "");
}

double PromptNumber(Platform& platform, const std::string& message) {
    return NumberValue(PromptText(platform, message));
}

int16_t PromptInteger(Platform& platform, const std::string& message) {
    return RoundToInt16(PromptNumber(platform, message));
}

void Warn(Platform& platform, const std::string& text, const std::string& title) {
    platform.MessageBox(text, title, MessageButtons::Ok, MessageIcon::Exclamation);
}

}  // namespace vexlor
