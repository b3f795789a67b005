// Picture1 is rasterised on a worker thread: the window shows the picture drawn so far while a
// large scene is drawn, and the finished picture is the one drawn without pause.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>

#include "core/number_text.h"
#include "files/data_files.h"
#include "state/app.h"
#include "support/test_app.h"
#include "ui/image_surface.h"
#include "ui/picture_widget.h"
#include "view/view_window.h"

namespace vexlor::ui {
namespace {

bool AllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

TEST(PictureProgress, ALongDrawingIsShownOnTheWayAndEndsAsTheSamePicture) {
    testing::TempDir dir;
    std::vector<Triangle> mesh;
    for (int i = 0; i < 20000; ++i) {
        const float x = static_cast<float>(i % 200) / 125 - 0.8f;
        const float y = static_cast<float>(i / 200) / 70 - 0.75f;
        mesh.push_back({Vec3{x, y, 0}, Vec3{x + 0.01f, y, 0.2f}, Vec3{x, y + 0.01f, -0.1f}});
    }
    testing::WriteFile(dir.Path("m.tri"), TriangleFileText(mesh, TriangleNumbers::Print));
    const std::string record = "RAW " + dir.Path("m.tri") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";

    PictureWidget picture;
    picture.resize(400, 400);
    picture.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picture));
    QApplication::processEvents();
    testing::FakePlatform platform;
    App app(platform, picture);
    AppendRecord(app, record);
    // Shown after every chunk; the worker stops after the first of the four chunks of 60,000
    // lines until released.
    picture.SetProgressInterval(std::chrono::milliseconds(0));
    picture.SetChunkSize(16384);
    picture.HoldDrawingAfter(1);
    picture.Clear();
    RedrawAll(app);
    // The command is done; the picture is still being drawn.
    ASSERT_TRUE(QTest::qWaitFor([&] { return picture.DrawingHeld(); }, 5000));
    EXPECT_TRUE(picture.Drawing());
    QApplication::processEvents();
    const QImage partway = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);

    picture.HoldDrawingAfter(-1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !picture.Drawing(); }, 5000));
    QApplication::processEvents();
    const QImage finished = picture.grab().toImage().convertToFormat(QImage::Format_RGB32);

    testing::FakePlatform otherPlatform;
    ImageSurface plain(QSize(400, 400));
    App other(otherPlatform, plain);
    AppendRecord(other, record);
    plain.Clear();
    RedrawAll(other);
    EXPECT_TRUE(picture.Image() == plain.Image());
    EXPECT_TRUE(finished == plain.Image()) << "the window shows the finished picture";
    EXPECT_FALSE(AllWhite(partway)) << "the first chunk is shown";
    EXPECT_FALSE(partway == finished) << "the rest is not drawn yet";
}

}  // namespace
}  // namespace vexlor::ui
