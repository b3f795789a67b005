/*
 * Asks for a number until the answer is usable or empty; the size prompt builds on the position
 * prompt and also refuses values near zero.
 */
#include "create/creation_prompts.h"

#include <cmath>

#include "core/number_text.h"
#include "core/platform.h"
#include "core/vec3.h"

namespace vexlor {

std::optional<float> PromptPosition(Platform& platform, const std::string& message,
                                    const std::string& defaultText) {
    while (true) {
        const std::string answer = platform.InputBox(message, "", defaultText);
        // Tested before parsing, so an empty answer ends the loop instead of being asked again.
        if (answer.empty()) return std::nullopt;
        // A value beyond a single's range is asked for again.
        if (const std::optional<float> value = SingleValue(answer)) return value;
    }
}

std::optional<float> PromptSize(Platform& platform, const std::string& message,
                                const std::string& defaultText) {
    while (true) {
        std::optional<float> value = PromptPosition(platform, message, defaultText);
        // The magnitude counts: -2 is accepted, 0.000001 is asked for again.
        if (!value || std::fabs(*value) >= Eps) return value;
    }
}

}  // namespace vexlor
