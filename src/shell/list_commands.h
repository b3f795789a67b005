#pragma once
// The list commands of the File and Edit menus.

#include <string>

namespace vexlor {

struct App;

void DelCMD(App& app);
void DeleteALLCMD(App& app);
void DelPointsCMD(App& app);
// Exit asks "Exit program now?"; with unsaved changes it asks instead whether to save them
// (Save, Don't Save, Cancel).
void ExitCMD(App& app);
std::string ExitSaveQuestion(const App& app);
void AboutCMD(App& app);

}  // namespace vexlor
