#pragma once
// The texture names that POV-Ray's "textures.inc" declares (textures and pigments, both of which
// a texture block takes by name).

#include <string>

namespace vexlor {

bool IsPovRayTextureName(const std::string& name);

}  // namespace vexlor
