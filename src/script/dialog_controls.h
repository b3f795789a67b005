#pragma once
// The controls of the modal dialogs by name, as a script sets them before pressing a button:
// text boxes take the text, option buttons and check boxes 0 or 1, combo boxes the text.

#include <string>

namespace vexlor {

struct App;

enum class SetControlResult { Done, UnknownDialog, UnknownControl, BadValue };

SetControlResult SetDialogControl(App& app, const std::string& dialog, const std::string& control,
                                  const std::string& value);

}  // namespace vexlor
