#include "ui/command_table.h"


namespace vexlor::ui {

const std::vector<CommandRow>& CommandTable() {
    static const std::vector<CommandRow> rows = {
        {"FileCMD", "File", "", true},
        {"OpenCMD", "Open", "FileCMD"},
        {"MergeCMD", "Merge", "FileCMD"},
        {"SaveCMD", "Save", "FileCMD"},
        {"SaveAsCMD", "Save As...", "FileCMD"},
        {"ExportCMD", "Export", "FileCMD", true},
        {"POVCMD", "POV", "ExportCMD"},
        {"PolyrayCMD", "Polyray", "ExportCMD"},
        {"TextureCMD", "Texture", ""},
        {"ColorsCMD", "Colors", ""},
        {"PathCMD", "Path", "", true},
        {"SavePathCMD", "Save (curves as *.PTH)", "PathCMD"},
        {"MiscCMD", "Misc", "", true},
        {"CameraCMD", "camera   (PoV)", "MiscCMD"},
        {"ViewPointCMD", "viewpoint(Polyray)", "MiscCMD"},
    };
    return rows;
}

}  // namespace vexlor::ui
