#pragma once

#include <filesystem>
#include <string>

#include "files/open_file_dialog.h"
#include "state/app.h"
#include "support/fake_platform.h"

namespace vexlor::bench {

// Answers the next open-file dialog with path, as a user picks it.
inline void ChooseFile(testing::FakePlatform& platform, App& app, const std::string& path) {
    platform.OnDialog(OpenDialogName, [&app, path] {
        const std::filesystem::path p(path);
        app.files.Dialog.Directory = p.parent_path().string();
        app.files.Dialog.SelectedFile = p.filename().string();
        OpenDialogOKCMD(app);
    });
}

}  // namespace vexlor::bench
