#pragma once
// A drag on Picture1: a left press that picked an object (or, in the Bezier editor, control
// points) and is then moved with the button held.

#include <string>
#include <vector>

#include "core/vec3.h"

namespace vexlor {

// What a drag does to the picked object: the keys held at the press choose it.
enum class DragKind { Move, Rotate, Scale };

struct DragState {
    enum class Phase {
        None,      // no button held, or the press picked nothing to drag
        Armed,     // pressed; not yet moved farther than the drag threshold
        Dragging,  // moving: the record (or the points) follow the pointer
    };
    Phase phase = Phase::None;
    bool bezier = false;  // control points of the edited patch, not an object
    DragKind kind = DragKind::Move;
    float fromX = 0, fromY = 0;  // the press, in surface units
    int object = 0;              // the dragged record's index
    std::string original;        // the record at the press; Esc puts it back
    std::string shown;           // the record as last drawn during the drag
    std::vector<Vec3> points;    // the patch file's control points read at the press
};

}  // namespace vexlor
