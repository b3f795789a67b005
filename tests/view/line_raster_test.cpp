// The wireframe's line rasteriser: which pixels a segment sets, in drawing order and clipped,
// and the same picture whatever the number of bands drawing it.

#include "view/line_raster.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "support/test_app.h"

namespace vexlor {
namespace {

// Checks segment clipping, rasterising and ellipse outlines on small in-memory pixel buffers. Draw
// clips the input and rasterises what is left in input order, using the given number of bands;
// Picture turns a one-band result into text that can be compared by eye. The band test compares
// raw pixels from Draw instead, and the ellipse test looks at the segment list without drawing it.
constexpr uint32_t White = 0xffffffffu;

std::vector<uint32_t> Draw(const std::vector<PixelSegment>& input, int width, int height,
                           int bands) {
    std::vector<PixelSegment> segments;
    // Taken by value because ClipSegment shortens the segment in place. A false result means
    // nothing is left to draw, and the segment is dropped before it reaches DrawSegments.
    for (PixelSegment s : input)
        if (ClipSegment(s, width, height)) segments.push_back(s);
    std::vector<uint32_t> pixels(static_cast<size_t>(width * height), White);
    DrawSegments(segments.data(), segments.size(), PixelBuffer{pixels.data(), width, height, width},
                 bands);
    return pixels;
}

// One text row per pixel row: '.' white, else the colour's low byte as a letter.
std::string Picture(const std::vector<PixelSegment>& segments, int width, int height) {
    const std::vector<uint32_t> pixels = Draw(segments, width, height, 1);
    std::string text;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y * width + x)];
            // Colour 0xff000000 becomes 'a' and 0xff000001 becomes 'b'. Low bytes above 25 would
            // run past the letters.
            text += p == White ? '.' : static_cast<char>('a' + (p & 0xff));
        }
        text += '\n';
    }
    return text;
}

TEST(LineRaster, PixelsOfSegments) {
    const uint32_t a = 0xff000000u, b = 0xff000001u;
    // Pixel centres lie at .5, and a coordinate belongs to the pixel it falls in: (4.2, 2.7) is
    // column 4, row 2. In the shallow case the line is at height 0.9 over the centre of column 2
    // and at 1.1 over that of column 3, so it steps down a row between them.
    const struct {
        const char* what;
        std::vector<PixelSegment> segments;
        std::string picture;
    } cases[] = {
        {"horizontal, both ends drawn",
         {{1.5f, 1.5f, 5.5f, 1.5f, a}},
         "......\n.aaaaa\n......\n......\n"},
        {"vertical, drawn the other way",
         {{2.5f, 3.5f, 2.5f, 0.5f, a}},
         "..a...\n..a...\n..a...\n..a...\n"},
        {"diagonal", {{0.5f, 0.5f, 3.5f, 3.5f, a}}, "a.....\n.a....\n..a...\n...a..\n"},
        {"shallow: a step at the middle column",
         {{0.5f, 0.5f, 5.5f, 1.5f, a}},
         "aaa...\n...aaa\n......\n......\n"},
        {"a point is its pixel", {{4.2f, 2.7f, 4.2f, 2.7f, a}}, "......\n......\n....a.\n......\n"},
        {"a later line over an earlier one",
         {{0.5f, 1.5f, 5.5f, 1.5f, a}, {2.5f, 0.5f, 2.5f, 3.5f, b}},
         "..b...\naabaaa\n..b...\n..b...\n"},
        {"clipped at every side",
         {{-100.5f, 2.5f, 100.5f, 2.5f, a}, {4.5f, -50.f, 4.5f, 50.f, b}},
         "....b.\n....b.\naaaaba\n....b.\n"},
        {"wholly outside, or not finite",
         {{-9, -9, -2, -3, a},
          {0, 0, std::numeric_limits<float>::quiet_NaN(), 2, a},
          {0, 0, std::numeric_limits<float>::infinity(), 2, a}},
         "......\n......\n......\n......\n"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(testing::SameText(c.picture, Picture(c.segments, 6, 4))) << c.what;
}

// Random scenes of short and long segments, many beyond the picture, drawn in one band and in
// several: every pixel agrees.
TEST(LineRaster, BandsDrawTheSamePictureAsOne) {
    // A fixed seed repeats the same scenes on each run, so a reported pixel can be found again.
    std::mt19937 random(25);
    const struct {
        int width, height, count;
        float reach;  // how far segments go, in pixels
    } scenes[] = {
        {97, 61, 3000, 12}, {200, 200, 2000, 400}, {64, 300, 1500, 900}, {301, 7, 800, 40}};
    for (const auto& scene : scenes) {
        // Start points reach a fifth of the size beyond each edge, for example -40 to 240 for a
        // width of 200, so clipping is exercised as well.
        std::uniform_real_distribution<float> x(-0.2f * scene.width, 1.2f * scene.width);
        std::uniform_real_distribution<float> y(-0.2f * scene.height, 1.2f * scene.height);
        std::uniform_real_distribution<float> step(-scene.reach, scene.reach);
        std::vector<PixelSegment> segments;
        for (int i = 0; i < scene.count; ++i) {
            const float x1 = x(random), y1 = y(random);
            // The colour carries the segment's index, so two segments drawn in the wrong order
            // show up wherever they cross.
            segments.push_back({x1, y1, x1 + step(random), y1 + step(random),
                                0xff000000u | static_cast<uint32_t>(i)});
        }
        const std::vector<uint32_t> one = Draw(segments, scene.width, scene.height, 1);
        // 16 bands are more than the 7 pixel rows of the last scene, and 61 rows do not divide
        // evenly by any of these counts.
        for (int bands : {2, 3, 4, 7, 16}) {
            const std::vector<uint32_t> banded = Draw(segments, scene.width, scene.height, bands);
            size_t differ = 0, first = 0;
            for (size_t i = 0; i < one.size(); ++i)
                if (one[i] != banded[i] && differ++ == 0) first = i;
            EXPECT_EQ(differ, 0u) << scene.width << "x" << scene.height << " in " << bands
                                  << " bands, first at (" << first % scene.width << ","
                                  << first / scene.width << ")";
        }
    }
}

TEST(LineRaster, EllipseIsAClosedOutline) {
    std::vector<PixelSegment> outline;
    AppendEllipse(outline, 10, 10, 6, 3, 1);
    ASSERT_GE(outline.size(), 8u);
    // The outline starts at the right end of the horizontal axis: centre 10 plus radius 6.
    EXPECT_FLOAT_EQ(outline.front().x1, 16);
    EXPECT_FLOAT_EQ(outline.back().x2, outline.front().x1);
    EXPECT_FLOAT_EQ(outline.back().y2, outline.front().y1);
    // Neighbouring segments must share their x exactly, while the closing point above may differ
    // by rounding.
    for (size_t i = 1; i < outline.size(); ++i) EXPECT_EQ(outline[i].x1, outline[i - 1].x2);
}

}  // namespace
}  // namespace vexlor
