#include "ui/command_table.h"

#include "files/geometry_files.h"

namespace vexlor::ui {

const std::vector<CommandRow>& CommandTable() {
    static const std::vector<CommandRow> rows = {
        {"FileCMD", "File", "", nullptr},
        {"OpenCMD", "Open", "FileCMD", OpenCMD},
        {"MergeCMD", "Merge", "FileCMD", MergeCMD},
        {"SaveCMD", "Save", "FileCMD", SaveCMD},
        {"SaveAsCMD", "Save As...", "FileCMD", SaveAsCMD},
    };
    return rows;
}

}  // namespace vexlor::ui
