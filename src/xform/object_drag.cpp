#include "xform/object_drag.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/records.h"
#include "state/app.h"
#include "view/draw_object.h"
#include "view/projection.h"

namespace vexlor {

namespace {

// An object record has at least its type code and the nine transform fields.
constexpr int MinObjectFields = 10;

float FieldValue(const Fields& f, int i) { return static_cast<float>(NumberValue(Field(f, i))); }

// A field keeps its text while its value stays; a value that is zero but for rounding is
// written as 0.
void SetField(Fields& f, int i, float v) {
    if (v == FieldValue(f, i)) return;
    f[static_cast<size_t>(i)] = NumberText(std::fabs(v) < Eps ? 0.0f : v);
}

// The model axes the view plane's horizontal and vertical directions stand for, and the axis
// across them, by the plane letter: 0 x, 1 y, 2 z.
struct PlaneAxes {
    int u, v, across;
};

PlaneAxes AxesOf(const std::string& plane) {
    if (plane == "x") return {2, 1, 0};
    if (plane == "y") return {0, 2, 1};
    return {0, 1, 2};
}

float& Component(Vec3& p, int axis) { return axis == 0 ? p.x : axis == 1 ? p.y : p.z; }

Vec3 Along(int axis, float length) {
    Vec3 p{0, 0, 0};
    Component(p, axis) = length;
    return p;
}

Vec3 Sum(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

// The nearest lattice line to v, reckoned in double so that a line reads as its decimal (.3,
// not .3000001).
float Snapped(float v, float start, float step) {
    if (!(std::fabs(step) > Eps)) return v;
    const double k = std::nearbyint((double{v} - start) / step);
    return static_cast<float>(double{start} + k * double{step});
}

// Without snap a moved centre keeps the digits the pointer can tell apart: the power of ten at
// or below a thousandth of the window (a pixel is about a thousandth of a large picture), so
// the record reads "-2", not "-2.001123".
float FineStep(float extent) {
    const double e = std::fabs(double{extent}) / 1000;
    if (!(e > 0)) return 0;
    return static_cast<float>(std::pow(10.0, std::floor(std::log10(e))));
}

// Where a model point lies on the surface, without the half unit the drawing adds so that
// truncation lands on the nearest unit.
ScreenPoint OnSurface(const ViewState& view, const Vec3& p) {
    const ScreenPoint s = ProjectPoint(view, p);
    return {s.sx - 0.5f, s.sy - 0.5f};
}

// The centre moves by the model displacement whose projection is the pointer's displacement, so
// the object stays under the pointer in every view, mirrored or turned.
Vec3 MovedCentre(const ViewState& view, const PlaneAxes& axes, Vec3 centre, float dx, float dy) {
    const float h = std::max(std::fabs(view.WXmax - view.WXmin), static_cast<float>(Eps));
    const ScreenPoint s0 = ProjectPoint(view, centre);
    const ScreenPoint su = ProjectPoint(view, Sum(centre, Along(axes.u, h)));
    const ScreenPoint sv = ProjectPoint(view, Sum(centre, Along(axes.v, h)));
    const double a = (su.sx - s0.sx) / h, b = (sv.sx - s0.sx) / h;
    const double c = (su.sy - s0.sy) / h, d = (sv.sy - s0.sy) / h;
    const double det = a * d - b * c;
    // A plane seen edge on cannot follow the pointer.
    if (std::fabs(det) < 1e-6 * (std::fabs(a * d) + std::fabs(b * c) + 1e-30)) return centre;
    const double du = (d * dx - b * dy) / det;
    const double dv = (a * dy - c * dx) / det;
    float u = Component(centre, axes.u) + static_cast<float>(du);
    float v = Component(centre, axes.v) + static_cast<float>(dv);
    if (view.SnapOn != 0) {
        u = Snapped(u, view.CurrentGrid.UStart, view.CurrentGrid.UStep);
        v = Snapped(v, view.CurrentGrid.VStart, view.CurrentGrid.VStep);
    } else {
        u = Snapped(u, 0, FineStep(view.WXmax - view.WXmin));
        v = Snapped(v, 0, FineStep(view.WYmax - view.WYmin));
    }
    Component(centre, axes.u) = u;
    Component(centre, axes.v) = v;
    return centre;
}

// The angle (degrees) the pointer swept about the centre's projection, as a turn of the object
// about the axis across the view: the sign is the one under which a turned point's projection
// sweeps the same way.
float SweptAngle(const ViewState& view, const PlaneAxes& axes, const Vec3& centre, float x0,
                 float y0, float x1, float y1) {
    const ScreenPoint c = OnSurface(view, centre);
    const double a0 = std::atan2(y0 - c.sy, x0 - c.sx);
    const double a1 = std::atan2(y1 - c.sy, x1 - c.sx);
    double swept = (a1 - a0) * 180.0 / Pi;
    while (swept > 180) swept -= 360;
    while (swept <= -180) swept += 360;

    const float h = std::max(std::fabs(view.WXmax - view.WXmin), static_cast<float>(Eps)) / 4;
    const Vec3 arm = Along(axes.u, h);
    const float quarter = static_cast<float>(Rad(90));
    const Vec3 turned = axes.across == 0   ? RotateAboutX(arm, quarter)
                        : axes.across == 1 ? RotateAboutY(arm, quarter)
                                           : RotateAboutZ(arm, quarter);
    const ScreenPoint p = OnSurface(view, Sum(centre, arm));
    const ScreenPoint q = OnSurface(view, Sum(centre, turned));
    const double cross = (p.sx - c.sx) * (q.sy - c.sy) - (p.sy - c.sy) * (q.sx - c.sx);
    return static_cast<float>(cross < 0 ? -swept : swept);
}

float Distance(float x0, float y0, float x1, float y1) { return std::hypot(x1 - x0, y1 - y0); }

}  // namespace

bool IsDraggable(const std::string& record) {
    const Fields fields = SplitRecord(record);
    return !IsGroupMarker(Field(fields, 1)) && FieldCount(fields) >= MinObjectFields;
}

std::string DraggedRecord(const std::string& record, DragKind kind, const ViewState& view, float x0,
                          float y0, float x1, float y1) {
    if (!IsDraggable(record)) return record;
    Fields f = SplitRecord(record);
    const int n = FieldCount(f);
    const PlaneAxes axes = AxesOf(view.CurrentGrid.Plane);
    const Vec3 centre{FieldValue(f, n - 5), FieldValue(f, n - 4), FieldValue(f, n - 3)};
    switch (kind) {
        case DragKind::Move: {
            const Vec3 t = MovedCentre(view, axes, centre, x1 - x0, y1 - y0);
            SetField(f, n - 5, t.x);
            SetField(f, n - 4, t.y);
            SetField(f, n - 3, t.z);
            break;
        }
        case DragKind::Rotate: {
            float angle = SweptAngle(view, axes, centre, x0, y0, x1, y1);
            const float step = view.SnapOn != 0 ? SnapRotationStep : FineRotationStep;
            angle = std::nearbyint(angle / step) * step;
            const int field = n - 8 + axes.across;
            SetField(f, field, FieldValue(f, field) + angle);
            break;
        }
        case DragKind::Scale: {
            const ScreenPoint c = OnSurface(view, centre);
            // A press on the centre itself measures from the threshold's distance.
            const float from = std::max(Distance(c.sx, c.sy, x0, y0), DragThreshold);
            float factor = Distance(c.sx, c.sy, x1, y1) / from;
            const float step = view.SnapOn != 0 ? SnapScaleStep : FineScaleStep;
            factor = std::nearbyint(factor / step) * step;
            factor = std::max(factor, view.SnapOn != 0 ? SnapScaleStep : SmallestScaleFactor);
            for (int i = n - 2; i <= n; ++i) SetField(f, i, FieldValue(f, i) * factor);
            break;
        }
    }
    return JoinFields(f);
}

void ShowDraggedObject(App& app, const std::string& record) {
    DragState& drag = app.drag;
    if (record == drag.shown) return;
    // Drawn without the beep for a missing data file: the press has already drawn it once.
    app.surface.SetColor(White);
    DrawObject(drag.shown, app.view, app.surface);
    app.surface.SetColor(Black);
    DrawObject(record, app.view, app.surface);
    drag.shown = record;
}

}  // namespace vexlor
