#pragma once
// The POV-Ray object writer: one record of the object list becomes the lines of its object,
// using the shapes of POV-Ray's "shapes.inc". Group markers become union, difference,
// intersection and composite blocks.

#include <array>
#include <string>

#include "core/vec3.h"
#include "export/scene_file.h"

namespace vexlor {

// csgMode 1: the record is a member of a union, difference or intersection and is written as a
// bare shape; 0: as a complete object with its own texture. exportDepth is the number of groups
// open at this record, counting an opener itself.
void WritePovObject(SceneFile& out, const std::string& record, const std::string& texture,
                    int csgMode, int exportDepth);

// Up to three lines: scale (unless every factor is 1 or -1), rotate, translate (unless all three
// values are practically zero).
void WritePovTransforms(SceneFile& out, const Vec3& scale, const std::array<float, 3>& rotation,
                        const Vec3& translation);

namespace pov {
// " texture {color Red}" for a catalogue colour, " texture {Jade}" for anything else.
void WriteSurfaceLine(SceneFile& out, const std::string& texture);
}  // namespace pov

}  // namespace vexlor
