#include "ui/highlight_overlay.h"

#include <QPainter>
#include <cmath>

#include "bezier/bezier_editor.h"
#include "core/number_text.h"
#include "state/app.h"
#include "view/draw_object.h"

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
    return true;
}

void HighlightOverlay::Clear() {
    lines_.clear();
    circles_.clear();
}

void HighlightOverlay::Line(float x1, float y1, float x2, float y2) {
    lines_.emplace_back(x1, y1, x2, y2);
}

void HighlightOverlay::Circle(float x, float y, float radius) {
    circles_.push_back({x, y, radius});
}

void HighlightOverlay::Paint(QPainter& painter,
                             const std::function<QPointF(float, float)>& toPixels) const {
    if (!on_ || Empty()) return;
    // A wide pen is stroked as outlines, many times slower than a hairline: the lines are drawn
    // as hairlines twice, the second time a pixel lower and to the right.
    painter.setPen(QPen(Color(), 0));
    painter.setBrush(Qt::NoBrush);
    std::vector<QLineF> pixels;
    pixels.reserve(lines_.size());
    for (const QLineF& l : lines_)
        pixels.emplace_back(toPixels(static_cast<float>(l.x1()), static_cast<float>(l.y1())),
                            toPixels(static_cast<float>(l.x2()), static_cast<float>(l.y2())));
    painter.drawLines(pixels.data(), static_cast<int>(pixels.size()));
    painter.translate(1, 1);
    painter.drawLines(pixels.data(), static_cast<int>(pixels.size()));
    painter.translate(-1, -1);
    for (const Marker& m : circles_) {
        const QPointF c = toPixels(m.x, m.y);
        const QPointF edge = toPixels(m.x + m.radius, m.y + m.radius);
        painter.drawEllipse(c, std::fabs(edge.x() - c.x()), std::fabs(edge.y() - c.y()));
    }
}

}  // namespace vexlor::ui
