#pragma once
// The whole POV-Ray 3.7 scene: header, version, gamma, include lines, background, camera, the
// lights and every object, with the CSG groups as their bracketing says.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/object_list.h"
#include "export/camera_block.h"
#include "state/render_state.h"
#include "state/view_state.h"

namespace vexlor {

struct Pov37Options {
    std::string fileName;
    std::string date;
    std::string time;
    // The dialog's camera when its include option is on, otherwise one that matches the view.
    CameraSettings camera;
    ViewState view;
    // The render preview: height-field images are named by their copies beside the scene.
    bool preview = false;
    std::map<std::string, std::string> imageNames;
};

struct Pov37Scene {
    std::string text;
    // Height-field images that were not found; their objects are comments in the text.
    std::vector<std::string> missingImages;
    // Mesh and patch files that could not be read; their objects are comments in the text.
    std::vector<std::string> unreadable;
    // One line per object the scene shows otherwise than its record says.
    std::vector<std::string> notes;
    // Where the lines of each object begin: (line number from 1, object number, 0 for the lines
    // of no object), in the order of the lines.
    std::vector<std::pair<int, int>> objectLines;
};

Pov37Scene Pov37SceneText(const ObjectList& objects, const Pov37Options& options);

// The number of the object that wrote the scene's line (from 1); 0 when none did.
int ObjectAtLine(const Pov37Scene& scene, int line);

// "Object 7 (BOX, texture X)": how a message names an object of the list.
std::string ObjectLabel(const ObjectList& objects, int object);
SceneLineLabels LineLabels(const Pov37Scene& scene, const ObjectList& objects);

// The message after a scene that names missing height-field images.
std::string MissingImagesMessage(const std::vector<std::string>& images);

// What the user must know after the scene was written: the missing images, the unreadable
// data files and the notes, in one text; empty when there is nothing to say.
std::string Pov37Message(const Pov37Scene& scene);

// POV-Ray's error text with the object named in front when it points at a line of the scene
// ("File 'preview.pov' line 23: ...").
std::string ErrorAtObject(const std::string& error, const SceneLineLabels& lines);

inline constexpr const char* Pov37Background = "background { color rgb <0.88, 0.9, 0.93> }";

}  // namespace vexlor
