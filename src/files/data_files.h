#pragma once
// Point, triangle and Bezier patch files: plain text, one group per line, read group by group.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/vec3.h"

namespace vexlor {

using Triangle = std::array<Vec3, 3>;
// Control point k is P(k div 4, k mod 4).
using Patch = std::array<Vec3, 16>;

// Each reader gives nothing when the file cannot be opened. A file that ends inside a group
// drops that incomplete group.
std::optional<std::vector<Vec3>> ReadPointFile(const std::string& path);
std::optional<std::vector<Triangle>> ReadTriangleFile(const std::string& path);
std::optional<std::vector<Patch>> ReadPatchFile(const std::string& path);

// "These data files could not be read; their objects were <done> empty: a.raw, b.bez".
std::string UnreadableDataFilesMessage(const std::vector<std::string>& names,
                                       const std::string& done);

// The same group reading over text already in memory.
std::vector<float> ReadGroups(const std::string& content, size_t groupSize);
std::vector<Vec3> PointsFromText(std::string content);
std::vector<Triangle> TrianglesFromText(std::string content);
std::vector<Patch> PatchesFromText(std::string content);

enum class PointLayout {
    Zone,                         // path generators, path save, flip
    BlankSeparated,               // B-spline fitter, join, the Bezier editor
    BlankSeparatedTrailingBlank,  // merge: one more blank before each line end
};
std::string PointFileText(const std::vector<Vec3>& points, PointLayout layout);

enum class TriangleNumbers {
    Exp,    // sweep and extrude
    Print,  // the polygon triangulator
};
std::string TriangleFileText(const std::vector<Triangle>& triangles, TriangleNumbers numbers);

}  // namespace vexlor
