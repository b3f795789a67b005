#include "ui/highlight_overlay.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "bezier/bezier_editor.h"
#include "core/number_text.h"
#include "state/app.h"
#include "view/draw_object.h"
#include "view/line_raster.h"

namespace vexlor::ui {

namespace {

// Everything the object's drawing depends on but its data file.
std::string KeyOf(const App& app) {
    const ObjectList& list = app.objects;
    // The editor's view shows the current object alone; nothing needs pointing out there.
    if (BezierEditIsOn(app) || list.CurrentObject < 1 || list.CurrentObject > list.ObjectCount)
        return "none";
    const ViewState& v = app.view;
    std::string key = list.Record(list.CurrentObject);
    for (float f : {v.ViewA, v.ViewB, v.ViewC, v.WXmin, v.WYmin, v.WXmax, v.WYmax}) {
        key += ' ';
        key += NumberText(f);
    }
    for (int i : {int{v.VX1}, int{v.VY1}, int{v.VX2}, int{v.VY2}, int{v.Bezier.MeshLines},
                  int{v.Bezier.MeshStatus}, int{v.Bezier.ControlGridStatus}}) {
        key += ' ';
        key += std::to_string(i);
    }
    return key;
}

}  // namespace

bool HighlightOverlay::Update(const App& app) {
    std::string key = on_ ? KeyOf(app) : "off";
    if (key == key_) return false;
    key_ = std::move(key);
    Clear();
    if (key_ != "off" && key_ != "none")
        DrawObject(app.objects.Record(app.objects.CurrentObject), app.view, *this);
    if (outlineOnly_) {
        lines_ = {QLineF(left_, top_, right_, top_), QLineF(right_, top_, right_, bottom_),
                  QLineF(right_, bottom_, left_, bottom_), QLineF(left_, bottom_, left_, top_)};
    }
    return true;
}

void HighlightOverlay::Clear() {
    lines_.clear();
    circles_.clear();
    outlineOnly_ = false;
}

void HighlightOverlay::Line(float x1, float y1, float x2, float y2) {
    if (lines_.empty() && !outlineOnly_) {
        left_ = right_ = x1;
        top_ = bottom_ = y1;
    }
    left_ = std::min({left_, x1, x2});
    right_ = std::max({right_, x1, x2});
    top_ = std::min({top_, y1, y2});
    bottom_ = std::max({bottom_, y1, y2});
    if (outlineOnly_) return;
    if (lines_.size() >= MaxLines) {
        outlineOnly_ = true;
        lines_.clear();
        return;
    }
    lines_.emplace_back(x1, y1, x2, y2);
}

void HighlightOverlay::Circle(float x, float y, float radius) {
    circles_.push_back({x, y, radius});
}

void HighlightOverlay::Paint(QPainter& painter,
                             const std::function<QPointF(float, float)>& toPixels) const {
    if (!on_ || Empty() || !painter.device()) return;
    // Drawn by the wireframe's own rasteriser into a transparent layer of the device's pixels:
    // QPainter takes far too long over a large mesh. The lines are drawn twice, the second time
    // a pixel lower and to the right, so that they stand out as a wide pen would.
    const qreal ratio = painter.device()->devicePixelRatioF();
    QImage layer(painter.device()->width() * static_cast<int>(std::ceil(ratio)),
                 painter.device()->height() * static_cast<int>(std::ceil(ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const uint32_t color = Color().rgba();
    std::vector<PixelSegment> segments;
    segments.reserve(2 * lines_.size() + 64 * circles_.size());
    auto add = [&](PixelSegment s) {
        if (ClipSegment(s, layer.width(), layer.height())) segments.push_back(s);
    };
    // The user scale maps onto the pixels along each axis alone: one scale and offset each.
    const QPointF origin = toPixels(0, 0) * ratio, unit = toPixels(1, 1) * ratio - origin;
    const auto x = [&](qreal u) { return static_cast<float>(origin.x() + u * unit.x()); };
    const auto y = [&](qreal v) { return static_cast<float>(origin.y() + v * unit.y()); };
    std::vector<PixelSegment> pixels;
    pixels.reserve(lines_.size());
    for (const QLineF& l : lines_)
        pixels.push_back({x(l.x1()), y(l.y1()), x(l.x2()), y(l.y2()), color});
    for (const PixelSegment& s : pixels) add(s);
    for (const PixelSegment& s : pixels) add({s.x1 + 1, s.y1 + 1, s.x2 + 1, s.y2 + 1, color});
    std::vector<PixelSegment> outline;
    for (const Marker& m : circles_) {
        const QPointF c = toPixels(m.x, m.y) * ratio;
        const QPointF edge = toPixels(m.x + m.radius, m.y + m.radius) * ratio;
        outline.clear();
        AppendEllipse(outline, c.x(), c.y(), std::fabs(edge.x() - c.x()),
                      std::fabs(edge.y() - c.y()), color);
        for (const PixelSegment& s : outline) add(s);
    }
    const PixelBuffer buffer{reinterpret_cast<uint32_t*>(layer.bits()), layer.width(),
                             layer.height(), layer.bytesPerLine() / 4};
    DrawSegments(segments.data(), segments.size(), buffer, RasterBands(layer.height()));
    layer.setDevicePixelRatio(std::ceil(ratio));
    painter.drawImage(0, 0, layer);
}

}  // namespace vexlor::ui
