#pragma once
// The two kinds of number prompt of the creation commands.

#include <optional>
#include <string>

namespace vexlor {

class Platform;

// A size: asked again while it is practically zero (0 and "abc" included). Empty when the user
// cancels or answers nothing.
std::optional<float> PromptSize(Platform& platform, const std::string& message,
                                const std::string& defaultText = "");
// A position: any value, 0 included. Empty when the user cancels or answers nothing.
std::optional<float> PromptPosition(Platform& platform, const std::string& message,
                                    const std::string& defaultText = "");

}  // namespace vexlor
