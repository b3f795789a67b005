#include "ui/palette.h"

#include <array>

namespace vexlor::ui {

QColor PaletteColor(int index) {
    static const std::array<QColor, 16> colors = {
        QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255),
    };
    return colors[static_cast<size_t>(index & 15)];
}

}  // namespace vexlor::ui
