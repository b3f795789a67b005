/*
 * Copies the undoable state out of App, finds which parts of two copies differ, and writes a copy
 * back. TakeSnapshot makes the copies, Compare turns a pair of them into flags, and ApplySnapshot
 * uses those flags to leave unchanged parts of the program alone. The flags have no direction, so
 * one comparison serves for going back to the first snapshot as well as forward to the second.
 */
#include "undo/scene_snapshot.h"

#include "state/app.h"
#include "view/projection.h"

namespace vexlor {

SceneSnapshot TakeSnapshot(const App& app) {
    SceneSnapshot s;
    s.objects = app.objects;
    s.GroupDepth = app.create.GroupDepth;
    const ViewState& v = app.view;
    // Filled by position: the order here must follow the order of the members in ViewPlacement.
    s.window = {v.WXmin, v.WYmin, v.WXmax,         v.WYmax,      v.ViewA,
                v.ViewB, v.ViewC, v.GridDivisions, v.CurrentGrid};
    s.points = app.points;
    s.CurrentFile = app.files.CurrentFile;
    s.TexFileName = app.files.TexFileName;
    s.Caption = app.form.Caption;
    return s;
}

namespace {

// Compares the first PointCount entries; whatever lies beyond them in Points does not make two
// lists differ.
bool SamePoints(const PointList& a, const PointList& b) {
    if (a.PointCount != b.PointCount) return false;
    for (int i = 0; i < a.PointCount; ++i) {
        const Vec3& p = a.Points[static_cast<size_t>(i)];
        const Vec3& q = b.Points[static_cast<size_t>(i)];
        if (p.x != q.x || p.y != q.y || p.z != q.z) return false;
    }
    return true;
}

bool SameGrid(const GridDef& a, const GridDef& b) {
    return a.UStart == b.UStart && a.VStart == b.VStart && a.UStep == b.UStep &&
           a.VStep == b.VStep && a.Level == b.Level && a.UCount == b.UCount &&
           a.VCount == b.VCount && a.Plane == b.Plane;
}

// Values are compared exactly, without a tolerance. A member added to ViewPlacement also has to be
// added here, in TakeSnapshot and in ApplySnapshot, or its changes go unnoticed or are not given
// back.
bool SamePlacement(const ViewPlacement& a, const ViewPlacement& b) {
    return a.WXmin == b.WXmin && a.WYmin == b.WYmin && a.WXmax == b.WXmax && a.WYmax == b.WYmax &&
           a.ViewA == b.ViewA && a.ViewB == b.ViewB && a.ViewC == b.ViewC &&
           a.GridDivisions == b.GridDivisions && SameGrid(a.CurrentGrid, b.CurrentGrid);
}

}  // namespace

SnapshotDifference Compare(const SceneSnapshot& a, const SceneSnapshot& b) {
    SnapshotDifference d;
    // CurrentObject is left out and gets its own flag below, so picking another object sets
    // current but not list, and Edits() stays false.
    d.list = a.objects.ObjectCount != b.objects.ObjectCount ||
             a.objects.Records != b.objects.Records ||
             a.objects.TextureEntries != b.objects.TextureEntries;
    d.groups = a.GroupDepth != b.GroupDepth;
    d.current = a.objects.CurrentObject != b.objects.CurrentObject;
    d.window = !SamePlacement(a.window, b.window);
    d.points = !SamePoints(a.points, b.points);
    d.file =
        a.CurrentFile != b.CurrentFile || a.TexFileName != b.TexFileName || a.Caption != b.Caption;
    return d;
}

void ApplySnapshot(App& app, const SceneSnapshot& s, const SnapshotDifference& parts) {
    // Assigned whatever the flags say; this also brings back CurrentObject, so parts.list and
    // parts.current are not consulted.
    app.objects = s.objects;
    if (parts.groups) app.create.GroupDepth = s.GroupDepth;
    if (parts.window) {
        ViewState& v = app.view;
        const ViewPlacement& w = s.window;
        v.WXmin = w.WXmin;
        v.WYmin = w.WYmin;
        v.WXmax = w.WXmax;
        v.WYmax = w.WYmax;
        // The angles go through SetViewAngles, and just when they differ. The grid is assigned
        // after that call, so the saved lattice is the one that remains.
        if (v.ViewA != w.ViewA || v.ViewB != w.ViewB || v.ViewC != w.ViewC)
            SetViewAngles(v, w.ViewA, w.ViewB, w.ViewC);
        v.GridDivisions = w.GridDivisions;
        v.CurrentGrid = w.CurrentGrid;
    }
    if (parts.points) app.points = s.points;
    if (parts.file) {
        app.files.CurrentFile = s.CurrentFile;
        app.files.TexFileName = s.TexFileName;
        app.form.Caption = s.Caption;
    }
}

size_t SnapshotBytes(const SceneSnapshot& s) {
    size_t bytes =
        sizeof(SceneSnapshot) + s.CurrentFile.size() + s.TexFileName.size() + s.Caption.size();
    // Objects are numbered from 1. Two objects with records of 100 and 50 bytes and texture
    // entries of 10 bytes each add 170.
    for (int i = 1; i <= s.objects.ObjectCount; ++i)
        bytes += s.objects.Record(i).size() + s.objects.TextureEntry(i).size();
    return bytes;
}

}  // namespace vexlor
