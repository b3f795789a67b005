// The shipped primitives example has three planes around its six objects: in every view each
// object shows as it does without the planes, none hidden behind a plane that stands between
// the view camera and the objects.

#include <gtest/gtest.h>

#include <filesystem>

#include "render/render_support.h"

namespace vexlor {
namespace {

using namespace vexlor::testing;

const std::string Examples = std::string(VEXLOR_FIXTURES_DIR) + "/../../examples/";

// The example without its PLN records, beside the example itself.
std::string WithoutPlanes(const TempDir& dir) {
    const auto cad = ReadFile(Examples + "primitives.cad");
    const auto tex = ReadFile(Examples + "primitives.tex");
    std::string outCad, outTex;
    size_t c = 0, t = 0;
    while (c < cad.size() && t < tex.size()) {
        const size_t ce = cad.find('\n', c), te = tex.find('\n', t);
        const std::string record = cad.substr(c, ce - c + 1), entry = tex.substr(t, te - t + 1);
        if (record.rfind("\"PLN", 0) != 0) outCad += record, outTex += entry;
        c = ce + 1, t = te + 1;
    }
    WriteFile(dir.Path("bare.cad"), outCad);
    WriteFile(dir.Path("bare.tex"), outTex);
    std::filesystem::copy_file(Examples + "primitives.wrl", dir.Path("bare.wrl"));
    for (const char* ext : {".cad", ".tex", ".wrl"})
        std::filesystem::copy_file(Examples + "primitives" + ext,
                                   dir.Path(std::string("scene") + ext));
    return dir.Path("bare.cad");
}

class PlanesRender : public ::testing::TestWithParam<const char*> {};

TEST_P(PlanesRender, EveryObjectShowsAsWithoutThePlanes) {
    if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
    TempDir dir;
    const std::string bare = WithoutPlanes(dir);
    const Rendered alone = RenderAndDraw(dir, bare, GetParam(), 64);
    const Rendered full = RenderAndDraw(dir, dir.Path("scene.cad"), GetParam(), 64);
    ASSERT_EQ(alone.run.status, 0) << alone.run.err;
    ASSERT_EQ(full.run.status, 0) << full.run.err;
    EXPECT_TRUE(NoWarning(full.run));
    int objects = 0, hidden = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const QRgb a = alone.picture.pixel(x, y);
            if (!IsObject(a)) continue;
            ++objects;
            const QRgb f = full.picture.pixel(x, y);
            // Shadows of the planes' light darken a pixel; a plane in front replaces its colour.
            const auto hue = [](QRgb p, int k) {
                const int sum = qRed(p) + qGreen(p) + qBlue(p) + 1;
                return 100 * (k == 0 ? qRed(p) : k == 1 ? qGreen(p) : qBlue(p)) / sum;
            };
            if (std::abs(hue(a, 0) - hue(f, 0)) > 12 || std::abs(hue(a, 1) - hue(f, 1)) > 12 ||
                std::abs(hue(a, 2) - hue(f, 2)) > 12)
                ++hidden;
        }
    EXPECT_GT(objects, 200);
    EXPECT_LT(hidden, objects / 10) << hidden << " of " << objects << " object pixels changed";
}

INSTANTIATE_TEST_SUITE_P(EachView, PlanesRender, ::testing::Values("iso", "yx", "yz", "zx"));

}  // namespace
}  // namespace vexlor
