/*
 * Converts shapes from the user scale to pixels as they arrive, queues them and paints the queue
 * with a single pen. The queue carries no colour of its own, so it must be flushed before color_
 * changes.
 */
#include "ui/image_surface.h"

#include <QPainter>
#include <QPen>
#include <cmath>

#include "ui/palette.h"

namespace vexlor::ui {

ImageSurface::ImageSurface(QSize size) : image_(size, QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

// Queued shapes are already in pixels, so a new scale affects only later ones.
void ImageSurface::SetScale(float left, float top, float right, float bottom) {
    Flush();
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

QPointF ImageSurface::ToUser(const QPointF& pixels) const {
    // At least 1, so an empty image does not divide by zero. With a scale of 0 to 10000 on 200
    // pixels, pixel 50 gives 50 / 200 * 10000 = 2500.
    const double w = std::max(1, image_.width()), h = std::max(1, image_.height());
    return QPointF(left_ + pixels.x() / w * (right_ - left_),
                   top_ + pixels.y() / h * (bottom_ - top_));
}

// The inverse of ToUser; left and right must differ, as must top and bottom.
QPointF ImageSurface::ToPixels(float x, float y) const {
    return QPointF((double{x} - left_) / (double{right_} - left_) * image_.width(),
                   (double{y} - top_) / (double{bottom_} - top_) * image_.height());
}

void ImageSurface::Clear() {
    lines_.clear();
    circles_.clear();
    image_.fill(Qt::white);
}

void ImageSurface::SetColor(int paletteIndex) {
    if (paletteIndex == color_) return;
    Flush();
    color_ = paletteIndex;
}

void ImageSurface::Line(float x1, float y1, float x2, float y2) {
    lines_.emplace_back(ToPixels(x1, y1), ToPixels(x2, y2));
    // Painted in batches, so a scene of millions of segments never holds them all.
    if (lines_.size() == BatchSize) Flush();
}

void ImageSurface::Circle(float x, float y, float radius) {
    const QPointF centre = ToPixels(x, y);
    // Unequal scales turn the circle into an ellipse. A reversed axis makes the quotient negative,
    // hence fabs.
    const double rx = std::fabs(radius / (double{right_} - left_) * image_.width());
    const double ry = std::fabs(radius / (double{bottom_} - top_) * image_.height());
    circles_.emplace_back(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
}

void ImageSurface::Flush() {
    if (lines_.empty() && circles_.empty()) return;
    QPainter painter(&image_);
    // A cosmetic pen of one pixel takes the painter's fast line path.
    QPen pen(PaletteColor(color_));
    pen.setWidth(0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (!lines_.empty()) painter.drawLines(lines_.data(), static_cast<int>(lines_.size()));
    for (const QRectF& r : circles_) painter.drawEllipse(r);
    lines_.clear();
    circles_.clear();
}

void ImageSurface::Resize(QSize size) {
    Flush();
    if (size == image_.size()) return;
    QImage resized(size, QImage::Format_RGB32);
    resized.fill(Qt::white);
    // The temporary painter ends with this statement, before the image is assigned.
    QPainter(&resized).drawImage(0, 0, image_);
    image_ = resized;
}

const QImage& ImageSurface::Image() {
    Flush();
    return image_;
}

}  // namespace vexlor::ui
