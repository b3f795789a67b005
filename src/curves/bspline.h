#pragma once
// The B-spline curve fitter: a uniform cubic B-spline through control points whose end points
// are repeated three times, so the curve starts exactly at the first control point and ends
// exactly at the last.

#include <vector>

#include "core/vec3.h"

namespace vexlor {

// Samples the curve through `points` into `out` (replacing its contents). The request is raised
// to the smallest multiple of N + 2 not below it (N the number of points), and each of the N + 1
// segments gets that request / (N + 1) samples, rounded half to even; the joint between two
// segments is written once, so `out` holds 1 + (N + 1) x samples points. Returns false, with
// `out` empty, when there are no points or the request is below 1.
bool FitBSpline(const std::vector<Vec3>& points, int requested, std::vector<Vec3>& out);

}  // namespace vexlor
