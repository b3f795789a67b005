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
    // The point it looks at and the unit directions of the picture's top and right.
    Vec3 target;
    Vec3 up{0, 1, 0};
    Vec3 right{1, 0, 0};
};

// How far from the origin the scene's objects reach (planes count by their position only,
// lights not at all: they are not seen).
float SceneReach(const ObjectList& objects);

// Orthographic, looking along the view's depth from beyond the scene, its picture framing the
// world window as the drawing surface does.
Pov37Camera ViewCamera(const ViewState& view, float reach);

// The dialog's texts as numbers. A location on its look_at point is moved back along the view
// axis, a look along the sky gets another sky, and the right vector keeps its direction but
// takes the picture's aspect, so a camera placed where a view looks from shows that view's
// picture, unsquashed.
Pov37Camera DialogCamera(const CameraSettings& camera, float reach);

}  // namespace vexlor
