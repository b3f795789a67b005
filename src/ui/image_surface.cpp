/*
 * Turns drawing calls in user units into clipped pixel segments, gathers them in pending_ and
 * rasterises them in batches. The batches go either to a background worker or straight into
 * image_, depending on whether worker_ exists. Segments are stored in pixels, so a later SetScale
 * does not move those already recorded. Image finishes all outstanding work before it returns,
 * while ReadShown with a worker takes what has been published so far.
 */
#include "ui/image_surface.h"

#include <QPainter>
#include <cmath>
#include <cstring>

#include "ui/palette.h"

namespace vexlor::ui {

namespace {

// The last field is the row stride in pixels: an RGB32 image 640 wide has 2560 bytes a row, which
// gives 640.
PixelBuffer BufferOf(QImage& image) {
    return PixelBuffer{reinterpret_cast<uint32_t*>(image.bits()), image.width(), image.height(),
                       image.bytesPerLine() / 4};
}

}  // namespace

ImageSurface::ImageSurface(QSize size, Drawing drawing) : size_(size) {
    Rescale();
    if (drawing == Drawing::InBackground) {
        worker_ = std::make_unique<RasterWorker>(size.width(), size.height());
    } else {
        image_ = QImage(size, QImage::Format_RGB32);
        image_.fill(Qt::white);
    }
}

void ImageSurface::SetScale(float left, float top, float right, float bottom) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    Rescale();
}

// A scale may be negative: with top 10 and bottom -10, a height of 600 gives 600 / -20 = -30, so y
// grows upwards. Circle takes absolute values for this reason.
void ImageSurface::Rescale() {
    scaleX_ = size_.width() / (double{right_} - left_);
    scaleY_ = size_.height() / (double{bottom_} - top_);
}

QPointF ImageSurface::ToUser(const QPointF& pixels) const {
    // At least 1, so an empty surface does not divide by zero.
    const double w = std::max(1, size_.width()), h = std::max(1, size_.height());
    return QPointF(left_ + pixels.x() / w * (right_ - left_),
                   top_ + pixels.y() / h * (bottom_ - top_));
}

QPointF ImageSurface::ToPixels(float x, float y) const {
    return QPointF((double{x} - left_) * scaleX_, (double{y} - top_) * scaleY_);
}

void ImageSurface::Clear() {
    // Dropped first, so lines recorded before the clear cannot land on the fresh picture.
    pending_.clear();
    if (worker_) {
        worker_->Clear(size_.width(), size_.height());
    } else {
        image_.fill(Qt::white);
    }
}

void ImageSurface::SetColor(int paletteIndex) { color_ = PaletteColor(paletteIndex).rgb(); }

// Segments wholly outside the picture are dropped here and take no room in a batch. A batch that
// is not yet full stays in pending_ until HandOver or Image deals with it.
void ImageSurface::Record(PixelSegment s) {
    if (!ClipSegment(s, size_.width(), size_.height())) return;
    pending_.push_back(s);
    if (pending_.size() < BatchSize) return;
    if (worker_) {
        HandOver();
    } else {
        // Drawn in batches, so a scene of millions of segments never holds them all.
        DrawSegments(pending_.data(), pending_.size(), BufferOf(image_),
                     RasterBands(image_.height()));
        pending_.clear();
    }
}

void ImageSurface::Line(float x1, float y1, float x2, float y2) {
    const QPointF a = ToPixels(x1, y1), b = ToPixels(x2, y2);
    Record({static_cast<float>(a.x()), static_cast<float>(a.y()), static_cast<float>(b.x()),
            static_cast<float>(b.y()), color_});
}

void ImageSurface::Circle(float x, float y, float radius) {
    const QPointF centre = ToPixels(x, y);
    const double rx = std::fabs(radius * scaleX_), ry = std::fabs(radius * scaleY_);
    std::vector<PixelSegment> outline;
    AppendEllipse(outline, centre.x(), centre.y(), rx, ry, color_);
    for (const PixelSegment& s : outline) Record(s);
}

void ImageSurface::HandOver() {
    if (!worker_ || pending_.empty()) return;
    std::vector<PixelSegment> batch;
    batch.reserve(BatchSize);
    // The swap leaves pending_ empty but with the newly reserved storage, ready for the next
    // batch.
    batch.swap(pending_);
    worker_->Add(std::move(batch));
}

bool ImageSurface::Busy() const { return worker_ && (!pending_.empty() || worker_->Busy()); }

bool ImageSurface::Stop() {
    if (!worker_) return false;
    const bool left = !pending_.empty();
    pending_.clear();
    // The worker is asked first: with the operands the other way round, leftover segments would
    // short-circuit the call and it would keep drawing.
    return worker_->Stop() || left;
}

void ImageSurface::Resize(QSize size) {
    if (size == size_) return;
    if (worker_) {
        // Pending segments were clipped to the old size, so they are passed on before the size
        // changes.
        HandOver();
        worker_->Resize(size.width(), size.height());
    } else {
        // Draws what is pending into the old image, which then keeps its place at the top left.
        // Going from 400 to 500 wide leaves 100 white columns on the right.
        Image();
        QImage resized(size, QImage::Format_RGB32);
        resized.fill(Qt::white);
        QPainter(&resized).drawImage(0, 0, image_);
        image_ = resized;
    }
    size_ = size;
    Rescale();
}

const QImage& ImageSurface::Image() {
    if (worker_) {
        HandOver();
        worker_->Wait();
        // The pixels are copied only when the worker's version has moved on, so repeated calls
        // without new drawing cost no copy.
        if (worker_->Version() != copiedVersion_) {
            worker_->ReadFinished([&](const uint32_t* pixels, int w, int h) {
                if (image_.size() != QSize(w, h)) image_ = QImage(w, h, QImage::Format_RGB32);
                for (int y = 0; y < h; ++y)
                    std::memcpy(image_.scanLine(y), pixels + static_cast<ptrdiff_t>(y) * w,
                                static_cast<size_t>(w) * 4);
            });
            copiedVersion_ = worker_->Version();
        }
    } else if (!pending_.empty()) {
        DrawSegments(pending_.data(), pending_.size(), BufferOf(image_),
                     RasterBands(image_.height()));
        pending_.clear();
    }
    return image_;
}

void ImageSurface::ReadShown(const std::function<void(const QImage&)>& show) {
    if (!worker_) {
        show(Image());
        return;
    }
    // Does not wait, and does not hand over pending_, so segments still gathered there are not
    // shown yet.
    worker_->ReadShown([&](const uint32_t* pixels, int w, int h) {
        // A view of the published pixels, not a copy.
        const QImage view(reinterpret_cast<const uchar*>(pixels), w, h, w * 4,
                          QImage::Format_RGB32);
        // The view does not own its pixels; a callback that wants to keep the picture has to make
        // a deep copy.
        show(view);
    });
}

}  // namespace vexlor::ui
