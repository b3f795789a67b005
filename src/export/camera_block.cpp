/*
 * Turns the texts of the camera and viewpoint settings into blocks of scene lines, and shows and
 * hides the two dialogs for them. WriteScene calls one of the two writers for each scene, after
 * the include lines and before the records, so a block lands ahead of every object. The dialog
 * commands touch no settings.
 */
#include "export/camera_block.h"

#include "state/app.h"

namespace vexlor {

void WriteCameraBlock(SceneFile& out, const CameraSettings& c) {
    if (!c.CameraStatus) return;
    // Blanks separate the components here: "0", "1" and "-5" give "<0 1 -5 >".
    auto vector = [](const std::string& x, const std::string& y, const std::string& z) {
        return "<" + x + " " + y + " " + z + " >";
    };
    out.Line("camera {");
    out.Line(" location  " + vector(c.CameraLocationX, c.CameraLocationY, c.CameraLocationZ));
    out.Line(" direction " + vector(c.CameraDirectionX, c.CameraDirectionY, c.CameraDirectionZ));
    out.Line(" up        " + vector(c.CameraUpX, c.CameraUpY, c.CameraUpZ));
    out.Line(" right     " + vector(c.CameraRightX, c.CameraRightY, c.CameraRightZ));
    out.Line(" look_at   " + vector(c.CameraLookAtX, c.CameraLookAtY, c.CameraLookAtZ));
    out.Line("}");
    // The blank line belongs to the block, so a scene without a camera has no extra gap.
    out.Line("");
}

void WriteViewpointBlock(SceneFile& out, const ViewpointSettings& v) {
    if (!v.ViewpointStatus) return;
    // Unlike the camera block, this one needs commas: "0", "1" and "-5" give "<0, 1, -5 >".
    auto vector = [](const std::string& x, const std::string& y, const std::string& z) {
        return "<" + x + ", " + y + ", " + z + " >";
    };
    // The blanks in the keywords line the values up in two columns.
    out.Line("viewpoint {");
    out.Line(" from      " + vector(v.viewpointfromX, v.viewpointfromY, v.viewpointfromZ));
    out.Line(" at        " + vector(v.viewpointatX, v.viewpointatY, v.viewpointatZ));
    out.Line(" up        " + vector(v.viewpointupX, v.viewpointupY, v.viewpointupZ));
    out.Line(" angle      " + v.viewpointangle);
    out.Line(" hither     " + v.viewpointhither);
    out.Line(" resolution " + v.viewpointresH + "," + v.viewpointresV);
    out.Line(" aspect     " + v.viewpointaspect);
    out.Line(" yon        " + v.viewpointyon);
    // An empty text drops the whole line for the two dither values and the focal distance; the
    // other keywords are written even when their text is empty.
    if (!v.viewpointditherrays.empty()) out.Line(" dither_rays     " + v.viewpointditherrays);
    if (!v.viewpointditherobjects.empty()) out.Line(" dither_objects  " + v.viewpointditherobjects);
    out.Line(" max_trace_depth " + v.viewpointmaxtracedepth);
    out.Line(" aperture        " + v.viewpointaperture);
    if (!v.viewpointfocaldistance.empty()) out.Line(" focal_distance  " + v.viewpointfocaldistance);
    out.Line("}");
    out.Line("");
}

void CameraCMD(App& app) { app.platform.ShowDialog(CameraDialogName, true); }
void ViewPointCMD(App& app) { app.platform.ShowDialog(ViewpointDialogName, true); }
void CameraOKCMD(App& app) { app.platform.HideDialog(CameraDialogName); }
void ViewpointOKCMD(App& app) { app.platform.HideDialog(ViewpointDialogName); }

}  // namespace vexlor
