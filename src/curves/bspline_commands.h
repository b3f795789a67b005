#pragma once
// The Path menu's B-spline commands: a smooth path through the created points or through the
// points of a file, written in the blank-separated layout.

#include <string>

namespace vexlor {

struct App;

// The created points stay, so they remain visible and can feed another command; point
// creation is switched off.
void BSplineCMD(App& app);
void BSplineDataFileCMD(App& app);

inline constexpr const char* BSplineCountPrompt = "Enter Number of Points To Create";
inline constexpr const char* BSplineCountTitle = "B-Spline Curve Fitter";
inline constexpr const char* BSplineDataFileCaption = "Select Data File To Apply B-Spline";

std::string NoPointsMessage(const std::string& file);

}  // namespace vexlor
