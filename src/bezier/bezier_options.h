#pragma once
// BezierDialog ("Bezier Patch Options"): how patch objects are drawn. It is modeless and keeps
// its values while hidden; the options apply from the next drawing of a patch object.

#include <cstdint>
#include <string>

namespace vexlor {

struct App;

inline constexpr const char* BezierDialogName = "BezierDialog";
inline constexpr int16_t MinMeshLines = 3;
inline constexpr int16_t MaxMeshLines = 13;

// MeshLinesText: the count with a leading blank (" 4").
std::string MeshLinesCaption(int16_t meshLines);

// Misc > Bezier Setup: shows the dialog beside the main window.
void BezierSetupCMD(App& app);
// The MeshLines scroll bar moved: its label shows the new count.
void MeshLinesChange(App& app);
// Hides the dialog; nothing is redrawn.
void BezierOptionsOKCMD(App& app);

}  // namespace vexlor
