/*
 * Bounds-checked reads of the scene's two parallel arrays, and the clearing that keeps their
 * unused slots empty.
 */
#include "core/object_list.h"

namespace vexlor {

namespace {
const std::string& Entry(const std::array<std::string, MaxObjects + 1>& entries, int i) {
    // Static because a reference to it is returned and has to outlive the call.
    static const std::string empty;
    if (i < 1 || i > MaxObjects) return empty;
    return entries[static_cast<size_t>(i)];
}
}  // namespace

const std::string& ObjectList::Record(int i) const { return Entry(Records, i); }
const std::string& ObjectList::TextureEntry(int i) const { return Entry(TextureEntries, i); }

void ObjectList::ClearAboveCount() {
    for (int i = ObjectCount + 1; i <= MaxObjects; ++i) {
        Records[static_cast<size_t>(i)].clear();
        TextureEntries[static_cast<size_t>(i)].clear();
    }
    Records[0].clear();
    TextureEntries[0].clear();
}

void ObjectList::Clear() {
    // The count drops first: ClearAboveCount starts at ObjectCount + 1, so it then covers slots 1
    // to 100.
    ObjectCount = 0;
    CurrentObject = 0;
    ClearAboveCount();
}

}  // namespace vexlor
