#pragma once
// The POV-Ray camera block and the Polyray viewpoint block. Their values are the texts of the
// dialogs' boxes, written as they stand: no check, no conversion.

#include <string>

#include "export/scene_file.h"
#include "state/export_settings.h"

namespace vexlor {

struct App;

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
