#pragma once
// The classic 16-colour palette that drawing colours are numbers of.

#include <cstdint>
#include <string>

namespace vexlor {

struct PaletteRgb {
    uint8_t r, g, b;
};

// Palette entry index & 15.
PaletteRgb PaletteEntry(int index);
// "#rrggbb", lower case.
std::string PaletteHex(int index);

}  // namespace vexlor
