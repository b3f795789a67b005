#pragma once
// The transform dialog: the current object's nine transform fields as text, replaced on OK.

#include <array>
#include <string>

namespace vexlor {

struct App;

inline constexpr const char* XformDialogName = "XformDialog";

// The nine boxes in order: rotation X Y Z, translation X Y Z, scale X Y Z.
inline constexpr std::array<const char*, 9> XformBoxNames = {
    "XformRotateX",    "XformRotateY", "XformRotateZ", "XformTranslateX", "XformTranslateY",
    "XformTranslateZ", "XformScaleX",  "XformScaleY",  "XformScaleZ",
};

struct XformDialogState {
    std::array<std::string, 9> Boxes;
};

void XformCMD(App& app);
void XformOKCMD(App& app);
void XformCancelCMD(App& app);

}  // namespace vexlor
