#pragma once
// The View menu's commands and the view tool buttons, named after their controls. Each menu
// item and its tool button run the same handler.

namespace vexlor {

struct App;

void IsoCMD(App& app);
void YXCMD(App& app);
void YZCMD(App& app);
void ZXCMD(App& app);
void ZoomInCMD(App& app);
void ZoomOutCMD(App& app);
// The wheel at surface position (x, y): zoom by the zoom factor about the world point there,
// which stays under the pointer.
void ZoomAtPointer(App& app, bool in, float x, float y);
// One notch of the wheel: the same zoom by a quarter of the factor's exponent (a factor of 2
// gives 1.19), so four notches make one button press.
void ZoomNotchAtPointer(App& app, bool in, float x, float y);
inline constexpr double WheelNotchExponent = 0.25;
// View > Fit All (Home): a square world window around what every object draws, with a margin
// of FitAllMargin of its half size on each side; it beeps when nothing is drawn.
void FitAllCMD(App& app);
inline constexpr double FitAllMargin = 0.05;
// A drag with the middle button between two surface positions: the scene moves with the pointer.
void DragWindow(App& app, float fromX, float fromY, float toX, float toY);
void LeftIcon(App& app);
void RightIcon(App& app);
void UpIcon(App& app);
void DownIcon(App& app);
// PanValueText changed: the pan step is its numeric value.
void PanValueText(App& app);
void WorldCMD(App& app);
void GridCMD(App& app);
void GridSpaceCMD(App& app);
void SnapCMD(App& app);
void ClearScreenCMD(App& app);
void RedrawCMD(App& app);
void AutoRedrawIcon(App& app);

inline constexpr const char* GridPrompt = "Enter # of rows and columns ( must be 2 or more )";
inline constexpr const char* GridPromptTitle = "Grid Definition ";

}  // namespace vexlor
