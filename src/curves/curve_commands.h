#pragma once
// Path > Join 2 Curves, Merge Outer/Inner and Flip Data File: new point files made from
// existing ones.

#include <optional>
#include <string>
#include <vector>

#include "core/vec3.h"
#include "curves/keyhole.h"

namespace vexlor {

struct App;

// Every point of the first curve, then every point of the last; a closed join repeats the
// first curve's first point at the end.
std::vector<Vec3> JoinCurves(const std::vector<Vec3>& first, const std::vector<Vec3>& last,
                             bool closed);

void Join2CurveOpenCMD(App& app);
void Join2CurveClosedCMD(App& app);
void MergeOutInCurveCMD(App& app);
void FlipDataCMD(App& app);

// The open-file dialog for a point file that must exist: its path, or empty (cancelled or
// missing; no message).
std::string ChooseExistingFile(App& app, const std::string& caption);

struct ChosenKeyhole {
    std::string name;
    Keyhole keyhole;
};
// Asks for the outer curve, the inner curve and the output name, then merges the two curves.
// Nothing when a step is cancelled, a file cannot be read, or a curve is too short (a beep).
std::optional<ChosenKeyhole> ChooseKeyhole(App& app, const std::string& title);

}  // namespace vexlor
