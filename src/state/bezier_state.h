#pragma once
// The Bezier editor's selection and the Bezier transform dialog's boxes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexlor {

struct BezierEditState {
    // Indices into the current object's data file: point k of patch p is 16 p + k. Filled by a
    // picking press, emptied by the moving press and when editing ends.
    std::vector<int> BezSelection;
    int16_t BezSelectionCount() const { return static_cast<int16_t>(BezSelection.size()); }
};

// The nine boxes in order: rotation X Y Z (degrees), scale X Y Z, translation X Y Z.
inline constexpr std::array<const char*, 9> BezXformBoxNames = {
    "BezXformRotateX",    "BezXformRotateY",    "BezXformRotateZ",
    "BezXformScaleX",     "BezXformScaleY",     "BezXformScaleZ",
    "BezXformTranslateX", "BezXformTranslateY", "BezXformTranslateZ",
};

struct BezierXformState {
    std::array<std::string, 9> Boxes;
};

}  // namespace vexlor
