#include "xform/copy_move.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "core/pattern_text.h"
#include "core/records.h"
#include "shell/list_commands.h"
#include "state/app.h"
#include "view/draw_object.h"
#include "view/pointer_input.h"
#include "view/projection.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

// An object record has at least its type code and the nine transform fields.
constexpr int MinObjectFields = 10;

// The translation is fields n-5..n-3, the rotation n-8..n-6: both located from the end.
Vec3 ReadTranslation(const Fields& f, int n) {
    auto value = [&](int i) { return static_cast<float>(NumberValue(Field(f, i))); };
    return {value(n - 5), value(n - 4), value(n - 3)};
}

void WriteTranslation(Fields& f, int n, const Vec3& t) {
    f[static_cast<size_t>(n - 5)] = NumberText(t.x);
    f[static_cast<size_t>(n - 4)] = NumberText(t.y);
    f[static_cast<size_t>(n - 3)] = NumberText(t.z);
}

int AxisIndex(char axis) { return axis == 'X' ? 0 : axis == 'Y' ? 1 : 2; }

Vec3 RotateAboutAxis(const Vec3& p, char axis, float angle) {
    if (axis == 'X') return RotateAboutX(p, angle);
    if (axis == 'Y') return RotateAboutY(p, angle);
    return RotateAboutZ(p, angle);
}

// The numeric value of a reply; empty when the user cancels or answers nothing.
std::optional<float> Ask(App& app, const char* message, const char* title,
                         const char* defaultText) {
    while (true) {
        const std::string answer = app.platform.InputBox(message, title, defaultText);
        if (answer.empty()) return std::nullopt;
        // A value beyond a single's range is asked for again.
        if (const std::optional<float> value = SingleValue(answer)) return value;
    }
}

// Appends one copy with the source's texture entry and makes it current. False when the list
// is full: the user has been told and no further copy can be made.
bool AppendCopy(App& app, const Fields& fields, const std::string& texture) {
    if (!AppendRecord(app, JoinFields(fields))) return false;
    ObjectList& list = app.objects;
    list.TextureEntries[static_cast<size_t>(list.ObjectCount)] = texture;
    app.form.VScroll1 = list.ObjectCount;
    return true;
}

// A ring of copies about the pick point, turning about the viewing axis; each copy's own
// rotation about that axis grows by the angle.
void CopyRotate(App& app, Fields fields, int n, const Vec3& t0, const Vec3& pick, char axis,
                const std::string& texture) {
    const Vec3 d{t0.x - pick.x, t0.y - pick.y, t0.z - pick.z};
    float angle = 0;
    float copies = 0;
    while (true) {
        std::optional<float> a =
            Ask(app, "Enter rotation angle (degrees)", "Copy/Rotate_angle", "30");
        if (!a) return RedrawAll(app);
        if (std::fabs(*a) < Eps) continue;
        std::optional<float> c = Ask(app, "Enter # of copies (>0)", "Copy/Rotate_copies", "1");
        if (!c) return RedrawAll(app);
        if (std::fabs(*c) < 1) continue;
        angle = *a;
        copies = *c;
        break;
    }
    const int m = RoundToInt16(std::fabs(copies));
    const size_t rotationField = static_cast<size_t>(n - 8 + AxisIndex(axis));
    for (int i = 1; i <= m; ++i) {
        const Vec3 r =
            RotateAboutAxis(d, axis, static_cast<float>(Rad(angle * static_cast<float>(i))));
        WriteTranslation(fields, n, {r.x + pick.x, r.y + pick.y, r.z + pick.z});
        fields[rotationField] =
            NumberText(static_cast<float>(NumberValue(fields[rotationField])) + angle);
        if (!AppendCopy(app, fields, texture)) break;
    }
    RedrawAll(app);
}

// A row of copies, each displaced from the one before, starting from the source's position.
void CopyTranslate(App& app, Fields fields, int n, const Vec3& t0, const std::string& texture) {
    std::optional<float> dx = Ask(app, "Enter X displacement", "Copy/Translate_X", ".5");
    if (!dx) return RedrawAll(app);
    std::optional<float> dy = Ask(app, "Enter Y displacement", "Copy/Translate_Y", ".5");
    if (!dy) return RedrawAll(app);
    std::optional<float> dz = Ask(app, "Enter Z displacement", "Copy/Translate_Z", ".5");
    if (!dz) return RedrawAll(app);
    std::optional<float> copies;
    do {
        copies = Ask(app, "Enter # of copies (>0)", "Copy/Translate_copies", "1");
        if (!copies) return RedrawAll(app);
    } while (std::fabs(*copies) < 1);
    const int m = RoundToInt16(std::fabs(*copies));
    Vec3 q = t0;
    for (int i = 1; i <= m; ++i) {
        q = OffsetPoint(q, *dx, *dy, *dz);
        WriteTranslation(fields, n, q);
        if (!AppendCopy(app, fields, texture)) break;
    }
    RedrawAll(app);
}

void Operate(App& app, const Vec3& pick, char axis) {
    ObjectList& list = app.objects;
    if (list.ObjectCount <= 0 || list.CurrentObject <= 0 || list.CurrentObject > list.ObjectCount)
        return;
    const int current = list.CurrentObject;
    const std::string record = list.Record(current);
    Fields fields = SplitRecord(record);
    const int n = FieldCount(fields);
    // Group markers have no placement; nor has a record too short to hold a transform.
    if (IsGroupMarker(Field(fields, 1)) || n < MinObjectFields) return;
    const Vec3 t0 = ReadTranslation(fields, n);
    const std::string texture = list.TextureEntry(current);

    app.copyMove.CopyMoveOp = "";
    app.platform.ShowDialog(CopyMoveDialogName, true);
    const std::string op = app.copyMove.CopyMoveOp;
    if (op.empty()) return;

    // Only the two components across the viewing axis move to the pick point.
    Vec3 t = t0;
    if (axis != 'X') t.x = pick.x;
    if (axis != 'Y') t.y = pick.y;
    if (axis != 'Z') t.z = pick.z;
    WriteTranslation(fields, n, t);

    if (op == "Move") {
        app.surface.SetColor(White);
        DrawObject(app, record);
        list.Records[static_cast<size_t>(current)] = JoinFields(fields);
        app.surface.SetColor(Black);
        DrawObject(app, list.Record(current));
    } else if (op == "Copy") {
        if (AppendCopy(app, fields, texture)) DrawObject(app, list.Record(list.ObjectCount));
    } else if (op == "CopyRotate") {
        CopyRotate(app, fields, n, t0, pick, axis, texture);
    } else if (op == "CopyTranslate") {
        CopyTranslate(app, fields, n, t0, texture);
    } else if (op == "Delete") {
        DelCMD(app);
    }
}

}  // namespace

void CopyMoveAtPointer(App& app, float x, float y) {
    const WorldPoint w = ViewPlanePosition(app, x, y);
    app.form["PointWXText"] = PatternText(w.wx, PointerReadoutPattern);
    app.form["PointWYText"] = PatternText(w.wy, PointerReadoutPattern);
    // The pointer's horizontal and vertical directions become the two model axes across the
    // viewing axis; the one along it is 0.
    const std::string plane = app.view.CurrentGrid.Plane;
    if (plane == "x") return CopyMoveAt(app, {0, w.wy, w.wx}, 'X');
    if (plane == "y") return CopyMoveAt(app, {w.wx, 0, w.wy}, 'Y');
    CopyMoveAt(app, {w.wx, w.wy, 0}, 'Z');
}

void CopyMoveAt(App& app, const Vec3& pick, char axis) {
    Operate(app, pick, axis);
    ShowCurrentObject(app);
}

}  // namespace vexlor
