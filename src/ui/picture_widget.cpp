#include "ui/picture_widget.h"

#include <QPainter>
#include <QResizeEvent>

#include "ui/twips.h"

namespace vexlor::ui {

PictureWidget::PictureWidget(QWidget* parent)
    : QWidget(parent), image_(QSize(Twips(6600), Twips(6600))) {
    setObjectName("Picture1");
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PictureWidget::sizeHint() const { return QSize(Twips(6600), Twips(6600)); }

void PictureWidget::Changed() {
    // The paint event under way, or the one already asked for, shows it.
    if (inRepaintRequest_ || ownUpdatePending_) return;
    ownUpdatePending_ = true;
    update();
}

void PictureWidget::SetScale(float left, float top, float right, float bottom) {
    image_.SetScale(left, top, right, bottom);
}

QPointF PictureWidget::ToUser(const QPointF& pixels) const { return image_.ToUser(pixels); }

QPointF PictureWidget::ToPixels(float x, float y) const {
    // The user scale's corners are where the image's corners are.
    const QPointF topLeft = image_.ToUser(QPointF(0, 0));
    const QPointF bottomRight = image_.ToUser(QPointF(width(), height()));
    const double w = bottomRight.x() - topLeft.x(), h = bottomRight.y() - topLeft.y();
    if (w == 0 || h == 0) return {};
    return QPointF((x - topLeft.x()) / w * width(), (y - topLeft.y()) / h * height());
}

void PictureWidget::Clear() {
    image_.Clear();
    Changed();
}

void PictureWidget::SetColor(int paletteIndex) { image_.SetColor(paletteIndex); }

void PictureWidget::Line(float x1, float y1, float x2, float y2) {
    image_.Line(x1, y1, x2, y2);
    Changed();
    if (++linesSinceCheck_ == ProgressCheckLines) ShowProgress();
}

void PictureWidget::ShowProgress() {
    linesSinceCheck_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (now - lastShown_ < showEvery_) return;
    // Only this widget is painted: no other event is served in the middle of a command.
    if (isVisible() && !inRepaintRequest_) repaint();
    lastShown_ = std::chrono::steady_clock::now();
}

void PictureWidget::Circle(float x, float y, float radius) {
    image_.Circle(x, y, radius);
    Changed();
}

void PictureWidget::SetAutoRedraw(bool on) { image_.SetAutoRedraw(on); }

void PictureWidget::paintEvent(QPaintEvent*) {
    // Without the persistent image the program answers the window system's request by drawing
    // the scene again, as it would onto a screen that had lost it.
    if (!ownUpdatePending_ && !image_.AutoRedraw() && repaintRequest_ && !inRepaintRequest_) {
        inRepaintRequest_ = true;
        repaintRequest_();
        inRepaintRequest_ = false;
    }
    ownUpdatePending_ = false;
    QPainter p(this);
    p.drawImage(0, 0, image_.Image());
    if (overlay_) overlay_(p);
    lastShown_ = std::chrono::steady_clock::now();
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    image_.Resize(event->size());
    QWidget::resizeEvent(event);
}

}  // namespace vexlor::ui
