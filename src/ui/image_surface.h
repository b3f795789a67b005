#pragma once
// A drawing surface on an off-screen image: the user scale mapped onto its pixels. Lines and
// circles are collected and painted in one batch per colour, so a redraw of many thousand
// segments costs a few paint calls. Shared by Picture1 and the command-line PNG output.

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <vector>

#include "core/surface.h"

namespace vexlor::ui {

class ImageSurface : public Surface {
  public:
    explicit ImageSurface(QSize size);

    void SetScale(float left, float top, float right, float bottom) override;
    void Clear() override;
    void SetColor(int paletteIndex) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Circle(float x, float y, float radius) override;
    void SetAutoRedraw(bool on) override { autoRedraw_ = on; }
    bool AutoRedraw() const { return autoRedraw_; }

    // A new size keeps what is drawn at the top left; the rest is white.
    void Resize(QSize size);
    // The picture with everything drawn so far.
    const QImage& Image();
    // A position in the image's pixels in the user scale.
    QPointF ToUser(const QPointF& pixels) const;

  private:
    QPointF ToPixels(float x, float y) const;
    void Flush();

    QImage image_;
    float left_ = 0, top_ = 0, right_ = 10000, bottom_ = 10000;
    int color_ = 0;
    bool autoRedraw_ = false;
    // Drawn in color_ but not yet painted; painted at a change of colour or scale, when the
    // picture is asked for, and every BatchSize lines.
    static constexpr size_t BatchSize = 1 << 16;
    std::vector<QLineF> lines_;
    std::vector<QRectF> circles_;
};

}  // namespace vexlor::ui
