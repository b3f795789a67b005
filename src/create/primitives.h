#pragma once
// The Object menu's primitives and the Misc menu's light. Each asks for its numbers, draws the
// new object, appends its record and makes it current; a cancelled prompt changes nothing.

namespace vexlor {

struct App;

void PlaneXCMD(App& app);
void PlaneYCMD(App& app);
void PlaneZCMD(App& app);
void CylinderCMD(App& app);
void ConeCMD(App& app);
void SphereCMD(App& app);
void EllipsoidCMD(App& app);
void TorusCMD(App& app);
void BoxCMD(App& app);
void HeightFieldCMD(App& app);
void LightCMD(App& app);

inline constexpr const char* HeightFieldCaption = "Select Image File For HeightField";
inline constexpr const char* BlankFileNameMessage =
    "The file name must not contain blanks: a record keeps its fields apart by blanks.";

}  // namespace vexlor
