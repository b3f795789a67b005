#pragma once
// Picture1: the square white drawing surface. Everything is drawn into an off-screen picture in
// the user scale, rasterised on a worker thread while the window goes on answering; painting
// the widget only shows that picture as far as it is drawn and, over it, the window's own
// overlay (the highlight of the current object), so it never flickers and a repaint never draws
// anything that asks for another repaint.

#include <QWidget>
#include <chrono>
#include <functional>

#include "core/surface.h"
#include "ui/image_surface.h"

namespace vexlor::ui {

class PictureWidget : public QWidget, public Surface {
    Q_OBJECT
  public:
    explicit PictureWidget(QWidget* parent = nullptr);
    ~PictureWidget() override;

    void SetScale(float left, float top, float right, float bottom) override;
    void Clear() override;
    void SetColor(int paletteIndex) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Circle(float x, float y, float radius) override;
    void SetAutoRedraw(bool on) override;
    bool AutoRedraw() const { return image_.AutoRedraw(); }

    // How often a long drawing is shown on its way; a tenth of a second unless a test says so.
    void SetProgressInterval(std::chrono::milliseconds interval);

    // Run when the window system asks for the picture while the persistent image is off.
    void SetRepaintRequest(std::function<void()> request) { repaintRequest_ = std::move(request); }

    // The finished picture: waits until everything drawn so far is rasterised.
    const QImage& Image() { return image_.Image(); }
    // True while the picture is still being rasterised.
    bool Drawing() const { return image_.Busy(); }
    // Stops the rasterising where it is, leaving the picture unfinished; true when there was
    // something left to draw.
    bool StopDrawing();
    // A test's long drawing: `chunks` more chunks are rasterised, then the worker waits until
    // released (a negative number).
    void HoldDrawingAfter(long chunks);
    // How many segments the worker draws between two looks at the clock and the queue.
    void SetChunkSize(size_t segments) { image_.Worker()->SetChunkSize(segments); }
    bool DrawingHeld() const;

    // A position in widget pixels in the surface's user scale, and back.
    QPointF ToUser(const QPointF& pixels) const;
    QPointF ToPixels(float x, float y) const;

    // Painted over the image, in widget pixels; never part of Image(). It is painted once into
    // a picture of its own and shown from there until it changes.
    void SetOverlay(std::function<void(QPainter&)> paint);
    // The overlay changed: the widget is painted again from the image, which stays as it is.
    void OverlayChanged();
    QSize sizeHint() const override;

  signals:
    // The picture started or finished being rasterised (or was stopped).
    void DrawingChanged(bool drawing);
    // Something new was drawn (once for the drawing of a command).
    void Drawn();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // Something was drawn: hands it over and shows it.
    void Changed();
    // Asks for a paint of the picture as far as it is drawn.
    void ShowAgain();
    // Hands what the command recorded to the worker once the command is done.
    void HandOverSoon();
    void HandOver();
    void Published(bool busy);
    void ReportDrawing();

    ImageSurface image_;
    std::function<void()> repaintRequest_;
    std::function<void(QPainter&)> overlay_;
    // The overlay as last painted, transparent where it has nothing; null when it must be
    // painted again (it changed, or the widget's size or scale did).
    QImage overlayPainted_;
    // Set while an update of our own is on its way, so its paint event is not taken for one the
    // window system asked for.
    bool ownUpdatePending_ = false;
    bool inRepaintRequest_ = false;
    bool handOverPosted_ = false;
    bool reportedDrawing_ = false;
};

}  // namespace vexlor::ui
