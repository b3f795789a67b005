/*
 * Converts palette entries of the view code into opaque Qt colours.
 */
#include "ui/palette.h"

#include "view/palette.h"

namespace vexlor::ui {

QColor PaletteColor(int index) {
    const PaletteRgb c = PaletteEntry(index);
    return QColor(c.r, c.g, c.b);
}

}  // namespace vexlor::ui
