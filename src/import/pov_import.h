#pragma once
// Imports a POV-Ray scene: its objects become records of the kinds the program has, with their
// texture entries and the data files their meshes and patches need, and a report of what was
// imported and what was left out. No file is written here: the callers write the data files.

#include <string>
#include <utility>
#include <vector>

#include "export/camera_block.h"
#include "import/pov_parser.h"

namespace vexlor {

// Where POV-Ray keeps its standard include files on Debian.
inline constexpr const char* PovIncludeDir = "/usr/share/povray-3.7/include";

struct PovImportOptions {
    // The standard include files' folder; when it does not exist, names of colours and
    // textures stay names.
    std::string includeDir = PovIncludeDir;
    // The data files are named this text + "_1.raw", "_2.bez", ...
    std::string dataBase = "imported";
    // Records that still fit in the object list.
    int room = 100;
    pov::ParseLimits limits;
};

struct PovImport {
    bool ok = false;  // false: nothing may be appended, `report` says why
    std::vector<std::string> records;
    std::vector<std::string> entries;
    std::vector<std::pair<std::string, std::string>> dataFiles;  // path, content
    std::vector<std::string> report;
    bool listFull = false;
    // The scene's camera, as the camera dialog holds it (switched on), when it has one.
    bool cameraFound = false;
    CameraSettings camera;
    int objects = 0;
    int groups = 0;
    int lights = 0;
    int leftOut = 0;
};

PovImport ImportPovScene(const std::string& path, const PovImportOptions& options);

// The report as one text, a line each.
std::string PovImportReportText(const PovImport& result);

}  // namespace vexlor
