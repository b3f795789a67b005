#pragma once
// The cameras of the POV-Ray 3.7 scene: the camera dialog's, made renderable, or one that sees
// exactly what the view draws.

#include <string>
#include <vector>

#include "core/object_list.h"
#include "core/vec3.h"
#include "export/camera_block.h"
#include "state/view_state.h"

namespace vexlor {

struct Pov37Camera {
    std::vector<std::string> lines;
    Vec3 location;
};

// How far from the origin the scene's objects reach (planes count by their position only).
float SceneReach(const ObjectList& objects);

// Orthographic, looking along the view's depth from beyond the scene, its picture framing the
// world window as the drawing surface does.
Pov37Camera ViewCamera(const ViewState& view, float reach);

// The dialog's texts as numbers. A location on its look_at point is moved back along the view
// axis, a look along the sky gets another sky, and the right vector is turned round so that the
// picture keeps the views' right-handed axes.
Pov37Camera DialogCamera(const CameraSettings& camera, float reach);

}  // namespace vexlor
