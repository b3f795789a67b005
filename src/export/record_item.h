#pragma once
// What both scene writers give each kind's writer, and the dispatch from a record's type code
// to that writer. Each writer adds its own line helpers to the item.

#include <map>
#include <string>

#include "core/number_text.h"
#include "core/records.h"
#include "export/scene_file.h"

namespace vexlor {

// The split record, its transform and the CSG state.
struct RecordItem {
    SceneFile& out;
    const Fields& fields;
    const std::string& texture;
    int csgMode;
    int exportDepth;
    Transform t;

    double Number(int field) const { return NumberValue(Field(fields, field)); }
    const std::string& Text(int field) const { return Field(fields, field); }
};

template <class Item>
using KindWriters = std::map<std::string, void (*)(const Item&)>;

// Writes the record with the writer of its type code; a code without one writes nothing.
template <class Item>
void WriteRecordWith(const KindWriters<Item>& writers, SceneFile& out, const std::string& record,
                     const std::string& texture, int csgMode, int exportDepth) {
    const Fields fields = SplitRecord(record);
    auto it = writers.find(Field(fields, 1));
    if (it == writers.end()) return;
    const bool marker = IsGroupMarker(Field(fields, 1));
    it->second(Item{{out, fields, texture, csgMode, exportDepth,
                     marker ? Transform{} : ReadTransform(fields)}});
}

}  // namespace vexlor
