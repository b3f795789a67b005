// Both scene writers, and the wireframe drawing, on records and texture entries of any
// content. The working directory holds the data files and catalogues of a scene of every kind,
// so that records naming them reach the data file paths of the writers.

#include "export/export_driver.h"
#include "fuzz_support.h"
#include "view/draw_object.h"
#include "view/projection.h"

using namespace vexlor;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterSandbox();
    fuzz::WriteEveryKindDataFiles();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text = fuzz::Text(data + 1, size - 1);
    // Records name files by themselves: only those of the working directory may be read.
    if (!fuzz::NamesOnlyTheSandbox(text)) return 0;
    const uint8_t flags = data[0];

    const ObjectList objects = fuzz::ObjectsOfLines(text);

    ExportSettings settings;
    settings.RayTracerChoice = flags & 1 ? RayTracer::Polyray : RayTracer::PovRay;
    settings.Camera.CameraStatus = (flags & 2) != 0;
    settings.Viewpoint.ViewpointStatus = (flags & 4) != 0;
    for (SceneFormat format : {SceneFormat::Pov, SceneFormat::Polyray}) {
        const std::string scene = SceneText(format, objects, "out", "d", "t", settings);
        fuzz::Require(scene.size() >= 2 && scene.compare(scene.size() - 2, 2, "\r\n") == 0,
                      "a scene that does not end with a whole line");
    }

    ViewState view;
    const float angles[][2] = {{0.4f, 0.4f}, {0, 0}, {0, 1.5707964f}, {1.5707964f, 0}};
    SetViewAngles(view, angles[(flags >> 3) % 4][0], angles[(flags >> 3) % 4][1], 0);
    view.Bezier.MeshStatus = (flags & 0x20) != 0;
    NullSurface surface;
    for (int i = 1; i <= objects.ObjectCount; ++i) DrawObject(objects.Record(i), view, surface);
    return 0;
}
