// File > Render Image in the real window with the real POV-Ray: a custom size and quality render
// in the background into the PNG file and show it; Cancel ends POV-Ray and writes nothing.

#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "export/final_render.h"
#include "support/have_povray.h"
#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/qt_ray_trace.h"

namespace vexlor::ui {
namespace {

using testing::HavePovRay;

// Each test starts with the dialog already open, reached through its menu action, over a scene of
// one red sphere.
class RenderImageUi : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
        // The scene, its texture and the file name go in before the action is triggered, because
        // the dialog takes its proposed output from them: ball.cad gives ball.png. TextureEntries
        // counts from 1, so entry 1 is this sphere's.
        AppendRecord(form.State(), "SPH .8 0 0 0 0 0 0 1 1 1");
        form.State().objects.TextureEntries[1] = "Red";
        form.State().files.CurrentFile = dir.Path("ball.cad");
        form.findChild<QAction*>("RenderImageCMD")->trigger();
        dialog = form.Platform().Dialog(RenderImageDialogName);
        ASSERT_NE(dialog, nullptr);
    }
    // A missing widget is reported by name, but the null still goes back to the caller, since
    // ASSERT_ macros work only in functions that return void.
    template <class T>
    T* Find(const char* name) {
        T* widget = dialog->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Members are destroyed in reverse order, so the form goes before the folder object it renders
    // into.
    testing::TempDir dir;
    Form1 form;
    QDialog* dialog = nullptr;
};

TEST_F(RenderImageUi, ACustomSizeRendersIntoTheSceneNamedPngAndIsShown) {
    EXPECT_TRUE(dialog->isVisible());
    auto* output = Find<QLineEdit>("RenderImageOutput");
    EXPECT_EQ(output->text().toStdString(), dir.Path("ball.png"));
    auto* size = Find<QComboBox>("RenderImageSize");
    EXPECT_EQ(size->currentText(), "1280 x 720 (HD)");
    auto* width = Find<QSpinBox>("RenderImageWidth");
    EXPECT_FALSE(width->isEnabled());
    size->setCurrentIndex(size->count() - 1);
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user, so the test sends it itself. The last entry is the custom size, which unlocks the
    // width and height.
    emit size->activated(size->count() - 1);
    ASSERT_TRUE(width->isEnabled());
    width->setValue(64);
    Find<QSpinBox>("RenderImageHeight")->setValue(36);
    Find<QComboBox>("RenderImageQuality")->setCurrentText("Draft");
    EXPECT_EQ(form.State().finalRender.quality, RenderQuality::Draft);

    Find<QPushButton>("RenderImageOKCMD")->click();
    EXPECT_TRUE(form.State().finalRender.rendering);
    EXPECT_TRUE(Find<QPushButton>("RenderImageCancelCMD")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("RenderImageOKCMD")->isEnabled());
    // The wait runs the event loop, which the background render needs to report its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.State().finalRender.rendering; }, 20000));
    EXPECT_EQ(form.State().finalRender.note, "Saved " + dir.Path("ball.png") + ".");
    const QImage saved(QString::fromStdString(dir.Path("ball.png")));
    ASSERT_EQ(saved.size(), QSize(64, 36));
    // Pixel (32, 18) is the middle of the 64 x 36 picture, on the sphere. Shading varies, so the
    // channels are held to limits, not to exact values.
    EXPECT_GT(qRed(saved.pixel(32, 18)), 150);
    EXPECT_LT(qBlue(saved.pixel(32, 18)), 60);
    EXPECT_GT(qGray(saved.pixel(0, 0)), 200) << "the light background";
    // Shown in the dialog, scaled into its picture area.
    const QImage shown = Find<QLabel>("RenderImagePicture")->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    EXPECT_GT(shown.width(), 64);
    // The picture keeps its 16:9 shape when it is enlarged: a width of 640 would need a height of
    // 640 * 36 / 64 = 360.
    EXPECT_EQ(shown.width() * 36 / 64, shown.height());
    EXPECT_FALSE(form.Platform().RayTrace().Running()) << "the preview stays idle";
}

TEST_F(RenderImageUi, CancelEndsPovRayAndWritesNothing) {
    // Sixteen million pixels at high quality keep POV-Ray busy until Cancel is clicked. The
    // command is run again so that the open dialog picks up the new state, and a size outside its
    // list shows as Custom.
    form.State().finalRender.width = form.State().finalRender.height = 4000;
    form.State().finalRender.quality = RenderQuality::High;
    form.RunCommand("RenderImageCMD");
    EXPECT_EQ(Find<QComboBox>("RenderImageSize")->currentText(), "Custom");
    Find<QPushButton>("RenderImageOKCMD")->click();
    auto& rayTrace = form.Platform().FinalRayTrace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rayTrace.ProcessId() > 0; }, 5000));
    // The process id is kept now, because it is needed after the process has ended.
    const auto pid = static_cast<pid_t>(rayTrace.ProcessId());
    Find<QPushButton>("RenderImageCancelCMD")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rayTrace.Running(); }, 5000));
    // Signal 0 sends nothing and only asks whether the process exists. An ended child that nobody
    // has waited for still counts as existing, so ESRCH also shows that it was reaped.
    EXPECT_TRUE(QTest::qWaitFor([&] { return kill(pid, 0) == -1 && errno == ESRCH; }, 5000));
    EXPECT_EQ(form.State().finalRender.note, "The render was cancelled.");
    EXPECT_FALSE(std::filesystem::exists(dir.Path("ball.png")));
    EXPECT_TRUE(Find<QPushButton>("RenderImageOKCMD")->isEnabled());
}

}  // namespace
}  // namespace vexlor::ui
