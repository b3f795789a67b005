#pragma once
// The Poly menu: flat outlines cut into triangles and written as RAW triangle files.

#include <optional>
#include <string>
#include <vector>

#include "core/vec3.h"
#include "files/data_files.h"

namespace vexlor {

struct App;

void PolyFreeHandCMD(App& app);
// The outline is the B-spline through the created points, cut as the fitter would write it.
void PolyBSplineCMD(App& app);
void PolyPathDataCMD(App& app);
void PolyPerforatedCMD(App& app);

// The triangle file of an outline, nine PrintNumber values a line; nothing when the outline has
// fewer than three points.
std::optional<std::string> PolygonFileText(const std::vector<Vec3>& outline);

// The points as they read back from a point file of that layout: the intermediate files of the
// polygon commands hold numbers of seven digits, and the triangles are cut from those.
std::vector<Vec3> ThroughPointFile(const std::vector<Vec3>& points, PointLayout layout);

}  // namespace vexlor
