#pragma once
// The drawing surface: a fixed user scale of 0..10000 on both axes, palette colours by number.

namespace vexlor {

// Palette numbers of the classic 16-colour palette that the program draws with.
enum PaletteColor : int {
    Black = 0,
    Blue = 1,
    Green = 2,
    Red = 4,
    Magenta = 5,
    LightGrey = 7,
    BrightBlue = 9,
    White = 15,  // the background: drawing in it erases
};

class Surface {
  public:
    virtual ~Surface() = default;

    // The user coordinate system, by its top-left and bottom-right corners.
    virtual void SetScale(float left, float top, float right, float bottom) = 0;
    virtual void Clear() = 0;
    virtual void SetColor(int paletteIndex) = 0;
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    virtual void Circle(float x, float y, float radius) = 0;
    // The persistent-image switch: while on, the surface repaints itself from its image.
    virtual void SetAutoRedraw(bool on) = 0;
};

// A surface that draws nothing, for commands whose picture nobody looks at.
class NullSurface : public Surface {
  public:
    void SetScale(float, float, float, float) override {}
    void Clear() override {}
    void SetColor(int) override {}
    void Line(float, float, float, float) override {}
    void Circle(float, float, float) override {}
    void SetAutoRedraw(bool) override {}
};

}  // namespace vexlor
