// Picture1 shows the picture drawn so far while a large scene is drawn, and the finished
// picture is the one drawn without pause.

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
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

class PaintCounter : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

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
    // Shown at every check: 60,000 lines are seen on their way about fourteen times.
    picture.SetProgressInterval(std::chrono::milliseconds(0));
    PaintCounter counter;
    picture.installEventFilter(&counter);
    picture.Clear();
    RedrawAll(app);
    picture.removeEventFilter(&counter);
    EXPECT_GE(counter.paints, 60000 / 4096);
    EXPECT_LE(counter.paints, 60000 / 4096 + 1);

    testing::FakePlatform otherPlatform;
    ImageSurface plain(QSize(400, 400));
    App other(otherPlatform, plain);
    AppendRecord(other, record);
    plain.Clear();
    RedrawAll(other);
    EXPECT_TRUE(picture.Image() == plain.Image());
}

}  // namespace
}  // namespace vexlor::ui
