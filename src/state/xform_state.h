#pragma once
// The transform dialog's nine boxes: the current object's transform fields as text.

#include <array>
#include <string>

namespace vexlor {

inline constexpr const char* XformDialogName = "XformDialog";

// The nine boxes in order: rotation X Y Z, translation X Y Z, scale X Y Z.
inline constexpr std::array<const char*, 9> XformBoxNames = {
    "XformRotateX",    "XformRotateY", "XformRotateZ", "XformTranslateX", "XformTranslateY",
    "XformTranslateZ", "XformScaleX",  "XformScaleY",  "XformScaleZ",
};

struct XformDialogState {
    std::array<std::string, 9> Boxes;
};

}  // namespace vexlor
