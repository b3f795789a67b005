#pragma once
// A surface that keeps what is drawn as SVG elements in surface units, in drawing order.

#include <string>
#include <vector>

#include "core/surface.h"

namespace vexlor::cli {

class SvgSurface : public Surface {
  public:
    // The viewport is always 0..10000, so the picture's viewBox is fixed.
    void SetScale(float, float, float, float) override {}
    void Clear() override { elements_.clear(); }
    void SetColor(int paletteIndex) override { color_ = paletteIndex; }
    void Line(float x1, float y1, float x2, float y2) override;
    void Circle(float x, float y, float radius) override;
    void SetAutoRedraw(bool) override {}

    // The whole document: viewBox "0 0 10000 10000", a white background, then the elements.
    std::string Document() const;

  private:
    int color_ = 0;
    std::vector<std::string> elements_;
};

}  // namespace vexlor::cli
