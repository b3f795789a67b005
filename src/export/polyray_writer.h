#pragma once
// The Polyray object writer: every primitive is a complete object with its own surface, inside
// groups as well; the export driver writes the "+", "-" and "*" lines between group members.

#include <array>
#include <string>

#include "core/vec3.h"
#include "export/scene_file.h"

namespace vexlor {

// Same arguments as WritePovObject; csgMode only matters to Bezier patches, exportDepth to the
// group openers.
void WritePolyrayObject(SceneFile& out, const std::string& record, const std::string& texture,
                        int csgMode, int exportDepth);

// Up to three lines with comma-separated values: scale, rotate, translate.
void WritePolyrayTransforms(SceneFile& out, const Vec3& scale, const std::array<float, 3>& rotation,
                            const Vec3& translation);

namespace polyray {
// " texture { surface {color Red}}" for a catalogue colour; otherwise three blanks and the
// entry, which Polyray takes as a texture name.
void WriteSurfaceLine(SceneFile& out, const std::string& texture);
}  // namespace polyray

}  // namespace vexlor
