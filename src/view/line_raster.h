#pragma once
// The wireframe's own line rasteriser: one-pixel lines without antialiasing, written straight
// into 32-bit pixels, later lines over earlier ones. The picture is split into horizontal bands
// that are drawn at the same time; every band draws, in order, the part of each segment that
// crosses it, and which pixel a segment sets never depends on where a band starts, so the
// picture is the same for any number of bands.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexlor {

// A segment in pixel coordinates (pixel (i, j) covers [i, i+1) x [j, j+1)) with its colour as
// 0xAARRGGBB.
struct PixelSegment {
    float x1, y1, x2, y2;
    uint32_t color;
};

// Rows of 32-bit pixels; stride is the distance between rows in pixels.
struct PixelBuffer {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    ptrdiff_t stride = 0;
};

// Clips a segment to a margin around a picture of width by height pixels, so every drawn
// coordinate stays small. False when nothing of it is inside (or a coordinate is not finite).
bool ClipSegment(PixelSegment& s, int width, int height);

// Draws the segments, in order, into the rows rowBegin..rowEnd-1 of the buffer. The segments
// must have been clipped with ClipSegment to the buffer's size.
void DrawSegmentsInRows(const PixelSegment* segments, size_t count, const PixelBuffer& buffer,
                        int rowBegin, int rowEnd);

// Draws the segments into the whole buffer in `bands` bands at once (one thread each).
void DrawSegments(const PixelSegment* segments, size_t count, const PixelBuffer& buffer, int bands);

// The number of bands to draw with: one per core, at most one per row.
int RasterBands(int height);

// The segments of an ellipse of radii rx, ry about (cx, cy), fine enough that it looks round.
void AppendEllipse(std::vector<PixelSegment>& out, double cx, double cy, double rx, double ry,
                   uint32_t color);

}  // namespace vexlor
