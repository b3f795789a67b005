#include "view/draw_object.h"

#include <cmath>
#include <map>

#include "core/number_text.h"
#include "program/app.h"

namespace vexlor {

namespace {

Vec3 Rotate(Vec3 p, const Transform& t) {
    if (t.rotation[0] != 0) p = RotateAboutX(p, t.rotation[0]);
    if (t.rotation[1] != 0) p = RotateAboutY(p, t.rotation[1]);
    if (t.rotation[2] != 0) p = RotateAboutZ(p, t.rotation[2]);
    return p;
}

float FieldValue(const Fields& fields, int i) {
    return static_cast<float>(NumberValue(Field(fields, i)));
}

using DrawRoutine = DrawOutcome (*)(const Pen&, const Fields&, const Transform&);
constexpr DrawOutcome Drawn = DrawOutcome::Drawn;

// Type code -> its drawing. Codes missing here (group markers, CSG) draw nothing.
const std::map<std::string, DrawRoutine>& DrawRoutines() {
    static const std::map<std::string, DrawRoutine> routines = {
        {"BOX",
         [](const Pen& p, const Fields&, const Transform& t) { return DrawBox(p, t), Drawn; }},
        {"CON",
         [](const Pen& p, const Fields& f, const Transform& t) {
             return DrawCone(p, FieldValue(f, 2), FieldValue(f, 3), t), Drawn;
         }},
        {"CYL",
         [](const Pen& p, const Fields& f, const Transform& t) {
             return DrawCylinder(p, FieldValue(f, 2), FieldValue(f, 3), t), Drawn;
         }},
        {"ELI",
         [](const Pen& p, const Fields& f, const Transform& t) {
             return DrawEllipsoid(p, FieldValue(f, 2), FieldValue(f, 3), FieldValue(f, 4), t),
                    Drawn;
         }},
        {"SPH", [](const Pen& p, const Fields& f,
                   const Transform& t) { return DrawSphere(p, FieldValue(f, 2), t), Drawn; }},
        {"TOR",
         [](const Pen& p, const Fields& f, const Transform& t) {
             return DrawTorus(p, FieldValue(f, 2), FieldValue(f, 3), t), Drawn;
         }},
        {"PLN", [](const Pen& p, const Fields& f,
                   const Transform& t) { return DrawPlane(p, Field(f, 2), t), Drawn; }},
        {"HFL", [](const Pen& p, const Fields&,
                   const Transform& t) { return DrawHeightField(p, t), Drawn; }},
        {"LTS",
         [](const Pen& p, const Fields&, const Transform& t) { return DrawLight(p, t), Drawn; }},
        {"POL",
         [](const Pen& p, const Fields& f, const Transform& t) {
             const Triangle corners = {Vec3{FieldValue(f, 2), FieldValue(f, 3), 0},
                                       Vec3{FieldValue(f, 4), FieldValue(f, 5), 0},
                                       Vec3{FieldValue(f, 6), FieldValue(f, 7), 0}};
             return DrawPolygon(p, corners, t), Drawn;
         }},
        // The data files are read at every drawing; one that cannot be read skips the object.
        {"SWP",
         [](const Pen& p, const Fields& f, const Transform& t) {
             if (Field(f, 2).empty()) return Drawn;
             auto triangles = ReadTriangleFile(Field(f, 2));
             if (!triangles) return DrawOutcome::MissingFile;
             return DrawTriangleMesh(p, *triangles, t), Drawn;
         }},
        {"PTH",
         [](const Pen& p, const Fields& f, const Transform& t) {
             if (Field(f, 2).empty()) return Drawn;
             auto points = ReadPointFile(Field(f, 2));
             if (!points) return DrawOutcome::MissingFile;
             return DrawPathFile(p, *points, t), Drawn;
         }},
        {"BEZ", [](const Pen& p, const Fields& f,
                   const Transform&) { return DrawBezierFile(p, Field(f, 2)); }},
    };
    return routines;
}

}  // namespace

Vec3 ApplySRT(const Vec3& p, const Transform& t) {
    const Vec3 scaled{p.x * t.scale.x, p.y * t.scale.y, p.z * t.scale.z};
    const Vec3 r = Rotate(scaled, t);
    return OffsetPoint(r, t.translation.x, t.translation.y, t.translation.z);
}

Vec3 ApplyRST(const Vec3& p, const Transform& t) {
    const Vec3 r = Rotate(p, t);
    return {r.x * t.scale.x + t.translation.x, r.y * t.scale.y + t.translation.y,
            r.z * t.scale.z + t.translation.z};
}

std::vector<float> AngleLoop(float fromDeg, float toDeg, float stepDeg) {
    const auto from = static_cast<float>(Rad(fromDeg));
    const auto to = static_cast<float>(Rad(toDeg));
    const auto step = static_cast<float>(Rad(stepDeg));
    std::vector<float> values;
    if (step <= 0) return values;
    for (int i = 0;; ++i) {
        const float a = from + static_cast<float>(i) * step;
        if (a > to) break;
        values.push_back(a);
    }
    return values;
}

DrawOutcome DrawObject(const std::string& record, const ViewState& view, Surface& surface,
                       const std::vector<int>& bezSelection) {
    const Fields fields = SplitRecord(record);
    std::string code = Field(fields, 1);
    if (code == "RAW") code = "SWP";  // both are triangle files
    const auto& routines = DrawRoutines();
    auto it = routines.find(code);
    if (it == routines.end()) return DrawOutcome::Drawn;
    return it->second(Pen{view, surface, bezSelection}, fields, ReadTransformRad(fields));
}

void DrawObject(App& app, const std::string& record) {
    // The selection holds indices into the current object's file; other patch objects that a
    // full redraw meets during editing get no markers.
    static const std::vector<int> none;
    const bool edited =
        app.objects.CurrentObject != 0 && record == app.objects.Record(app.objects.CurrentObject);
    const std::vector<int>& selection = edited ? app.bezierEdit.BezSelection : none;
    if (DrawObject(record, app.view, app.surface, selection) == DrawOutcome::MissingFile)
        app.platform.Beep();
}

}  // namespace vexlor
