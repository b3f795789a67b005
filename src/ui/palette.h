#pragma once

#include <QColor>

namespace vexlor::ui {

// The classic 16-colour palette, by palette number.
QColor PaletteColor(int index);

}  // namespace vexlor::ui
