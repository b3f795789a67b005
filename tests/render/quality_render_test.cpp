// vexlor-cli render --quality with the real POV-Ray: draft has no antialiasing, so a tilted box's
// edges are the face's own colour or the background; normal and high blend them.

#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "render/render_support.h"

namespace vexlor::testing {
namespace {

struct QualityCase {
    const char* quality;
    bool blendsEdges;
};

TEST(QualityRender, OnlyDraftLeavesTheEdgesUnblended) {
    if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
    TempDir dir;
    // A box turned about the view axis, seen face on: one flat face on white.
    const std::string scene = WriteScene(dir, {{"BOX 0 0 30 0 0 0 .5 .5 .5", "Red"}});
    for (const QualityCase& c :
         {QualityCase{"draft", false}, QualityCase{"normal", true}, QualityCase{"high", true}}) {
        const std::string out = dir.Path(std::string(c.quality) + ".png");
        const CliRun run = RunCli(
            {"render", "--view", "yx", "--size", "40", "40", "--quality", c.quality, scene, out},
            dir.Dir());
        ASSERT_EQ(run.status, 0) << c.quality << "\n" << run.err;
        EXPECT_TRUE(NoWarning(run)) << c.quality;
        const QImage picture =
            QImage(QString::fromStdString(out)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(40, 40)) << c.quality;
        std::set<QRgb> colours;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) colours.insert(picture.pixel(x, y));
        const QRgb face = picture.pixel(20, 20);
        const QRgb background = picture.pixel(0, 0);
        EXPECT_GT(qRed(face), 150) << c.quality;
        EXPECT_LT(qBlue(face), 60) << c.quality;
        EXPECT_GT(qGray(background), 200) << c.quality;
        if (c.blendsEdges)
            EXPECT_GT(colours.size(), 2u) << c.quality;
        else
            EXPECT_EQ(colours, (std::set<QRgb>{face, background})) << c.quality;
    }
}

}  // namespace
}  // namespace vexlor::testing
