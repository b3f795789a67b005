#pragma once
// BezierXformDialog ("BEZIER XFORM"): rotates, scales and translates every control point of the
// current patch object and rewrites its data file. The record is not changed: the transform is
// baked into the control points.

#include <array>

#include "core/vec3.h"
#include "state/bezier_state.h"

namespace vexlor {

struct App;

inline constexpr const char* BezierXformDialogName = "BezierXformDialog";
inline constexpr const char* BezierXformTitle = "BEZIER XFORM";

// The boxes as numbers: each box's numeric prefix.
struct PatchTransform {
    std::array<float, 3> rotationDeg{};  // about X, Y, Z
    Vec3 scale{1, 1, 1};
    Vec3 translation;
};
PatchTransform ReadBezXformBoxes(const BezierXformState& state);
// Rotation about X, then Y, then Z (a zero angle skipped), then the scale, then the translation,
// in double precision.
Vec3 TransformControlPoint(const Vec3& p, const PatchTransform& t);

// Opens the dialog modally with its boxes at "0.0" and "1".
void BezierXformCMD(App& app);
void BezXformOKCMD(App& app);
// Hides the dialog; nothing changes.
void BezXformCancelCMD(App& app);

}  // namespace vexlor
