#pragma once
// The list commands of the File and Edit menus.

namespace vexlor {

struct App;

void DelCMD(App& app);
void DeleteALLCMD(App& app);
void CopyCMD(App& app);
void DelPointsCMD(App& app);
void ExitCMD(App& app);
void AboutCMD(App& app);

// Switches the Bezier editor off (caption back to "Bezier Edit OFF") and drops its selection.
void EndBezierEdit(App& app);

}  // namespace vexlor
