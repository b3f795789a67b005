/*
 * Runs the control-point editing of the current patch object, with the form caption as the on/off
 * state and BezSelection as the step within it. An empty selection makes a press pick the nearest
 * points; a filled one makes it move them, rewrite the data file, empty the selection and redraw.
 * The points themselves are not kept here between presses: only their indices are, and each press
 * reads the file again. Dragging draws from a copy and leaves file and selection as they are.
 */
#include "bezier/bezier_editor.h"

#include "bezier/control_points.h"
#include "core/number_text.h"
#include "core/pattern_text.h"
#include "core/records.h"
#include "core/text_file.h"
#include "files/data_files.h"
#include "state/app.h"
#include "view/draw_object.h"
#include "view/pointer_input.h"
#include "view/projection.h"
#include "view/view_window.h"

namespace vexlor {

// Draws nothing itself, so the edit picture stays until something else redraws the view. The
// selection is dropped whatever the caption reads.
void EndBezierEdit(App& app) {
    if (app.form.Get("BezierEditStatus") == "Bezier Edit ON")
        app.form["BezierEditStatus"] = "Bezier Edit OFF";
    app.bezierEdit.BezSelection.clear();
}

namespace {

// Shared by the drag and the moving press, so the position readout keeps its form when the button
// is released.
constexpr const char* MoveReadoutPattern = "#####0.0#";

void SetCaption(App& app, const char* caption) { app.form["BezierEditStatus"] = caption; }

}  // namespace

bool BezierEditIsOn(const App& app) {
    return app.form.Get("BezierEditStatus") == BezierEditOnCaption;
}

std::optional<std::string> CurrentPatchFile(const App& app) {
    const int current = app.objects.CurrentObject;
    if (current == 0) return std::nullopt;
    const Fields fields = SplitRecord(app.objects.Record(current));
    if (Field(fields, 1) != "BEZ") return std::nullopt;
    return Field(fields, 2);
}

std::string RewriteFailedMessage(const WriteOutcome& outcome) {
    return WriteFailureText(outcome) + " The control points are unchanged.";
}

void DrawEditView(App& app) {
    app.surface.Clear();
    if (app.view.GridOn == 1) {
        CurrentPlane(app.view);
        app.surface.SetColor(LightGrey);
        DrawGrid(app.view, app.surface, app.view.CurrentGrid);
        app.surface.SetColor(Black);
    }
    DrawAxes(app);
    DrawObject(app, app.objects.Record(app.objects.CurrentObject));
}

// The points are taken by value, so moving them here leaves the caller's copy as read, and the
// next drag step can start from it again.
void ShowDraggedControlPoints(App& app, std::vector<Vec3> points, float x, float y) {
    const WorldPoint w = ViewPlanePosition(app, x, y);
    app.form["PointWXText"] = PatternText(w.wx, MoveReadoutPattern);
    app.form["PointWYText"] = PatternText(w.wy, MoveReadoutPattern);
    MoveControlPoints(points, app.bezierEdit.BezSelection, app.view.CurrentGrid.Plane, w.wx, w.wy);
    // Whole groups of 16 only: 35 points give 2 patches, index 17 becomes point 1 of patch 1, and
    // 32 to 34 are the short last group.
    std::vector<Patch> patches(points.size() / 16);
    for (size_t i = 0; i < patches.size() * 16; ++i) patches[i / 16][i % 16] = points[i];

    app.surface.Clear();
    if (app.view.GridOn == 1) {
        app.surface.SetColor(LightGrey);
        DrawGrid(app.view, app.surface, app.view.CurrentGrid);
        app.surface.SetColor(Black);
    }
    DrawAxes(app);
    DrawBezierPatches(Pen{app.view, app.surface, app.bezierEdit.BezSelection}, patches);
    // Points of a short last group are not drawn with the patches; picked, they get their marker.
    app.surface.SetColor(Red);
    for (int i : app.bezierEdit.BezSelection)
        if (static_cast<size_t>(i) >= patches.size() * 16 && static_cast<size_t>(i) < points.size())
            DrawPointMarker(app.view, app.surface, points[static_cast<size_t>(i)]);
    app.surface.SetColor(Black);
}

void BezierEditStatus(App& app) {
    // Switching off needs no patch object: the current object may have changed meanwhile.
    if (BezierEditIsOn(app)) {
        SetCaption(app, BezierEditOffCaption);
        app.bezierEdit.BezSelection.clear();
        // Cleared first, so that the selection markers go with the edit view.
        app.surface.Clear();
        RedrawAll(app);
        return;
    }
    // Refusing leaves the caption, the selection and the picture as they were.
    if (!CurrentPatchFile(app)) {
        Warn(app.platform,
             app.objects.CurrentObject == 0 ? SelectAnObjectFirstMessage : NotABezierPatchMessage,
             BezierEditorTitle);
        return;
    }
    SetCaption(app, BezierEditOnCaption);
    DrawEditView(app);
}

std::vector<int> PickControlPoints(const std::vector<Vec3>& points, size_t count,
                                   const ViewState& view, int16_t ix, int16_t iy) {
    std::vector<int> picked;
    // Starting at the limit leaves the result empty when no point is near enough; the selection
    // then stays empty and the next press picks again.
    double best = ControlPointPickLimit;
    for (size_t i = 0; i < count && i < points.size(); ++i) {
        const ScreenPoint s = ProjectPoint(view, points[i]);
        const double dx = ix - static_cast<double>(s.sx);
        const double dy = iy - static_cast<double>(s.sy);
        const double d = dx * dx + dy * dy;
        // Nearer replaces, equal joins: squared distances 400, 100, 100 give {0}, then {1}, then
        // {1, 2}.
        if (d < best) {
            picked.assign(1, static_cast<int>(i));
            best = d;
        } else if (d == best) {
            picked.push_back(static_cast<int>(i));
        }
    }
    return picked;
}

// The selected points all get the same two coordinates, so picked coincident corners stay
// together. With plane "x", wx 5 and wy 7, the point (1, 2, 3) becomes (1, 7, 5).
void MoveControlPoints(std::vector<Vec3>& points, const std::vector<int>& selection,
                       const std::string& plane, float wx, float wy) {
    for (int index : selection) {
        if (index < 0 || static_cast<size_t>(index) >= points.size()) continue;
        Vec3& p = points[static_cast<size_t>(index)];
        if (plane == "x") {
            p.z = wx;
            p.y = wy;
        } else if (plane == "y") {
            p.x = wx;
            p.z = wy;
        } else {
            p.x = wx;
            p.y = wy;
        }
    }
}

void BezierEditAtPointer(App& app, float x, float y) {
    const std::optional<std::string> file = CurrentPatchFile(app);
    if (!file) return;
    // A missing, unreadable or malformed file is left alone.
    std::optional<std::vector<Vec3>> points = ReadControlPoints(*file);
    if (!points) return;
    std::vector<int>& selection = app.bezierEdit.BezSelection;

    if (selection.empty()) {
        // Every point of the file is searched, those of a short last group too: they are
        // control points the rewrite keeps, and a user who typed them can move them.
        selection =
            PickControlPoints(*points, points->size(), app.view, RoundToInt16(x), RoundToInt16(y));
        app.surface.SetColor(Red);
        for (int i : selection)
            DrawPointMarker(app.view, app.surface, (*points)[static_cast<size_t>(i)]);
        app.surface.SetColor(Black);
        return;
    }

    // The plane letter, the snapping and the values below Eps made 0, as for a created point.
    const WorldPoint w = ViewPlanePosition(app, x, y);
    app.form["PointWXText"] = PatternText(w.wx, MoveReadoutPattern);
    app.form["PointWYText"] = PatternText(w.wy, MoveReadoutPattern);
    // The indices come from an earlier press but the file was read anew; should it have become
    // shorter, those past its end are skipped.
    MoveControlPoints(*points, selection, app.view.CurrentGrid.Plane, w.wx, w.wy);
    const WriteOutcome written =
        WriteFileAtomically(*file, PointFileText(*points, PointLayout::BlankSeparated));
    // A failed write still ends the move: the selection is emptied and the next press picks anew.
    if (!written) Warn(app.platform, RewriteFailedMessage(written), BezierEditorTitle);
    // Emptied first: the points are no longer selected, so they get no markers.
    selection.clear();
    DrawEditView(app);
}

}  // namespace vexlor
