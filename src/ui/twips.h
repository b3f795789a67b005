#pragma once
// Form designs are laid out in twips; at the classic 96 dots per inch 15 twips make a pixel.

#include <QRect>

namespace vexlor::ui {

constexpr int TwipsPerPixel = 15;
constexpr int Twips(int twips) { return twips / TwipsPerPixel; }
inline QRect TwipsRect(int left, int top, int width, int height) {
    return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

}  // namespace vexlor::ui
