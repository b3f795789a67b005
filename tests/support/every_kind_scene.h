#pragma once
// A scene that holds every kind the exporters write, with colours, textures, nested CSG groups,
// a composite and the data files its records name. The export goldens and the command-line
// integration test share it.

#include <string>

namespace vexlor {
struct App;
}

namespace vexlor::testing {

// Writes the data files and the two POV-Ray catalogues into `dir` (records name the data files
// relative to it, so run the export there) and appends the records with their entries.
void BuildEveryKindScene(App& app, const std::string& dir);

}  // namespace vexlor::testing
