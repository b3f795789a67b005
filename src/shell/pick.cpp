/*
 * Turns a pointer position into a point on the view plane, shows it in the two read-outs, and
 * searches the list for the object whose translation lies closest. The winner is drawn in magenta
 * and becomes current; the one that was current before is drawn again in black.
 */
#include "shell/pick.h"

#include <cmath>

#include "core/number_text.h"
#include "core/pattern_text.h"
#include "core/records.h"
#include "state/app.h"
#include "view/draw_object.h"
#include "view/pointer_input.h"
#include "view/projection.h"
#include "view/view_modes.h"

namespace vexlor {

namespace {

// Meshes and group markers cannot be picked.
bool Unpickable(const std::string& code) {
    return IsGroupMarker(code) || code == "RAW" || code == "SWP";
}

// Gives an exact zero, which the search relies on when it leaves out zero components.
float ZeroIfTiny(float v) { return std::fabs(v) < Eps ? 0.0f : v; }

}  // namespace

void PickNearestObject(App& app, float x, float y) {
    const int previous = app.objects.CurrentObject;
    const WorldPoint w = ScreenToWorld(app.view, RoundToInt16(x), RoundToInt16(y));
    const float wx = ZeroIfTiny(w.wx), wy = ZeroIfTiny(w.wy);
    app.form["PointWXText"] = PatternText(wx, PointerReadoutPattern);
    app.form["PointWYText"] = PatternText(wy, PointerReadoutPattern);

    Vec3 p;
    switch (ViewModeOf(app.view)) {
        case ViewMode::Iso:
        case ViewMode::YX:
            p = {wx, wy, 0};
            break;
        case ViewMode::YZ:
            p = {0, wy, wx};
            break;
        case ViewMode::ZX:
            p = {wx, 0, wy};
            break;
        case ViewMode::Other:
            break;
    }
    if (app.objects.ObjectCount == 0) return;

    // A squared distance. For the point (2, 1, 0), an object at (4, 2, 7) gives 4 + 1 = 5, its z
    // ignored, and qualifies; a distance of exactly 10 does not. On a tie the earlier record wins.
    float best = 10;
    int found = 0;
    for (int i = 1; i <= app.objects.ObjectCount; ++i) {
        const Fields fields = SplitRecord(app.objects.Record(i));
        if (Unpickable(Field(fields, 1))) continue;
        const Vec3 t = ReadTransformRad(fields).translation;
        // Only the picked point's non-zero components are compared.
        float d = 0;
        if (p.x != 0) d += (t.x - p.x) * (t.x - p.x);
        if (p.y != 0) d += (t.y - p.y) * (t.y - p.y);
        if (p.z != 0) d += (t.z - p.z) * (t.z - p.z);
        if (d < best) {
            best = d;
            found = i;
        }
    }
    app.surface.SetColor(Magenta);
    DrawObject(app, app.objects.Record(found));
    app.objects.CurrentObject = static_cast<int16_t>(found);
    app.surface.SetColor(Black);
    // Skipped when the same object is picked again, as black would cover its highlight.
    if (previous != found) DrawObject(app, app.objects.Record(previous));
    // The scroll bar has no position for 0, so a miss leaves it where it was.
    if (found >= 1 && found <= MaxObjects) app.form.VScroll1 = static_cast<int16_t>(found);
    ShowCurrentObject(app);
}

}  // namespace vexlor
