#pragma once
// The POV-Ray camera block and the Polyray viewpoint block. Their values are the texts of the
// dialogs' boxes, written as they stand: no check, no conversion.

#include <string>

#include "export/scene_file.h"

namespace vexlor {

struct App;

inline constexpr const char* CameraDialogName = "CameraDialog";
inline constexpr const char* ViewpointDialogName = "ViewpointDialog";

// Members carry the names of the dialog's controls.
struct CameraSettings {
    std::string CameraLocationX = "0.0", CameraLocationY = "0.0", CameraLocationZ = "0.0";
    std::string CameraDirectionX = "0.0", CameraDirectionY = "0.0", CameraDirectionZ = "0.0";
    std::string CameraUpX = "0.0", CameraUpY = "1.0", CameraUpZ = "0.0";
    std::string CameraRightX = "1.5", CameraRightY = "0.0", CameraRightZ = "0.0";
    std::string CameraLookAtX = "0.0", CameraLookAtY = "0.0", CameraLookAtZ = "0.0";
    // The include option: once selected it stays selected for the run.
    bool CameraStatus = false;
};

struct ViewpointSettings {
    std::string viewpointfromX = "0.0", viewpointfromY = "1.0", viewpointfromZ = "0.0";
    std::string viewpointatX = "0.0", viewpointatY = "0.0", viewpointatZ = "0.0";
    std::string viewpointupX = "0.0", viewpointupY = "1.0", viewpointupZ = "0.0";
    std::string viewpointangle = "45";
    std::string viewpointhither = "1.0e-3";
    std::string viewpointresH = "256", viewpointresV = "256";
    std::string viewpointaspect = "1.0";
    std::string viewpointyon = "1.0e5";
    // The three optional lines are left out while their text is empty.
    std::string viewpointditherrays;
    std::string viewpointditherobjects;
    std::string viewpointmaxtracedepth = "5";
    std::string viewpointaperture = "0.25";
    std::string viewpointfocaldistance;
    bool ViewpointStatus = false;
};

// Nothing while the include option is not selected.
void WriteCameraBlock(SceneFile& out, const CameraSettings& camera);
void WriteViewpointBlock(SceneFile& out, const ViewpointSettings& viewpoint);

// The Misc menu's two items show their dialog modally; OK only hides it, because what is typed
// takes effect at once.
void CameraCMD(App& app);
void ViewPointCMD(App& app);
void CameraOKCMD(App& app);
void ViewpointOKCMD(App& app);

}  // namespace vexlor
