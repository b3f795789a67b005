#pragma once
// Path > Save (curves as *.PTH): every path object's points, with the object's transform
// applied, written to a ".pth" point file. The export commands run it first.

#include <string>
#include <vector>

#include "core/records.h"
#include "core/vec3.h"

namespace vexlor {

struct App;

// The part of the name before its first "." followed by ".pth".
std::string PathOutputName(const std::string& pointFile);

// True when the text holds only numbers between blanks, commas and line ends (an empty text
// too): what an earlier side file holds.
bool ReadsAsPointFile(const std::string& text);

// Why the side file at `path` may not be replaced ("it is a symbolic link", "it is not a point
// file"), or empty when it is absent, an earlier point file or something the writer refuses
// itself (a directory).
std::string SideFileRefusal(const std::string& path);

// Rotation about X, then Y, then Z (a zero angle is skipped), then scale, then translation.
Vec3 TransformPathPoint(const Vec3& p, const Transform& radians);

void SavePathCMD(App& app);

}  // namespace vexlor
