#pragma once
// Picture1: the square white drawing surface. Everything is drawn into an off-screen image in
// the user scale; painting the widget shows that image and, over it, the window's own overlay
// (the highlight of the current object), so it never flickers and a repaint never draws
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

    void SetScale(float left, float top, float right, float bottom) override;
    void Clear() override;
    void SetColor(int paletteIndex) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Circle(float x, float y, float radius) override;
    void SetAutoRedraw(bool on) override;
    bool AutoRedraw() const { return image_.AutoRedraw(); }

    // How often a long drawing is shown on its way; a tenth of a second unless a test says so.
    void SetProgressInterval(std::chrono::milliseconds interval) { showEvery_ = interval; }

    // Run when the window system asks for the picture while the persistent image is off.
    void SetRepaintRequest(std::function<void()> request) { repaintRequest_ = std::move(request); }

    const QImage& Image() { return image_.Image(); }
    // A position in widget pixels in the surface's user scale, and back.
    QPointF ToUser(const QPointF& pixels) const;
    QPointF ToPixels(float x, float y) const;

    // Painted over the image at every paint, in widget pixels; never part of Image().
    void SetOverlay(std::function<void(QPainter&)> paint) { overlay_ = std::move(paint); }
    // The overlay changed: the widget is painted again from the image, which stays as it is.
    void OverlayChanged() { Changed(); }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Changed();
    // During a long drawing the picture drawn so far is shown every showEvery_, so the window
    // does not stand still while a large scene is drawn.
    void ShowProgress();

    static constexpr int ProgressCheckLines = 4096;
    std::chrono::milliseconds showEvery_{100};

    ImageSurface image_;
    std::function<void()> repaintRequest_;
    std::function<void(QPainter&)> overlay_;
    // Set while an update of our own is on its way, so its paint event is not taken for one the
    // window system asked for.
    bool ownUpdatePending_ = false;
    bool inRepaintRequest_ = false;
    int linesSinceCheck_ = 0;
    std::chrono::steady_clock::time_point lastShown_ = std::chrono::steady_clock::now();
};

}  // namespace vexlor::ui
