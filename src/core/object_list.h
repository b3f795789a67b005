#pragma once
// The whole scene: an ordered list of text records, one per object or group marker, with a
// parallel list of texture entries.

#include <array>
#include <cstdint>
#include <string>

namespace vexlor {

constexpr int MaxObjects = 100;

struct ObjectList {
    int16_t ObjectCount = 0;
    // 1-based index of the current record; 0 = no current object.
    int16_t CurrentObject = 0;
    // Index 0 is never written; every entry above ObjectCount is the empty text.
    std::array<std::string, MaxObjects + 1> Records;
    std::array<std::string, MaxObjects + 1> TextureEntries;

    // Bounds-safe reads: anything outside 1..MaxObjects reads as the empty text.
    const std::string& Record(int i) const;
    const std::string& TextureEntry(int i) const;
    bool Full() const { return ObjectCount >= MaxObjects; }
    // Empties every entry above ObjectCount, in both arrays.
    void ClearAboveCount();
    void Clear();
};

}  // namespace vexlor
