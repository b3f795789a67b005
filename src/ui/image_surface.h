#pragma once
// A drawing surface on an off-screen picture: the user scale mapped onto its pixels. Lines and
// circles are recorded as pixel segments and drawn by the program's own line rasteriser, in
// bands at once. Shared by Picture1, which has them drawn on a worker thread while the window
// goes on answering, and the command-line PNG output, which draws them when the picture is
// asked for.

#include <QImage>
#include <QPointF>
#include <functional>
#include <memory>
#include <vector>

#include "core/surface.h"
#include "view/line_raster.h"
#include "view/raster_worker.h"

namespace vexlor::ui {

class ImageSurface : public Surface {
  public:
    enum class Drawing { WhenAsked, InBackground };
    explicit ImageSurface(QSize size, Drawing drawing = Drawing::WhenAsked);

    void SetScale(float left, float top, float right, float bottom) override;
    void Clear() override;
    void SetColor(int paletteIndex) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Circle(float x, float y, float radius) override;
    void SetAutoRedraw(bool on) override { autoRedraw_ = on; }
    bool AutoRedraw() const { return autoRedraw_; }

    // A new size keeps what is drawn at the top left; the rest is white.
    void Resize(QSize size);
    QSize Size() const { return size_; }
    // The picture with everything drawn so far, finished (waits for the background drawing).
    const QImage& Image();
    // A position in the image's pixels in the user scale.
    QPointF ToUser(const QPointF& pixels) const;

    // Drawing in the background only: hands the recorded segments to the worker.
    void HandOver();
    // Runs `show` on the picture as far as it is drawn (the finished one when drawing when
    // asked).
    void ReadShown(const std::function<void(const QImage&)>& show);
    // True while the background drawing has segments left.
    bool Busy() const;
    // Stops the background drawing where it is; true when there was something left to draw.
    bool Stop();
    RasterWorker* Worker() { return worker_.get(); }
    const RasterWorker* Worker() const { return worker_.get(); }

  private:
    QPointF ToPixels(float x, float y) const;
    void Record(PixelSegment s);
    void Rescale();

    QSize size_;
    float left_ = 0, top_ = 0, right_ = 10000, bottom_ = 10000;
    // Pixels per user unit.
    double scaleX_ = 0, scaleY_ = 0;
    uint32_t color_ = 0xff000000u;
    bool autoRedraw_ = false;
    // Recorded but not yet drawn (or handed over). Handed over in batches, so a scene of
    // millions of segments is drawing while the rest is still being recorded.
    static constexpr size_t BatchSize = 1 << 16;
    std::vector<PixelSegment> pending_;
    // Drawing when asked: the picture itself.
    QImage image_;
    // Drawing in the background: the worker, and the version of its picture copied to image_.
    std::unique_ptr<RasterWorker> worker_;
    uint64_t copiedVersion_ = ~uint64_t{0};
};

}  // namespace vexlor::ui
