#include "ui/picture_widget.h"

#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include "ui/twips.h"

namespace vexlor::ui {

PictureWidget::PictureWidget(QWidget* parent)
    : QWidget(parent),
      image_(QSize(Twips(6600), Twips(6600)), ImageSurface::Drawing::InBackground) {
    setObjectName("Picture1");
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Called on the worker's thread: the widget hears of it in its own.
    image_.Worker()->SetPublished([this](bool busy) {
        QMetaObject::invokeMethod(
            this, [this, busy] { Published(busy); }, Qt::QueuedConnection);
    });
}

PictureWidget::~PictureWidget() {
    // The worker stops before the widget it tells goes.
    image_.Worker()->SetPublished(nullptr);
    image_.Stop();
}

QSize PictureWidget::sizeHint() const { return QSize(Twips(6600), Twips(6600)); }

void PictureWidget::SetProgressInterval(std::chrono::milliseconds interval) {
    image_.Worker()->SetShowInterval(interval);
}

void PictureWidget::Changed() {
    HandOverSoon();
    ShowAgain();
}

void PictureWidget::ShowAgain() {
    // The paint event under way, or the one already asked for, shows it.
    if (inRepaintRequest_ || ownUpdatePending_) return;
    ownUpdatePending_ = true;
    update();
}

void PictureWidget::HandOverSoon() {
    if (handOverPosted_) return;
    handOverPosted_ = true;
    emit Drawn();
    QTimer::singleShot(0, this, [this] { HandOver(); });
}

void PictureWidget::HandOver() {
    handOverPosted_ = false;
    image_.HandOver();
    ReportDrawing();
}

void PictureWidget::Published(bool) {
    ShowAgain();
    ReportDrawing();
}

void PictureWidget::ReportDrawing() {
    const bool drawing = image_.Busy();
    if (drawing == reportedDrawing_) return;
    reportedDrawing_ = drawing;
    emit DrawingChanged(drawing);
}

bool PictureWidget::StopDrawing() {
    const bool stopped = image_.Stop();
    ShowAgain();
    return stopped;
}

void PictureWidget::HoldDrawingAfter(long chunks) { image_.Worker()->HoldAfter(chunks); }

bool PictureWidget::DrawingHeld() const { return image_.Worker()->Held(); }

void PictureWidget::SetScale(float left, float top, float right, float bottom) {
    const QPointF before[2] = {ToPixels(0, 0), ToPixels(1, 1)};
    image_.SetScale(left, top, right, bottom);
    // The overlay lies elsewhere once the scale is another.
    if (ToPixels(0, 0) != before[0] || ToPixels(1, 1) != before[1]) overlayPainted_ = QImage();
}

void PictureWidget::SetOverlay(std::function<void(QPainter&)> paint) {
    overlay_ = std::move(paint);
    overlayPainted_ = QImage();
}

void PictureWidget::OverlayChanged() {
    overlayPainted_ = QImage();
    Changed();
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
    image_.HandOver();
    ReportDrawing();
    QPainter p(this);
    if (image_.Busy()) {
        // The picture as far as the worker has drawn it.
        image_.ReadShown([&](const QImage& shown) { p.drawImage(0, 0, shown); });
    } else {
        p.drawImage(0, 0, image_.Image());
    }
    // Whatever is laid over the picture is shown here, after it.
    if (overlay_) {
        // At the screen's own resolution, as the widget is painted.
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        if (overlayPainted_.size() != pixels) {
            overlayPainted_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            overlayPainted_.setDevicePixelRatio(ratio);
            overlayPainted_.fill(Qt::transparent);
            QPainter overlay(&overlayPainted_);
            overlay_(overlay);
        }
        p.drawImage(0, 0, overlayPainted_);
    }
}

void PictureWidget::resizeEvent(QResizeEvent* event) {
    image_.Resize(event->size());
    overlayPainted_ = QImage();
    QWidget::resizeEvent(event);
}

}  // namespace vexlor::ui
