#include "commands/command_registry.h"

#include <map>

#include "curves/save_path.h"
#include "export/camera_block.h"
#include "export/catalog_dialogs.h"
#include "export/export_driver.h"
#include "files/geometry_files.h"
#include "files/open_file_dialog.h"

namespace vexlor {

CommandHandler FindCommand(const std::string& name) {
    // Keep the rows grouped by subsystem, in menu order within a group.
    static const std::map<std::string, CommandHandler> commands = {
        // Geometry file set
        {"OpenCMD", OpenCMD},
        {"MergeCMD", MergeCMD},
        {"SaveCMD", SaveCMD},
        {"SaveAsCMD", SaveAsCMD},
        // Open-file dialog
        {"OKCMD", OpenDialogOKCMD},
        {"CancelCMD", OpenDialogCancelCMD},
        // Scene export
        {"POVCMD", POVCMD},
        {"PolyrayCMD", PolyrayCMD},
        {"TextureCMD", TextureCMD},
        {"ColorsCMD", ColorsCMD},
        {"CameraCMD", CameraCMD},
        {"ViewPointCMD", ViewPointCMD},
        {"CameraOKCMD", CameraOKCMD},
        {"ViewpointOKCMD", ViewpointOKCMD},
        {"TextureOKCMD", TextureOKCMD},
        {"TextureCancelCMD", TextureCancelCMD},
        {"ColorOK", ColorOK},
        {"ColorCancel", ColorCancel},
        // Paths
        {"SavePathCMD", SavePathCMD},
    };
    auto it = commands.find(name);
    return it == commands.end() ? nullptr : it->second;
}

}  // namespace vexlor
