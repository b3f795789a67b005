#include "curves/save_path.h"

#include <cmath>

#include "core/app.h"
#include "core/text_file.h"
#include "files/data_files.h"
#include "files/geometry_files.h"

namespace vexlor {

namespace {

// The elementary rotations in single precision; each reads the whole input before writing.
Vec3 RotateX(const Vec3& p, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {p.x, c * p.y - s * p.z, s * p.y + c * p.z};
}
Vec3 RotateY(const Vec3& p, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {c * p.x + s * p.z, p.y, -s * p.x + c * p.z};
}
Vec3 RotateZ(const Vec3& p, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

std::string WriteFailedMessage(const std::string& output, const std::string& source) {
    return "Could not write " + output + ", the transformed points of the path " + source +
           ". The other paths are saved.";
}

}  // namespace

std::string PathOutputName(const std::string& pointFile) { return BaseName(pointFile) + ".pth"; }

Vec3 TransformPathPoint(const Vec3& p, const Transform& t) {
    Vec3 q = p;
    if (t.rotation[0] != 0) q = RotateX(q, t.rotation[0]);
    if (t.rotation[1] != 0) q = RotateY(q, t.rotation[1]);
    if (t.rotation[2] != 0) q = RotateZ(q, t.rotation[2]);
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
