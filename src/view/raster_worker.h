#pragma once
// Rasterises recorded segments on a thread of its own, so the window keeps answering while a
// large picture is drawn. The owner hands over batches of segments, clears and resizes in
// drawing order; the worker draws them in that order and, every so often, publishes the
// picture drawn so far for the window to show. A clear drops everything queued before it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "view/line_raster.h"

namespace vexlor {

class RasterWorker {
  public:
    // A white picture of width by height pixels.
    RasterWorker(int width, int height);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    // Everything below is called from the owner's thread.
    void Add(std::vector<PixelSegment> batch);
    // A white picture of this size; what was queued before is dropped.
    void Clear(int width, int height);
    // A new size keeping what is drawn at the top left.
    void Resize(int width, int height);
    // Drops the segments not drawn yet; the picture stays as far as it got. True when there
    // was something left to draw.
    bool Stop();
    // True while there is anything left to draw.
    bool Busy() const;
    // Waits until everything handed over is drawn.
    void Wait() const;

    // Runs `read` on the picture drawn so far, as last published.
    void ReadShown(
        const std::function<void(const uint32_t* pixels, int width, int height)>& read) const;
    // Runs `read` on the finished picture; only when not Busy().
    void ReadFinished(
        const std::function<void(const uint32_t* pixels, int width, int height)>& read) const;
    // A number that changes whenever the finished picture may have changed.
    uint64_t Version() const { return version_.load(); }

    // Called on the worker's thread when a new picture is published, and when the worker
    // becomes idle (busy false).
    void SetPublished(std::function<void(bool busy)> published);
    void SetShowInterval(std::chrono::milliseconds interval) { showEvery_ = interval.count(); }
    // Segments drawn between two looks at the clock and the queue.
    void SetChunkSize(size_t segments) { chunk_ = segments; }
    // For tests that need a drawing under way: the worker draws `chunks` more chunks and then
    // waits until released (a negative number releases it).
    void HoldAfter(long chunks);
    // True when the worker waits for a release with something left to draw.
    bool Held() const;

  private:
    struct Op {
        enum Kind { Segments, Clear, Resize } kind;
        std::vector<PixelSegment> segments;
        int width = 0, height = 0;
    };
    void Run();
    void Publish();
    void ResizeBuffer(int width, int height, bool keep);

    std::thread thread_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<Op> queue_;
    bool quit_ = false, drawing_ = false, waitingHeld_ = false;
    long holdAfter_ = -1;
    // Bumped by Clear and Stop: the batch under way is abandoned at its next chunk.
    std::atomic<uint64_t> generation_{0};
    std::atomic<uint64_t> version_{0};

    // Only the worker's thread touches the picture while it draws.
    std::vector<uint32_t> pixels_;
    int width_ = 0, height_ = 0;

    mutable std::mutex shownMutex_;
    std::vector<uint32_t> shown_;
    int shownWidth_ = 0, shownHeight_ = 0;

    std::function<void(bool)> published_;
    std::atomic<long long> showEvery_{100};
    std::atomic<size_t> chunk_{1 << 16};
};

}  // namespace vexlor
