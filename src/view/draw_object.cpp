/*
 * Turns a scene record into wireframe lines: the record is split into fields, the type code in
 * field 1 picks a routine from a table, and that routine takes its sizes or file name from field 2
 * onwards and draws through a Pen. The overload taking the App adds the editor's selection and
 * turns a missing data file into a beep. The transform helpers here place the points of most
 * kinds; they expect radians, so DrawObject reads the transform in that unit before it calls a
 * routine.
 */
#include "view/draw_object.h"

#include <cmath>
#include <map>

#include "core/number_text.h"
#include "files/data_file_cache.h"
#include "state/app.h"

namespace vexlor {

namespace {

float FieldValue(const Fields& fields, int i) {
    return static_cast<float>(NumberValue(Field(fields, i)));
}

using DrawRoutine = DrawOutcome (*)(const Pen&, const Fields&, const Transform&);
// Lets a table entry call a void routine and give its outcome in one return: the comma operator
// runs the drawing first, then yields this value.
constexpr DrawOutcome Drawn = DrawOutcome::Drawn;

// Type code -> its drawing. Codes missing here (group markers, CSG) draw nothing.
const std::map<std::string, DrawRoutine>& DrawRoutines() {
    // Built on the first call and kept. The lambdas capture nothing, which is what lets them
    // convert to plain function pointers.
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
             // Fields 2 to 7 are three x, y pairs; z is 0, so the triangle is flat until the
             // transform turns it.
             const Triangle corners = {Vec3{FieldValue(f, 2), FieldValue(f, 3), 0},
                                       Vec3{FieldValue(f, 4), FieldValue(f, 5), 0},
                                       Vec3{FieldValue(f, 6), FieldValue(f, 7), 0}};
             return DrawPolygon(p, corners, t), Drawn;
         }},
        // The data files are read through the shared cache, which reads a file again whenever
        // it has changed; one that cannot be read skips the object.
        {"SWP",
         [](const Pen& p, const Fields& f, const Transform& t) {
             // A record with no file name yet counts as drawn, so it does not beep as an
             // unreadable file does.
             if (Field(f, 2).empty()) return Drawn;
             auto triangles = SharedDataFiles().Triangles(Field(f, 2));
             if (!triangles) return DrawOutcome::MissingFile;
             return DrawTriangleMesh(p, *triangles, t), Drawn;
         }},
        {"PTH",
         [](const Pen& p, const Fields& f, const Transform& t) {
             if (Field(f, 2).empty()) return Drawn;
             auto points = SharedDataFiles().Points(Field(f, 2));
             if (!points) return DrawOutcome::MissingFile;
             return DrawPathFile(p, *points, t), Drawn;
         }},
        {"BEZ", [](const Pen& p, const Fields& f,
                   const Transform&) { return DrawBezierFile(p, Field(f, 2)); }},
    };
    return routines;
}

}  // namespace

PreparedTransform::PreparedTransform(const Transform& t) : t_(t) {
    for (size_t i = 0; i < 3; ++i) {
        const double angle = double{t.rotation[i]};
        cosine_[i] = static_cast<float>(std::cos(angle));
        sine_[i] = static_cast<float>(std::sin(angle));
    }
}

// The order X, Y, Z is part of the result: turning about the axes in another order generally gives
// another point.
Vec3 PreparedTransform::Rotate(Vec3 p) const {
    if (t_.rotation[0] != 0) p = RotateAboutX(p, cosine_[0], sine_[0]);
    if (t_.rotation[1] != 0) p = RotateAboutY(p, cosine_[1], sine_[1]);
    if (t_.rotation[2] != 0) p = RotateAboutZ(p, cosine_[2], sine_[2]);
    return p;
}

Vec3 PreparedTransform::SRT(const Vec3& p) const {
    const Vec3 scaled{p.x * t_.scale.x, p.y * t_.scale.y, p.z * t_.scale.z};
    const Vec3 r = Rotate(scaled);
    return OffsetPoint(r, t_.translation.x, t_.translation.y, t_.translation.z);
}

// Scaling after the rotation acts along the fixed axes, not the object's own. Take (1, 0, 0),
// scale (2, 1, 1) and a quarter turn about Z: SRT puts the point 2 away from the translation, RST
// only 1.
Vec3 PreparedTransform::RST(const Vec3& p) const {
    const Vec3 r = Rotate(p);
    return {r.x * t_.scale.x + t_.translation.x, r.y * t_.scale.y + t_.translation.y,
            r.z * t_.scale.z + t_.translation.z};
}

// Each call takes the sines and cosines again, which suits a handful of points; long point lists
// should hold one PreparedTransform.
Vec3 ApplySRT(const Vec3& p, const Transform& t) { return PreparedTransform(t).SRT(p); }
Vec3 ApplyRST(const Vec3& p, const Transform& t) { return PreparedTransform(t).RST(p); }

std::vector<float> AngleLoop(float fromDeg, float toDeg, float stepDeg) {
    const auto from = static_cast<float>(Rad(fromDeg));
    const auto to = static_cast<float>(Rad(toDeg));
    const auto step = static_cast<float>(Rad(stepDeg));
    std::vector<float> values;
    // A step of zero or less might never pass the upper limit, and the loop below has no other
    // end.
    if (step <= 0) return values;
    for (int i = 0;; ++i) {
        // Multiplying by the index keeps rounding errors from adding up. A value equal to the
        // limit is kept, so when 360 is met exactly, 0 to 360 by 15 gives 25 values and a ring
        // closes on its start.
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
    // The Pen holds references and lasts only for this call, so a routine must not keep it.
    return it->second(Pen{view, surface, bezSelection}, fields, ReadTransformRad(fields));
}

void DrawObject(App& app, const std::string& record) {
    // The selection holds indices into the current object's file; other patch objects that a
    // full redraw meets during editing get no markers.
    static const std::vector<int> none;
    // The test for 0 comes first, so Record is never asked for object 0 here.
    const bool edited =
        app.objects.CurrentObject != 0 && record == app.objects.Record(app.objects.CurrentObject);
    const std::vector<int>& selection = edited ? app.bezierEdit.BezSelection : none;
    if (DrawObject(record, app.view, app.surface, selection) == DrawOutcome::MissingFile)
        app.platform.Beep();
}

}  // namespace vexlor
