#pragma once
// File > Export > "POV-Ray 3.7...": the scene in the syntax today's POV-Ray reads.

#include <string>

#include "export/export_driver.h"
#include "export/pov37_scene.h"

namespace vexlor {

struct App;

// What the program state gives the 3.7 scene: the view, the camera dialog, the catalogue.
Pov37Options Pov37OptionsFor(App& app, const std::string& fileName);

ExportResult ExportPov37(App& app);
// The path files are refreshed first, as for the other two formats.
void POV37CMD(App& app);

inline constexpr const char* Pov37Title = "Export to POV-Ray 3.7";
inline constexpr const char* Pov37DefaultName = "VEXLOR.pov";
// The name the prompt offers: the scene's own with ".pov" ("tour.pov" for tour.cad), else
// Pov37DefaultName.
std::string Pov37NameFor(const std::string& currentFile);

}  // namespace vexlor
