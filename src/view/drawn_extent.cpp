#include "view/drawn_extent.h"

#include <algorithm>
#include <cmath>

#include "core/surface.h"
#include "view/draw_object.h"
#include "view/projection.h"

namespace vexlor {

namespace {

// Notes the box of what is drawn, and whether any of it reached the edge of the device range.
class ExtentSurface : public Surface {
  public:
    void SetScale(float, float, float, float) override {}
    void Clear() override {}
    void SetColor(int) override {}
    void SetAutoRedraw(bool) override {}
    void Line(float x1, float y1, float x2, float y2) override {
        Add(x1, y1);
        Add(x2, y2);
    }
    // A marker's radius is a size on the screen, not in the world.
    void Circle(float x, float y, float) override { Add(x, y); }

    bool any = false;
    bool clamped = false;
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;

  private:
    void Add(float x, float y) {
        // Projection clamps to 32767 and -32768.
        if (std::fabs(x) >= 32767 || std::fabs(y) >= 32767) clamped = true;
        if (!any) {
            xmin = xmax = x, ymin = ymax = y;
            any = true;
            return;
        }
        xmin = std::min(xmin, x), xmax = std::max(xmax, x);
        ymin = std::min(ymin, y), ymax = std::max(ymax, y);
    }
};

}  // namespace

std::optional<DrawnExtent> DrawnExtentOfObjects(const ObjectList& objects, const ViewState& view) {
    // The records are drawn on a window of half size `half` centred on the origin over the
    // surface units -10000..10000; when something lands on the edge of the device range the
    // window grows and they are drawn again.
    ViewState v = view;
    v.VX1 = -10000, v.VY1 = -10000, v.VX2 = 10000, v.VY2 = 10000;
    for (double half = 1000; half <= 1e30; half *= 1000) {
        v.WXmin = static_cast<float>(-half), v.WYmin = static_cast<float>(-half);
        v.WXmax = static_cast<float>(half), v.WYmax = static_cast<float>(half);
        ExtentSurface extent;
        for (int i = 1; i <= objects.ObjectCount; ++i) DrawObject(objects.Record(i), v, extent);
        if (!extent.any) return std::nullopt;
        if (extent.clamped && half < 1e29) continue;
        // Surface x grows with world x, surface y against world y; 0.5 is the mapping's rounding.
        const double perUnit = half / 10000;
        return DrawnExtent{(extent.xmin - 0.5) * perUnit, -(extent.ymax - 0.5) * perUnit,
                           (extent.xmax - 0.5) * perUnit, -(extent.ymin - 0.5) * perUnit};
    }
    return std::nullopt;
}

}  // namespace vexlor
