#pragma once
// What the export reads besides the object list: the camera and viewpoint dialogs, the two
// catalogue dialogs and the ray-tracer choice. Created once; the values last for the run.

#include <string>
#include <vector>

namespace vexlor {

inline constexpr const char* CameraDialogName = "CameraDialog";
inline constexpr const char* ViewpointDialogName = "ViewpointDialog";
inline constexpr const char* TextureDialogName = "TextureDialog";
inline constexpr const char* ColorDialogName = "ColorDialog";

enum class RayTracer { PovRay, Polyray };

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

struct CatalogDialogState {
    bool Filled = false;
    // The line under the list: which file it lists when that is not the user's own; empty
    // otherwise.
    std::string Notice;
    std::vector<std::string> Items;
    // The catalogue file they were read from.
    std::string File;
    // The combo box's text: the name chosen or typed. It stays between showings.
    std::string Text;
};

struct ExportSettings {
    CameraSettings Camera;
    ViewpointSettings Viewpoint;
    CatalogDialogState TextureDialog;
    CatalogDialogState ColorDialog;
    // The ray-tracer dialog's option buttons; it only picks the catalogue files.
    RayTracer RayTracerChoice = RayTracer::PovRay;
    // Where the program's own catalogues are, used when the working directory has none; empty
    // when the program runs without them.
    std::string BundledCatalogs;
};

}  // namespace vexlor
