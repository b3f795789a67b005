#pragma once

#include <string>

namespace vexlor {

struct App;

// Draws one record's wireframe in the surface's current colour (colour 15 erases it).
void DrawObject(App& app, const std::string& record);

}  // namespace vexlor
