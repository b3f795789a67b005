#pragma once
// The current object drawn over Picture1's image in the highlight colour, so the user sees what
// a press picked and what a drag moves. It belongs to the window alone: the picture the program
// draws (and prints, and writes as PNG or SVG) never holds it.

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "core/surface.h"

class QPainter;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class HighlightOverlay : public Surface {
  public:
    static QColor Color() { return QColor(255, 140, 0); }

    void SetOn(bool on) { on_ = on; }
    bool On() const { return on_; }
    // Draws the current object again when it, the view or the display options changed since the
    // last look, or after Forget (a command may have rewritten the object's data file). True
    // when what the overlay shows changed.
    bool Update(const App& app);
    void Forget() { key_.clear(); }
    // Paints the lines and markers; toPixels maps the surface's user scale onto the widget.
    void Paint(QPainter& painter, const std::function<QPointF(float, float)>& toPixels) const;
    bool Empty() const { return lines_.empty() && circles_.empty(); }
    const std::vector<QLineF>& Lines() const { return lines_; }

    // The drawing of the object lands here, in user units.
    void SetScale(float, float, float, float) override {}
    void Clear() override;
    void SetColor(int) override {}
    void Line(float x1, float y1, float x2, float y2) override;
    void Circle(float x, float y, float radius) override;
    void SetAutoRedraw(bool) override {}

  private:
    struct Marker {
        float x, y, radius;
    };
    bool on_ = true;
    std::string key_;
    // An object of more lines than this (a mesh of a million triangles) is shown by the
    // rectangle around its drawing: its every line would hold up the window at each change.
    static constexpr size_t MaxLines = 200000;
    bool outlineOnly_ = false;
    float left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;  // the lines' extent
    std::vector<QLineF> lines_;
    std::vector<Marker> circles_;
};

}  // namespace vexlor::ui
