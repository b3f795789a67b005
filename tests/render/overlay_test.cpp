// The proof that the POV-Ray 3.7 scene places every object where the view draws it: in each
// view, the rendered silhouette of rotated, unevenly scaled primitives lies within two pixels of
// the wireframe that `vexlor-cli draw` draws at the same size.

#include <gtest/gtest.h>

#include "render/render_support.h"
#include "state/app.h"
#include "support/every_kind_scene.h"

namespace vexlor {
namespace {

using namespace vexlor::testing;

constexpr int Side = 120;
constexpr int Slack = 2;

const std::vector<std::pair<std::string, std::string>> TurnedAndStretched = {
    {"BOX 30 20 10 -.4 .4 0 .3 .15 .2", ""},
    {"CYL .2 .6 40 0 30 .45 .45 0 1 .5 1", "Red"},
    {"TOR .25 .08 60 10 0 -.45 -.45 0 1 1 .6", "Jade"},
    {"ELI .2 .3 .1 10 50 20 .45 -.4 .2 1.2 1 1", ""},
    {"CON .2 .4 -30 0 20 -.5 .1 .3 1 .8 1", "Blue"},
    {"SPH .2 0 0 0 0 .05 0 1 1 1", "Yellow"},
};

class Overlay : public ::testing::TestWithParam<const char*> {};

TEST_P(Overlay, TheSilhouetteLiesOnTheWireframe) {
    if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
    TempDir dir;
    const Rendered r = RenderAndDraw(dir, WriteScene(dir, TurnedAndStretched), GetParam(), Side);
    ASSERT_EQ(r.run.status, 0) << r.run.err;
    EXPECT_TRUE(NoWarning(r.run));
    ASSERT_EQ(r.picture.size(), QSize(Side, Side));
    EXPECT_EQ(WireCovered(r, Slack), "") << "wireframe pixels with no object near";
    EXPECT_EQ(ObjectInsideWire(r, Slack), "") << "object pixels away from the wireframe";
    EXPECT_EQ(OutlineOnWire(r, Slack), "") << "silhouette pixels away from the wireframe";
}

INSTANTIATE_TEST_SUITE_P(EachView, Overlay, ::testing::Values("iso", "yx", "yz", "zx"),
                         [](const auto& info) { return std::string(info.param); });

TEST(RenderSize, APictureThatIsNotSquareShowsMoreOnItsLongSideWithoutStretching) {
    if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
    TempDir dir;
    const std::string scene = WriteScene(dir, {{"SPH .5 0 0 0 0 0 0 1 1 1", ""}});
    const CliRun run = RunCli(
        {"render", "--view", "yx", "--size", "120", "60", scene, dir.Path("wide.png")}, dir.Dir());
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage picture = QImage(QString::fromStdString(dir.Path("wide.png")));
    ASSERT_EQ(picture.size(), QSize(120, 60));
    int left = 120, right = -1, top = 60, bottom = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            if (IsObject(picture.pixel(x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // The window's height fills the picture's: a diameter of 1 in 2 is 30 pixels either way.
    EXPECT_NEAR(right - left + 1, 30, 2);
    EXPECT_NEAR(bottom - top + 1, 30, 2);
    EXPECT_NEAR((left + right) / 2.0, 59.5, 1.5);
    EXPECT_NEAR((top + bottom) / 2.0, 29.5, 1.5);
}

TEST(RenderWholeScene, EveryKindTogetherRendersWithoutAWarning) {
    if (!testing::HavePovRay()) GTEST_SKIP() << "povray is not installed";
    testing::TempDir dir;
    testing::TestApp t;
    testing::BuildEveryKindScene(t.app, dir.Dir().string());
    std::vector<std::pair<std::string, std::string>> records;
    for (int i = 1; i <= t.app.objects.ObjectCount; ++i)
        records.emplace_back(t.app.objects.Record(i), t.app.objects.TextureEntry(i));
    const std::string scene = testing::WriteScene(dir, records);
    const testing::CliRun run =
        testing::RunCli({"render", "--size", "64", "64", scene, dir.Path("all.png")}, dir.Dir());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(testing::NoWarning(run));
    // Its two height-field images do not exist: the render names them and goes on.
    EXPECT_NE(run.err.find("hills.gif\ncliff.PNG"), std::string::npos) << run.err;
    EXPECT_EQ(QImage(QString::fromStdString(dir.Path("all.png"))).size(), QSize(64, 64));
}

}  // namespace
}  // namespace vexlor
