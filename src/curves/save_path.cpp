#include "curves/save_path.h"

#include <sys/stat.h>

#include <set>

#include "core/number_text.h"
#include "core/text_file.h"
#include "files/data_file_cache.h"
#include "files/data_files.h"
#include "files/geometry_files.h"
#include "state/app.h"
#include "view/projection.h"

namespace vexlor {

namespace {

constexpr const char* Title = "Save (curves as *.PTH)";

std::string WriteFailedMessage(const WriteOutcome& outcome, const std::string& source) {
    return "Could not write " + outcome.path + ", the transformed points of the path " + source +
           ": " + WriteFailureReason(outcome.error) + ". The other paths are saved.";
}

bool IsIdentity(const Transform& t) {
    return t.rotation[0] == 0 && t.rotation[1] == 0 && t.rotation[2] == 0 && t.translation.x == 0 &&
           t.translation.y == 0 && t.translation.z == 0 && t.scale.x == 1 && t.scale.y == 1 &&
           t.scale.z == 1;
}

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ','; }

}  // namespace

bool ReadsAsPointFile(const std::string& text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        if (IsSeparator(*p)) {
            ++p;
            continue;
        }
        double value = 0;
        const char* after = ParseNumber(p, end, value);
        if (after == p || (after < end && !IsSeparator(*after))) return false;
        p = after;
    }
    return true;
}

std::string SideFileRefusal(const std::string& path) {
    struct stat st {};
    // A name that cannot be looked at, or a directory, is left to the writer, which names why.
    if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return "";
    if (S_ISLNK(st.st_mode)) return "it is a symbolic link";
    if (!S_ISREG(st.st_mode)) return "it is not a regular file";
    const auto text = ReadWholeFile(path);
    if (!text) return "it cannot be read";
    if (!ReadsAsPointFile(*text)) return "it is not a point file";
    return "";
}

std::string PathOutputName(const std::string& pointFile) { return BaseName(pointFile) + ".pth"; }

// The order matters: scale acts along the fixed axes after the turns, and translation is not
// scaled. Without rotation, (1, 2, 3) with scale 2 and translation 10 on each axis gives (12, 14,
// 16).
Vec3 TransformPathPoint(const Vec3& p, const Transform& t) {
    Vec3 q = p;
    if (t.rotation[0] != 0) q = RotateAboutX(q, t.rotation[0]);
    if (t.rotation[1] != 0) q = RotateAboutY(q, t.rotation[1]);
    if (t.rotation[2] != 0) q = RotateAboutZ(q, t.rotation[2]);
    return {q.x * t.scale.x + t.translation.x, q.y * t.scale.y + t.translation.y,
            q.z * t.scale.z + t.translation.z};
}

void SavePathCMD(App& app) {
    std::set<std::string> ownOutputs;
    for (int i = 1; i <= app.objects.ObjectCount; ++i) {
        const Fields fields = SplitRecord(app.objects.Record(i));
        if (Field(fields, 1) != "PTH") continue;
        // The point file as found, beside the scene when it is not in the working directory.
        const std::string source = SharedDataFiles().Find(Field(fields, 2));
        // A path whose point file is missing has nothing to save.
        auto points = ReadPointFile(source);
        if (!points) continue;
        const Transform t = ReadTransformRad(fields);
        // Writing a file over its own source would move its points once more at every export;
        // with the identity transform there is nothing to move, and nothing to say.
        const std::string output = PathOutputName(source);
        if (SameFile(output, source) && IsIdentity(t)) continue;
        for (Vec3& p : *points) p = TransformPathPoint(p, t);
        if (SameFile(output, source)) {
            if (ownOutputs.insert(source).second)
                Warn(app.platform,
                     "The path file " + source + " is its own output; it was left unchanged.",
                     Title);
            continue;
        }
        // The side file is the program's own output: what is there is replaced only when it is
        // an earlier one, never followed through a link or written into whatever else it is.
        if (const std::string why = SideFileRefusal(output); !why.empty()) {
            Warn(app.platform, "The path file " + output + " was not written: " + why + ".", Title);
            continue;
        }
        const std::string text = PointFileText(*points, PointLayout::Zone);
        if (const WriteOutcome outcome = WriteFileAtomically(output, text); !outcome)
            Warn(app.platform, WriteFailedMessage(outcome, source), Title);
    }
}

}  // namespace vexlor
