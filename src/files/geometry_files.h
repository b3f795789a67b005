#pragma once
// The geometry file set: ".cad" (the records), ".tex" (the texture entries) and ".wrl" (the
// world window), sharing one base name.

#include <optional>
#include <string>

#include "core/object_list.h"
#include "state/view_state.h"

namespace vexlor {

struct App;

// The path up to the first period of its file name; the whole path when the name has none. A
// period that starts the name (a hidden file) is part of it, and periods in the directories
// are not looked at, so "my.project/scene.cad" gives "my.project/scene".
std::string BaseName(const std::string& path);
// The part of the path after its last "/".
std::string FileNamePart(const std::string& path);

// The folder of a scene file, where its data files are looked for too.
std::string SceneFolder(const std::string& f);

// Open and Merge up to the redraw, which the command asks for: true when the scene changed.
bool OpenGeometrySet(App& app);
bool MergeGeometrySet(App& app);
void SaveCMD(App& app);
void SaveAsCMD(App& app);
// Save and Save As; true when the three files were written.
bool SaveScene(App& app);
bool SaveSceneAs(App& app);

// What opening a file set produced, before it replaces the scene.
struct LoadedSet {
    ObjectList objects;
    bool textureFileFound = false;
    bool windowFileFound = false;
    ViewState window;        // only the world window is read
    bool truncated = false;  // the file held more records than the list has room for
    int heldCount = 0;       // the records the file held
};

// Reads the set of geometry file f as Open does; nothing when f cannot be read.
std::optional<LoadedSet> ReadGeometrySet(const std::string& f, const ViewState& currentWindow);

// Loads the set of geometry file f into the scene as Open does, without the dialog and without
// drawing: the messages of the missing-file cases, the world window, the caption and the
// read-outs. OpenCMD then clears and redraws; the headless programs draw only when they make a
// picture. False when the geometry file cannot be read (the scene is then unchanged).
bool LoadGeometrySet(App& app, const std::string& f);

// The three file texts of the current scene.
std::string GeometryFileText(const ObjectList& objects);
std::string TextureFileText(const ObjectList& objects);
std::string WindowFileText(const ViewState& view);

inline constexpr const char* OpenErrorMessage = "Error opening file...please check and retry";

}  // namespace vexlor
