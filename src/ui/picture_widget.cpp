#include "ui/picture_widget.h"

#include <QPainter>
#include <QResizeEvent>

#include "ui/palette.h"
#include "ui/twips.h"

namespace vexlor::ui {

PictureWidget::PictureWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("Picture1");
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_ = QImage(sizeHint(), QImage::Format_RGB32);
    image_.fill(Qt::white);
}

QSize PictureWidget::sizeHint() const { return QSize(Twips(6600), Twips(6600)); }

void PictureWidget::SetScale(float left, float top, float right, float bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
}

QPointF PictureWidget::ToPixels(float x, float y) const {
    const double w = image_.width(), h = image_.height();
    return QPointF((x - left_) / (right_ - left_) * w, (y - top_) / (bottom_ - top_) * h);
}

QPointF PictureWidget::ToUser(const QPointF& pixels) const {
    const double w = std::max(1, width()), h = std::max(1, height());
    return QPointF(left_ + pixels.x() / w * (right_ - left_), top_ + pixels.y() / h * (bottom_ - top_));
}

void PictureWidget::Clear() {
    image_.fill(Qt::white);
    update();
}

void PictureWidget::SetColor(int paletteIndex) { color_ = paletteIndex; }

void PictureWidget::Line(float x1, float y1, float x2, float y2) {
    QPainter p(&image_);
    p.setPen(PaletteColor(color_));
    p.drawLine(ToPixels(x1, y1), ToPixels(x2, y2));
    update();
}

void PictureWidget::Circle(float x, float y, float radius) {
    QPainter p(&image_);
    p.setPen(PaletteColor(color_));
    QPointF centre = ToPixels(x, y);
    const double rx = radius / (right_ - left_) * image_.width();
    const double ry = radius / (bottom_ - top_) * image_.height();
    p.drawEllipse(centre, std::abs(rx), std::abs(ry));
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    if (event->size() == image_.size()) return;
    QImage resized(event->size(), QImage::Format_RGB32);
    resized.fill(Qt::white);
    image_ = resized;
    QWidget::resizeEvent(event);
}

}  // namespace vexlor::ui
