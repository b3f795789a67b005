/*
 * Flattens the object list into rows for a tree display, one per record and in list order, with
 * nesting given as a depth number that group records raise and lower.
 */
#include "shell/scene_tree.h"

#include "core/records.h"

namespace vexlor {

namespace {

// Both ends are included; a range whose last is below its first gives an empty text.
std::string JoinRange(const Fields& fields, int first, int last) {
    std::string text;
    for (int i = first; i <= last; ++i) {
        if (!text.empty()) text += ' ';
        text += Field(fields, i);
    }
    return text;
}

}  // namespace

std::vector<SceneTreeRow> SceneTreeRows(const ObjectList& objects) {
    std::vector<SceneTreeRow> rows;
    int depth = 0;
    for (int i = 1; i <= objects.ObjectCount; ++i) {
        const Fields fields = SplitRecord(objects.Record(i));
        SceneTreeRow row;
        row.index = i;
        row.type = Field(fields, 1);
        row.texture = objects.TextureEntry(i);
        // Taken before the group tests, so an opener stands at the outer level and its closer at
        // the level of the members: 0, 1, 1 for opener, member, END.
        row.depth = depth;
        if (IsGroupOpener(row.type)) {
            ++depth;
        } else if (row.type == "END" || row.type == "ENDF") {
            // The closer ends its group's branch.
            if (depth > 0) --depth;
        } else if (const int k = FirstTransformField(row.type); k > 0) {
            // With k = 4, fields 2 to 3 are the numbers and 7 to 9 the translation.
            row.numbers = JoinRange(fields, 2, k - 1);
            row.translation = JoinRange(fields, k + 3, k + 5);
        } else {
            row.numbers = JoinRange(fields, 2, FieldCount(fields));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace vexlor
