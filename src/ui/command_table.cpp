#include "ui/command_table.h"


namespace vexlor::ui {

const std::vector<CommandRow>& CommandTable() {
    static const std::vector<CommandRow> rows = {
        {"FileCMD", "File", "", true},
        {"OpenCMD", "Open", "FileCMD"},
        {"MergeCMD", "Merge", "FileCMD"},
        {"SaveCMD", "Save", "FileCMD"},
        {"SaveAsCMD", "Save As...", "FileCMD"},
    };
    return rows;
}

}  // namespace vexlor::ui
