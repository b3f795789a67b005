#include "ui/command_table.h"


namespace vexlor::ui {

const std::vector<CommandRow>& CommandTable() {
    static const std::vector<CommandRow> rows = {
        {"FileCMD", "File", "", true},
        {"OpenCMD", "Open", "FileCMD"},
        {"MergeCMD", "Merge", "FileCMD"},
        {"SaveCMD", "Save", "FileCMD"},
        {"SaveAsCMD", "Save As...", "FileCMD"},
        {"ViewCMD", "View", "", true},
        {"ClearScreenCMD", "ClearScreen", "ViewCMD"},
        {"RedrawCMD", "Redraw", "ViewCMD"},
        {"WorldCMD", "World", "ViewCMD"},
        {"IsoCMD", "Iso", "ViewCMD"},
        {"YXCMD", "YX", "ViewCMD"},
        {"YZCMD", "YZ", "ViewCMD"},
        {"ZXCMD", "ZX", "ViewCMD"},
        {"ZoomInCMD", "Zoom In", "ViewCMD"},
        {"ZoomOutCMD", "Zoom Out", "ViewCMD"},
        {"GridSpaceCMD", "Grid Spacing", "ViewCMD"},
    };
    return rows;
}

}  // namespace vexlor::ui
