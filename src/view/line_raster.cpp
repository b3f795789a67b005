#include "view/line_raster.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <numbers>
#include <thread>

namespace vexlor {

namespace {

// Positions along the minor axis are kept as 32.32 fixed-point numbers: the position at step k
// is start + k * slope computed exactly, so starting a band anywhere gives the same pixels as
// walking from the segment's start.
constexpr double FixedOne = 4294967296.0;

// Truncated: any rule does, as long as every band of a segment uses the same numbers.
int64_t Fixed(double v) { return static_cast<int64_t>(v * FixedOne); }

int Floor(float v) { return static_cast<int>(std::floor(v)); }

// One segment walked along its major axis from its lower end: steps a0..a1, and the minor
// position at each.
struct Walk {
    int a0, a1;       // first and last step (pixel index along the major axis)
    int m0, m1;       // the minor pixel index at the first and the last step
    int mLow, mHigh;  // the minor range
    int64_t start, slope;

    Walk(float major1, float minor1, float major2, float minor2) {
        if (major2 < major1) std::swap(major1, major2), std::swap(minor1, minor2);
        a0 = Floor(major1);
        a1 = Floor(major2);
        m0 = Floor(minor1);
        m1 = Floor(minor2);
        mLow = std::min(m0, m1);
        mHigh = std::max(m0, m1);
        const double span = double{major2} - major1;
        const double s = span > 0 ? (double{minor2} - minor1) / span : 0.0;
        slope = Fixed(s);
        start = Fixed(minor1 + (a0 + 0.5 - major1) * s);
    }
};

void DrawOne(const PixelSegment& s, const PixelBuffer& b, int rowBegin, int rowEnd) {
    // Most segments of a band's list miss it.
    if (std::max(s.y1, s.y2) < static_cast<float>(rowBegin) ||
        std::min(s.y1, s.y2) >= static_cast<float>(rowEnd))
        return;
    const float dx = std::fabs(s.x2 - s.x1), dy = std::fabs(s.y2 - s.y1);
    if (dx >= dy) {
        // Mostly horizontal: a step per column.
        const Walk w(s.x1, s.y1, s.x2, s.y2);
        if (w.mHigh < rowBegin || w.mLow >= rowEnd) return;
        int c = std::max(w.a0, 0);
        const int last = std::min(w.a1, b.width - 1);
        if (w.mLow < rowBegin || w.mHigh >= rowEnd) {
            // Skip to shortly before the band: rows change monotonically along the walk.
            const double s0 = static_cast<double>(w.start) / FixedOne;
            const double k = static_cast<double>(w.slope) / FixedOne;
            if (k != 0) {
                const double target = k > 0 ? rowBegin : rowEnd;
                const double from = w.a0 + std::floor((target - s0) / k) - 2;
                if (from > c) c = static_cast<int>(std::min<double>(from, last + 1));
            }
        }
        // The end columns lie on the end points; the columns between step by the slope.
        const auto put = [&](int column, int row) {
            if (row >= rowBegin && row < rowEnd) b.pixels[row * b.stride + column] = s.color;
        };
        if (c == w.a0 && c <= last) put(c++, w.m0);
        const int inner = std::min(last, w.a1 - 1);
        int64_t fixed = w.start + static_cast<int64_t>(c - w.a0) * w.slope;
        if (w.slope > 0 || (w.slope == 0 && w.m1 >= w.m0)) {
            // Rows only grow: past the band's end nothing more of it is inside.
            for (; c <= inner; ++c, fixed += w.slope) {
                const int r = std::clamp(static_cast<int>(fixed >> 32), w.mLow, w.mHigh);
                if (r >= rowEnd) return;
                if (r >= rowBegin) b.pixels[r * b.stride + c] = s.color;
            }
        } else {
            // Rows only fall.
            for (; c <= inner; ++c, fixed += w.slope) {
                const int r = std::clamp(static_cast<int>(fixed >> 32), w.mLow, w.mHigh);
                if (r < rowBegin) return;
                if (r < rowEnd) b.pixels[r * b.stride + c] = s.color;
            }
        }
        if (c == w.a1 && c <= last && w.a1 != w.a0) put(c, w.m1);
    } else {
        // Mostly vertical: a step per row.
        const Walk w(s.y1, s.x1, s.y2, s.x2);
        const int first = std::max({w.a0, rowBegin, 0});
        const int last = std::min({w.a1, rowEnd - 1, b.height - 1});
        int r = first;
        const auto put = [&](int row, int column) {
            if (column >= 0 && column < b.width) b.pixels[row * b.stride + column] = s.color;
        };
        if (r == w.a0 && r <= last) put(r++, w.m0);
        const int inner = std::min(last, w.a1 - 1);
        int64_t fixed = w.start + static_cast<int64_t>(r - w.a0) * w.slope;
        for (; r <= inner; ++r, fixed += w.slope)
            put(r, std::clamp(static_cast<int>(fixed >> 32), w.mLow, w.mHigh));
        if (r == w.a1 && r <= last && w.a1 != w.a0) put(r, w.m1);
    }
}

// Threads kept for the bands, so a picture drawn in many small batches does not start threads
// for each. One drawing at a time; the caller draws the first band itself.
class BandPool {
  public:
    ~BandPool() {
        {
            std::lock_guard lock(mutex_);
            quit_ = true;
        }
        start_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

    void Run(int bands, const std::function<void(int)>& job) {
        std::lock_guard one(call_);
        while (static_cast<int>(threads_.size()) < bands - 1)
            threads_.emplace_back([this] { Serve(); });
        {
            std::lock_guard lock(mutex_);
            job_ = &job;
            bands_ = bands;
            next_ = 0;
            finished_ = 0;
            ++round_;
        }
        start_.notify_all();
        Work();
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return finished_ == bands_; });
        job_ = nullptr;
    }

  private:
    // Draws bands until none is left to claim.
    void Work() {
        for (;;) {
            int band = 0;
            const std::function<void(int)>* job = nullptr;
            {
                std::lock_guard lock(mutex_);
                if (!job_ || next_ >= bands_) return;
                band = next_++;
                job = job_;
            }
            (*job)(band);
            std::lock_guard lock(mutex_);
            if (++finished_ == bands_) done_.notify_all();
        }
    }
    void Serve() {
        uint64_t seen = 0;
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                start_.wait(lock, [&] { return quit_ || round_ != seen; });
                if (quit_) return;
                seen = round_;
            }
            Work();
        }
    }

    std::mutex call_, mutex_;
    std::condition_variable start_, done_;
    std::vector<std::thread> threads_;
    const std::function<void(int)>* job_ = nullptr;
    int bands_ = 0, next_ = 0, finished_ = 0;
    uint64_t round_ = 0;
    bool quit_ = false;
};

BandPool& Pool() {
    static BandPool pool;
    return pool;
}

}  // namespace

bool ClipSegment(PixelSegment& s, int width, int height) {
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) ||
        !std::isfinite(s.y2))
        return false;
    // Liang-Barsky against the picture with a pixel of margin.
    const double xmin = -1, ymin = -1, xmax = width + 1.0, ymax = height + 1.0;
    // Most segments lie wholly inside.
    if (s.x1 >= xmin && s.x2 >= xmin && s.x1 <= xmax && s.x2 <= xmax && s.y1 >= ymin &&
        s.y2 >= ymin && s.y1 <= ymax && s.y2 <= ymax)
        return true;
    const double x1 = s.x1, y1 = s.y1, dx = double{s.x2} - x1, dy = double{s.y2} - y1;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - xmin, xmax - x1, y1 - ymin, ymax - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            t0 = std::max(t0, t);
        } else {
            if (t < t0) return false;
            t1 = std::min(t1, t);
        }
    }
    if (t0 > 0 || t1 < 1) {
        const float nx1 = static_cast<float>(x1 + t0 * dx), ny1 = static_cast<float>(y1 + t0 * dy);
        const float nx2 = static_cast<float>(x1 + t1 * dx), ny2 = static_cast<float>(y1 + t1 * dy);
        s.x1 = nx1, s.y1 = ny1, s.x2 = nx2, s.y2 = ny2;
    }
    return true;
}

void DrawSegmentsInRows(const PixelSegment* segments, size_t count, const PixelBuffer& buffer,
                        int rowBegin, int rowEnd) {
    rowBegin = std::max(rowBegin, 0);
    rowEnd = std::min(rowEnd, buffer.height);
    if (rowBegin >= rowEnd || buffer.width <= 0) return;
    for (size_t i = 0; i < count; ++i) DrawOne(segments[i], buffer, rowBegin, rowEnd);
}

void DrawSegments(const PixelSegment* segments, size_t count, const PixelBuffer& buffer,
                  int bands) {
    bands = std::clamp(bands, 1, std::max(buffer.height, 1));
    // Few segments are not worth a thread.
    if (bands == 1 || count < 256) {
        DrawSegmentsInRows(segments, count, buffer, 0, buffer.height);
        return;
    }
    const auto rowOf = [&](int band) {
        return static_cast<int>(static_cast<int64_t>(buffer.height) * band / bands);
    };
    Pool().Run(bands, [&](int band) {
        DrawSegmentsInRows(segments, count, buffer, rowOf(band), rowOf(band + 1));
    });
}

int RasterBands(int height) {
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return std::clamp(cores, 1, std::max(height, 1));
}

void AppendEllipse(std::vector<PixelSegment>& out, double cx, double cy, double rx, double ry,
                   uint32_t color) {
    const double reach = std::max(std::fabs(rx), std::fabs(ry));
    if (!std::isfinite(reach) || !std::isfinite(cx) || !std::isfinite(cy)) return;
    // A step of about a pixel and a half along the outline, 8 steps at the least.
    const int steps =
        static_cast<int>(std::clamp(std::ceil(2 * std::numbers::pi * reach / 1.5), 8.0, 4096.0));
    auto at = [&](int k) {
        const double a = 2 * std::numbers::pi * k / steps;
        return std::pair<float, float>(static_cast<float>(cx + rx * std::cos(a)),
                                       static_cast<float>(cy + ry * std::sin(a)));
    };
    auto previous = at(0);
    for (int k = 1; k <= steps; ++k) {
        const auto next = at(k);
        out.push_back({previous.first, previous.second, next.first, next.second, color});
        previous = next;
    }
}

}  // namespace vexlor
