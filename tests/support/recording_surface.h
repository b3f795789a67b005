#pragma once
// A surface that records every call: lines and circles with the colour they were drawn in.

#include <string>
#include <vector>

#include "core/surface.h"

namespace vexlor::testing {

struct DrawnLine {
    int color;
    float x1, y1, x2, y2;
};

struct DrawnCircle {
    int color;
    float x, y, radius;
};

class RecordingSurface : public Surface {
  public:
    void SetScale(float left, float top, float right, float bottom) override {
        scale = {left, top, right, bottom};
    }
    void Clear() override {
        ++clears;
        lines.clear();
        circles.clear();
    }
    void SetColor(int paletteIndex) override { color = paletteIndex; }
    void Line(float x1, float y1, float x2, float y2) override {
        lines.push_back({color, x1, y1, x2, y2});
    }
    void Circle(float x, float y, float radius) override {
        circles.push_back({color, x, y, radius});
    }
    void SetAutoRedraw(bool on) override { autoRedraw = on; }

    // The lines drawn since the last Clear in one colour.
    size_t LineCount(int inColor) const;

    std::vector<float> scale;
    int color = 0;
    int clears = 0;
    bool autoRedraw = false;
    std::vector<DrawnLine> lines;
    std::vector<DrawnCircle> circles;
};

}  // namespace vexlor::testing
