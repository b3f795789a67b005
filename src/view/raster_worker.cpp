/*
 * Runs a queue of clears, resizes and segment batches on one thread, drawing into pixels_ without
 * a lock and copying the result to shown_ for readers. mutex_ guards the queue and the state
 * flags, shownMutex_ only the published copy. Both sides wait on the one condition variable
 * changed_, hence notify_all throughout. Raising generation_ makes the worker leave the batch it
 * is drawing.
 */
#include "view/raster_worker.h"

#include <algorithm>

namespace vexlor {

namespace {
constexpr uint32_t WhitePixel = 0xffffffffu;
}

RasterWorker::RasterWorker(int width, int height) {
    ResizeBuffer(width, height, false);
    shown_ = pixels_;
    shownWidth_ = width_;
    shownHeight_ = height_;
    // Started last, since the thread uses the buffers that are set up above without a lock.
    thread_ = std::thread([this] { Run(); });
}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
        // Gets the worker out of a batch or a hold early. Operations still queued are not drawn,
        // but a last publish may run the callback before the join returns.
        ++generation_;
    }
    changed_.notify_all();
    thread_.join();
}

void RasterWorker::Add(std::vector<PixelSegment> batch) {
    if (batch.empty()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(Op{Op::Segments, std::move(batch)});
    }
    changed_.notify_all();
}

void RasterWorker::Clear(int width, int height) {
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        ++generation_;
        queue_.push_back(Op{Op::Clear, {}, width, height});
    }
    changed_.notify_all();
}

void RasterWorker::Resize(int width, int height) {
    {
        std::lock_guard lock(mutex_);
        // The generation stays as it is, so segments handed over earlier are still drawn, at the
        // old size, before the picture changes.
        queue_.push_back(Op{Op::Resize, {}, width, height});
    }
    changed_.notify_all();
}

bool RasterWorker::Stop() {
    bool dropped = false;
    {
        std::lock_guard lock(mutex_);
        dropped = drawing_;
        // Clears and new sizes still apply; only the segments are left out.
        std::erase_if(queue_, [&](const Op& op) {
            if (op.kind != Op::Segments) return false;
            dropped = true;
            return true;
        });
        ++generation_;
    }
    changed_.notify_all();
    return dropped;
}

bool RasterWorker::Busy() const {
    std::lock_guard lock(mutex_);
    return drawing_ || !queue_.empty();
}

void RasterWorker::Wait() const {
    std::unique_lock lock(mutex_);
    // Returns when the drawing ends, which is before the last publish. ReadShown may therefore
    // still give an older picture just after this, while pixels_ is complete.
    changed_.wait(lock, [&] { return !drawing_ && queue_.empty(); });
}

void RasterWorker::HoldAfter(long chunks) {
    {
        std::lock_guard lock(mutex_);
        holdAfter_ = chunks;
    }
    changed_.notify_all();
}

bool RasterWorker::Held() const {
    std::lock_guard lock(mutex_);
    return waitingHeld_;
}

void RasterWorker::SetPublished(std::function<void(bool)> published) {
    std::lock_guard lock(mutex_);
    published_ = std::move(published);
}

void RasterWorker::ReadShown(const std::function<void(const uint32_t*, int, int)>& read) const {
    std::lock_guard lock(shownMutex_);
    // The lock is held while `read` runs, so a slow reader delays the worker's next publish.
    read(shown_.data(), shownWidth_, shownHeight_);
}

void RasterWorker::ReadFinished(const std::function<void(const uint32_t*, int, int)>& read) const {
    Wait();
    // Idle: the worker does not touch the picture until more is handed over from this thread.
    read(pixels_.data(), width_, height_);
}

void RasterWorker::ResizeBuffer(int width, int height, bool keep) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Only a keeping resize may stop here; otherwise the buffer has to be made white even at the
    // same size.
    if (keep && width == width_ && height == height_) return;
    std::vector<uint32_t> resized(static_cast<size_t>(width) * static_cast<size_t>(height),
                                  WhitePixel);
    if (keep) {
        const int w = std::min(width, width_), h = std::min(height, height_);
        // Copied row by row because the row length changes. From 4x3 to 6x2, two rows of 4 pixels
        // move from offsets 0 and 4 to 0 and 6, and the rest stays white.
        for (int y = 0; y < h; ++y)
            std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_, w,
                        resized.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

void RasterWorker::Publish() {
    {
        std::lock_guard lock(shownMutex_);
        shown_.assign(pixels_.begin(), pixels_.end());
        shownWidth_ = width_;
        shownHeight_ = height_;
    }
    std::function<void(bool)> published;
    bool busy = false;
    {
        std::lock_guard lock(mutex_);
        published = published_;
        busy = drawing_ || !queue_.empty();
    }
    // Called on a copy with neither mutex held, so the callback can itself use Busy or ReadShown.
    if (published) published(busy);
}

void RasterWorker::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point lastShown = Clock::now();
    bool unpublished = false;
    for (;;) {
        Op op;
        uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            // Cleared only once the queue is empty, so Busy stays true between two operations and
            // the version rises once for a run of work.
            if (queue_.empty() && drawing_) {
                drawing_ = false;
                ++version_;
                changed_.notify_all();
            }
            if (queue_.empty() && unpublished) {
                // Publish locks mutex_ itself, so it must be released first. Work may arrive
                // meanwhile, hence the fresh look at the queue.
                lock.unlock();
                Publish();
                unpublished = false;
                continue;
            }
            changed_.wait(lock, [&] { return quit_ || !queue_.empty(); });
            if (quit_) return;
            op = std::move(queue_.front());
            queue_.pop_front();
            drawing_ = true;
            // Read under the same lock as the pop: a Clear or Stop before this has already dealt
            // with the queue, and a later one shows up as a different number.
            generation = generation_.load();
        }
        unpublished = true;
        if (op.kind == Op::Clear) {
            if (op.width == width_ && op.height == height_)
                std::fill(pixels_.begin(), pixels_.end(), WhitePixel);
            else
                ResizeBuffer(op.width, op.height, false);
        } else if (op.kind == Op::Resize) {
            ResizeBuffer(op.width, op.height, true);
        } else {
            // Stays valid for the whole batch, since only this thread replaces pixels_.
            const PixelBuffer buffer{pixels_.data(), width_, height_, width_};
            const int bands = RasterBands(height_);
            for (size_t at = 0; at < op.segments.size();) {
                {
                    // A hold stops between chunks, as a test needs it.
                    std::unique_lock lock(mutex_);
                    // HoldAfter(2) counts 2, 1, 0 over two chunks and waits before the third. A
                    // Stop or Clear also ends the wait but leaves the count at 0, so the next
                    // batch holds again.
                    if (holdAfter_ == 0) {
                        waitingHeld_ = true;
                        changed_.notify_all();
                        changed_.wait(lock, [&] {
                            return quit_ || holdAfter_ != 0 || generation_.load() != generation;
                        });
                        waitingHeld_ = false;
                    }
                    if (holdAfter_ > 0) --holdAfter_;
                }
                if (generation_.load() != generation) break;
                // With chunks of 65536, a batch of 150000 segments is drawn as 65536, 65536 and
                // 18928.
                const size_t n = std::min(chunk_.load(), op.segments.size() - at);
                DrawSegments(op.segments.data() + at, n, buffer, bands);
                at += n;
                if (Clock::now() - lastShown >= std::chrono::milliseconds(showEvery_.load())) {
                    Publish();
                    // Taken after publishing, so the time spent copying and in the callback does
                    // not eat into the next interval.
                    lastShown = Clock::now();
                }
            }
        }
    }
}

}  // namespace vexlor
