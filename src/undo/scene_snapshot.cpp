#include "undo/scene_snapshot.h"

#include "program/app.h"

namespace vexlor {

SceneSnapshot TakeSnapshot(const App& app) {
    SceneSnapshot s;
    s.objects = app.objects;
    s.GroupDepth = app.create.GroupDepth;
    s.window = {app.view.WXmin, app.view.WYmin, app.view.WXmax, app.view.WYmax};
    s.points = app.points;
    s.CurrentFile = app.files.CurrentFile;
    s.TexFileName = app.files.TexFileName;
    s.Caption = app.form.Caption;
    return s;
}

namespace {

bool SamePoints(const PointList& a, const PointList& b) {
    if (a.PointCount != b.PointCount) return false;
    for (int i = 0; i < a.PointCount; ++i) {
        const Vec3& p = a.Points[static_cast<size_t>(i)];
        const Vec3& q = b.Points[static_cast<size_t>(i)];
        if (p.x != q.x || p.y != q.y || p.z != q.z) return false;
    }
    return true;
}

}  // namespace

SnapshotDifference Compare(const SceneSnapshot& a, const SceneSnapshot& b) {
    SnapshotDifference d;
    d.list = a.objects.ObjectCount != b.objects.ObjectCount ||
             a.objects.Records != b.objects.Records ||
             a.objects.TextureEntries != b.objects.TextureEntries;
    d.groups = a.GroupDepth != b.GroupDepth;
    d.current = a.objects.CurrentObject != b.objects.CurrentObject;
    d.window = !(a.window == b.window);
    d.points = !SamePoints(a.points, b.points);
    d.file =
        a.CurrentFile != b.CurrentFile || a.TexFileName != b.TexFileName || a.Caption != b.Caption;
    return d;
}

void ApplySnapshot(App& app, const SceneSnapshot& s, const SnapshotDifference& parts) {
    app.objects = s.objects;
    if (parts.groups) app.create.GroupDepth = s.GroupDepth;
    if (parts.window) {
        app.view.WXmin = s.window.WXmin;
        app.view.WYmin = s.window.WYmin;
        app.view.WXmax = s.window.WXmax;
        app.view.WYmax = s.window.WYmax;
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
    for (int i = 1; i <= s.objects.ObjectCount; ++i)
        bytes += s.objects.Record(i).size() + s.objects.TextureEntry(i).size();
    return bytes;
}

}  // namespace vexlor
