#pragma once
// The surface of a scripted session. Nothing in a script asks for a picture, so it keeps no
// drawing: it counts the lines and circles drawn since the last clear, which costs nothing
// however large the scene. A picture is made by `vexlor-cli draw`, which draws the scene again.

#include <cstddef>

#include "core/surface.h"

namespace vexlor {

class ScriptSurface : public Surface {
  public:
    void SetScale(float, float, float, float) override {}
    void Clear() override { lines_ = circles_ = 0; }
    void SetColor(int) override {}
    void Line(float, float, float, float) override { ++lines_; }
    void Circle(float, float, float) override { ++circles_; }
    void SetAutoRedraw(bool) override {}

    size_t Lines() const { return lines_; }
    size_t Circles() const { return circles_; }

  private:
    size_t lines_ = 0, circles_ = 0;
};

}  // namespace vexlor
