#pragma once
// What the export reads besides the object list: the camera and viewpoint dialogs, the two
// catalogue dialogs and the ray-tracer choice. Created once; the values last for the run.

#include <string>

#include "export/camera_block.h"
#include "export/catalog_dialogs.h"
#include "export/catalogs.h"

namespace vexlor {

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
