#pragma once
// The object list seen as a tree: each group's members, and the marker that closes it, sit one
// level below the marker that opens it.

#include <string>
#include <vector>

#include "core/object_list.h"

namespace vexlor {

struct SceneTreeRow {
    int index = 0;  // the record's place in the list
    int depth = 0;  // 0 at the top; a group's members one deeper than its opener
    std::string type;
    std::string numbers;      // the kind's own fields, before the transform
    std::string translation;  // "x y z" of the transform; empty for group markers
    std::string texture;
};

// One row per record, in list order. A closer without an opener stays at the top level.
std::vector<SceneTreeRow> SceneTreeRows(const ObjectList& objects);

}  // namespace vexlor
