#pragma once
// The part of the program state that an undo step gives back: the object list with its current
// object, the open-group count, the world window and view, the created points and the current
// geometry file with the caption that names it. Grid and snap switches, the pan step, the zoom
// factor and the dialogs' values are settings, not edits, and are left as they are.

#include <cstddef>
#include <string>

#include "core/object_list.h"
#include "state/point_list.h"
#include "state/view_state.h"

namespace vexlor {

struct App;

// Where the scene is seen from: the world window, the view angles and the grid lattice that
// follows them. Open sets the window and New resets all of it.
struct ViewPlacement {
    float WXmin = -1;
    float WYmin = -1;
    float WXmax = 1;
    float WYmax = 1;
    float ViewA = 0.4f;
    float ViewB = 0.4f;
    float ViewC = 0;
    int16_t GridDivisions = 20;
    GridDef CurrentGrid;
};

struct SceneSnapshot {
    ObjectList objects;
    int16_t GroupDepth = 0;
    ViewPlacement window;
    PointList points;
    std::string CurrentFile;
    std::string TexFileName;
    std::string Caption;
};

SceneSnapshot TakeSnapshot(const App& app);

// Which parts of two snapshots differ. Only the list (records, entries, count) and the group
// count make a command an edit; the rest is given back only when the edit changed it too.
struct SnapshotDifference {
    bool list = false;  // records, texture entries or their count
    bool groups = false;
    bool current = false;
    bool window = false;
    bool points = false;
    bool file = false;  // the current geometry file, its texture file name or the caption
    bool Edits() const { return list || groups; }
    bool Any() const { return Edits() || current || window || points || file; }
};
SnapshotDifference Compare(const SceneSnapshot& a, const SceneSnapshot& b);

// Puts back into the program the parts named in `parts`, plus the list and the current object.
void ApplySnapshot(App& app, const SceneSnapshot& snapshot, const SnapshotDifference& parts);

// The bytes the snapshot's texts hold, for the history's memory bound.
size_t SnapshotBytes(const SceneSnapshot& snapshot);

}  // namespace vexlor
