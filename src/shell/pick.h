#pragma once

namespace vexlor {

struct App;

// Makes the object nearest to the pointer (by its translation, within the square root of 10
// world units) current and highlights it; nothing near leaves no current object.
void PickNearestObject(App& app, float x, float y);

}  // namespace vexlor
