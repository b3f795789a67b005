/*
 * Turns a colour number into its red, green and blue bytes or into hex text, the text being built
 * from the same table lookup.
 */
#include "view/palette.h"

#include <array>

namespace vexlor {

PaletteRgb PaletteEntry(int index) {
    static const std::array<PaletteRgb, 16> entries = {{
        {0, 0, 0},
        {0, 0, 128},
        {0, 128, 0},
        {0, 128, 128},
        {128, 0, 0},
        {128, 0, 128},
        {128, 128, 0},
        {192, 192, 192},
        {128, 128, 128},
        {0, 0, 255},
        {0, 255, 0},
        {0, 255, 255},
        {255, 0, 0},
        {255, 0, 255},
        {255, 255, 0},
        {255, 255, 255},
    }};
    // The mask keeps the index in the table: 17 gives entry 1, and -1 gives entry 15.
    return entries[static_cast<size_t>(index & 15)];
}

std::string PaletteHex(int index) {
    static const char digits[] = "0123456789abcdef";
    const PaletteRgb c = PaletteEntry(index);
    std::string hex = "#";
    for (uint8_t v : {c.r, c.g, c.b}) {
        // High digit first: 192 becomes c0.
        hex += digits[v >> 4];
        hex += digits[v & 15];
    }
    return hex;
}

}  // namespace vexlor
