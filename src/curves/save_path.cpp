#include "curves/save_path.h"

#include "program/app.h"
#include "core/text_file.h"
#include "files/data_files.h"
#include "files/geometry_files.h"
#include "view/projection.h"

namespace vexlor {

namespace {

std::string WriteFailedMessage(const std::string& output, const std::string& source) {
    return "Could not write " + output + ", the transformed points of the path " + source +
           ". The other paths are saved.";
}

}  // namespace

std::string PathOutputName(const std::string& pointFile) { return BaseName(pointFile) + ".pth"; }

Vec3 TransformPathPoint(const Vec3& p, const Transform& t) {
    Vec3 q = p;
    if (t.rotation[0] != 0) q = RotateAboutX(q, t.rotation[0]);
    if (t.rotation[1] != 0) q = RotateAboutY(q, t.rotation[1]);
    if (t.rotation[2] != 0) q = RotateAboutZ(q, t.rotation[2]);
    return {q.x * t.scale.x + t.translation.x, q.y * t.scale.y + t.translation.y,
            q.z * t.scale.z + t.translation.z};
}

void SavePathCMD(App& app) {
    for (int i = 1; i <= app.objects.ObjectCount; ++i) {
        const Fields fields = SplitRecord(app.objects.Record(i));
        if (Field(fields, 1) != "PTH") continue;
        const std::string& source = Field(fields, 2);
        // A path whose point file is missing has nothing to save.
        auto points = ReadPointFile(source);
        if (!points) continue;
        const Transform t = ReadTransformRad(fields);
        for (Vec3& p : *points) p = TransformPathPoint(p, t);
        // The source has been read completely and the output is renamed into place, so a path
        // whose file maps to its own name is replaced, never truncated while read.
        const std::string output = PathOutputName(source);
        if (!WriteFileAtomically(output, PointFileText(*points, PointLayout::Zone)))
            Warn(app.platform, WriteFailedMessage(output, source), "Save (curves as *.PTH)");
    }
}

}  // namespace vexlor
