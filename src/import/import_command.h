#pragma once
// File > Import > POV-Ray Scene...: a scene's objects appended to the object list.

#include <string>

#include "core/object_list.h"
#include "import/pov_import.h"

namespace vexlor {

struct App;

inline constexpr const char* ImportTitle = "Import POV-Ray Scene";

// The name the data files of an import of `scene` start with: beside the scene, named after it,
// with a number added when files of that name are there already.
std::string ImportDataBase(const std::string& scene);

// Appends an import to the scene: writes its data files, appends its records and entries, and
// shows the list-full message when it was cut short. False (and nothing changed) when the data
// files cannot be written or nothing could be imported.
bool AppendImport(App& app, const PovImport& import);

// Half the width of a world window that frames the shapes of a list, seen from any side; lights
// usually stand far off, so they count only in a list of nothing else.
float ImportFrame(const ObjectList& list);

void ImportPOVCMD(App& app);

}  // namespace vexlor
