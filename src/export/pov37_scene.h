#pragma once
// The whole POV-Ray 3.7 scene: header, version, gamma, include lines, background, camera, the
// lights and every object, with the CSG groups as their bracketing says.

#include <map>
#include <string>
#include <vector>

#include "core/object_list.h"
#include "export/camera_block.h"
#include "state/view_state.h"

namespace vexlor {

struct Pov37Options {
    std::string fileName;
    std::string date;
    std::string time;
    std::string colorCatalog;
    // The dialog's camera when its include option is on, otherwise one that matches the view.
    CameraSettings camera;
    ViewState view;
    // The render preview: a scene without a light gets one at the camera, and height-field
    // images are named by their copies beside the scene.
    bool preview = false;
    std::map<std::string, std::string> imageNames;
};

struct Pov37Scene {
    std::string text;
    // Height-field images that were not found; their objects are comments in the text.
    std::vector<std::string> missingImages;
};

Pov37Scene Pov37SceneText(const ObjectList& objects, const Pov37Options& options);

inline constexpr const char* Pov37Background = "background { color rgb <1, 1, 1> }";

}  // namespace vexlor
