#pragma once
// The list commands of the File and Edit menus.

namespace vexlor {

struct App;

void DelCMD(App& app);
void DeleteALLCMD(App& app);
void DelPointsCMD(App& app);
void ExitCMD(App& app);
void AboutCMD(App& app);

}  // namespace vexlor
