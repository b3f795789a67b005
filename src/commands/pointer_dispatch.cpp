/*
 * Turns presses and drags of the pointer into edits of the scene, with the drag's state held in
 * app.drag. A press is handled first, and ArmPointerDrag then looks at what it left current or
 * selected. Movement takes the phase from Armed to Dragging, and from then on each move rewrites
 * the object's record in the list or redraws the control points. A drag ends through EndObjectDrag
 * or PointerDragCancelled, and both put the record of the press back into the list.
 */
#include "commands/pointer_dispatch.h"

#include <cmath>

#include "bezier/bezier_editor.h"
#include "bezier/control_points.h"
#include "shell/pick.h"
#include "state/app.h"
#include "view/pointer_input.h"
#include "view/view_window.h"
#include "xform/copy_move.h"
#include "xform/object_drag.h"

namespace vexlor {

void PointerPressed(App& app, PointerButton button, bool, float x, float y) {
    if (BezierEditIsOn(app)) {
        BezierEditAtPointer(app, x, y);
        return;
    }
    if (PointCreationIsOn(app)) {
        // Exact comparisons: any view whose first two angles are both non-zero is the iso view.
        if (app.view.ViewA != 0 && app.view.ViewB != 0) {
            app.platform.MessageBox(IsoPointsMessage, "Creating Points", MessageButtons::Ok,
                                    MessageIcon::None);
        } else if (app.points.PointCount < MaxPoints) {
            AddPointAtPointer(app, x, y);
        }
        // The press is used up here even when MaxPoints is reached, so it never goes on to pick or
        // copy an object.
        return;
    }
    if (button == PointerButton::Left) PickNearestObject(app, x, y);
    if (button == PointerButton::Right) CopyMoveAtPointer(app, x, y);
}

namespace {

DragKind KindOf(PointerKeys keys) {
    return keys == PointerKeys::Shift  ? DragKind::Rotate
           : keys == PointerKeys::Ctrl ? DragKind::Scale
                                       : DragKind::Move;
}

// The record the drag has reached with the pointer at (x, y).
std::string RecordAt(App& app, float x, float y) {
    const DragState& drag = app.drag;
    CurrentPlane(app.view);
    return DraggedRecord(drag.original, drag.kind, app.view, drag.fromX, drag.fromY, x, y);
}

void PutRecord(App& app, int object, const std::string& record) {
    ObjectList& list = app.objects;
    // Objects count from 1, so with ObjectCount 3 the numbers 1 to 3 are accepted, and 0 or 4
    // leaves the list alone.
    if (object < 1 || object > list.ObjectCount) return;
    list.Records[static_cast<size_t>(object)] = record;
}

}  // namespace

void ArmPointerDrag(App& app, PointerButton button, PointerKeys keys, float x, float y,
                    bool pointsWereSelected) {
    DragState& drag = app.drag;
    // Cleared before any test, so a press that arms nothing leaves no trace of an earlier drag.
    drag = {};
    if (button != PointerButton::Left) return;
    drag.fromX = x;
    drag.fromY = y;
    drag.kind = KindOf(keys);
    if (BezierEditIsOn(app)) {
        // Only the picking press of the two-press cycle can be dragged.
        if (pointsWereSelected || app.bezierEdit.BezSelection.empty()) return;
        const auto file = CurrentPatchFile(app);
        if (!file) return;
        auto points = ReadControlPoints(*file);
        if (!points) return;
        drag.bezier = true;
        drag.points = std::move(*points);
        // Set only after the patch file and its points were read; a failure above leaves the drag
        // unarmed.
        drag.phase = DragState::Phase::Armed;
        return;
    }
    if (PointCreationIsOn(app)) return;
    const int current = app.objects.CurrentObject;
    if (current < 1 || current > app.objects.ObjectCount) return;
    const std::string record = app.objects.Record(current);
    if (!IsDraggable(record)) return;
    drag.object = current;
    drag.original = record;
    drag.shown = record;
    drag.phase = DragState::Phase::Armed;
}

void PointerDragMoved(App& app, float x, float y) {
    DragState& drag = app.drag;
    if (drag.phase == DragState::Phase::None) return;
    if (drag.phase == DragState::Phase::Armed) {
        // Straight-line distance: 3 across and 4 down counts as 5, and a distance equal to the
        // threshold does not start the drag yet. Once Dragging, the test is not made again, so the
        // pointer may come back close to the press.
        if (std::hypot(x - drag.fromX, y - drag.fromY) <= DragThreshold) return;
        drag.phase = DragState::Phase::Dragging;
    }
    if (drag.bezier) {
        ShowDraggedControlPoints(app, drag.points, x, y);
        return;
    }
    // Worked out from the record at the press, not from the last one shown, so moves do not add
    // up: a pointer 10 and then 12 units from the press gives a drag of 12, not 22.
    const std::string record = RecordAt(app, x, y);
    PutRecord(app, drag.object, record);
    ShowDraggedObject(app, record);
    ShowPointerPosition(app, x, y);
    ShowCurrentObject(app);
}

bool PointerDragIsUnderWay(const App& app) { return app.drag.phase == DragState::Phase::Dragging; }

void PointerDragCancelled(App& app) {
    DragState& drag = app.drag;
    const bool underWay = drag.phase == DragState::Phase::Dragging;
    // A copy, because drag refers to app.drag and the next line clears it, while the original
    // record is still needed below.
    const DragState was = drag;
    drag = {};
    if (!underWay) return;
    if (was.bezier) {
        // The points stay selected: the next press moves them, as after a plain picking press.
        DrawEditView(app);
        return;
    }
    PutRecord(app, was.object, was.original);
    app.surface.Clear();
    RedrawAll(app);
    ShowCurrentObject(app);
}

// Reads the kind from app.drag, so it has to be called before the drag is cleared, as
// ReleasePicture1 does.
std::string DragStepControl(const App& app) {
    switch (app.drag.kind) {
        case DragKind::Rotate:
            return "DragRotate";
        case DragKind::Scale:
            return "DragScale";
        case DragKind::Move:
            break;
    }
    return "DragMove";
}

std::string EndObjectDrag(App& app, float x, float y) {
    const DragState& drag = app.drag;
    if (drag.phase != DragState::Phase::Dragging || drag.bezier) return {};
    const std::string record = RecordAt(app, x, y);
    // The list goes back to its state at the press, so that ReleasePicture1 can store the returned
    // record inside the recorded command and the step covers the whole drag.
    PutRecord(app, drag.object, drag.original);
    return record;
}

}  // namespace vexlor
