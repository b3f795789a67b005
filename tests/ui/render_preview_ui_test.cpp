// The render preview in the real window with the real POV-Ray: the window answers while POV-Ray
// renders, Cancel stops it, the picture shows with and without the wireframe, the camera
// dialog's camera is used when it is switched on, and POV-Ray's errors and its absence are told.

#include <gtest/gtest.h>
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "export/render_preview.h"
#include "support/have_povray.h"
#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/qt_ray_trace.h"
#include "ui/signal_exit.h"

namespace vexlor::ui {
namespace {

using testing::HavePovRay;

// Closes every message box that opens, keeping its title and text.
class MessageCatcher {
  public:
    // A message box blocks its caller in a nested event loop, and the timer still fires there.
    // Every 10 ms it looks for an active box, stores it as "title: text" and accepts it, which
    // lets the blocked caller go on.
    MessageCatcher() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->windowTitle().toStdString() + ": " +
                                   box->text().toStdString());
                box->accept();
            }
        });
        timer_.start(10);
    }
    std::vector<std::string> messages;

  private:
    QTimer timer_;
};

class RenderPreviewUi : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
        // The preview is a dock of the main window: it shows when the window does.
        form.show();
    }
    void Add(const std::string& record, const std::string& texture = "") {
        AppendRecord(form.State(), record);
        auto& objects = form.State().objects;
        objects.TextureEntries[static_cast<size_t>(objects.ObjectCount)] = texture;
    }
    QImage Shown() {
        auto* label = form.findChild<QLabel*>("RenderImage");
        return label ? label->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }
    bool RenderAndWait() {
        form.RunCommand("RenderPreviewCMD");
        return QTest::qWaitFor([this] { return !form.State().render.rendering; }, 30000);
    }

    Form1 form;
    MessageCatcher catcher;
};

TEST_F(RenderPreviewUi, F5RendersAndThePictureShowsWithAndWithoutTheWireframe) {
    auto* item = form.findChild<QAction*>("RenderPreviewCMD");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F5));
    form.State().render.width = form.State().render.height = 96;
    Add("SPH .5 0 0 0 0 0 0 1 1 1", "Red");
    item->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.State().render.rendering; }, 30000));
    EXPECT_TRUE(catcher.messages.empty()) << catcher.messages[0];
    EXPECT_EQ(form.State().render.note, "") << "POV-Ray warned";
    auto* dialog = form.findChild<QDialog*>(RenderPreviewDialogName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    const QImage plain = Shown();
    ASSERT_EQ(plain.size(), QSize(96, 96));
    EXPECT_GT(qRed(plain.pixel(48, 48)), 150);
    // The soft grey background, which shows white and clear objects too.
    EXPECT_EQ(plain.pixel(2, 2), qRgb(241, 243, 247));

    form.findChild<QCheckBox*>("RenderOverlay")->setChecked(true);
    const QImage overlaid = Shown();
    int changed = 0, black = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            if (overlaid.pixel(x, y) != plain.pixel(x, y)) ++changed;
            if (overlaid.pixel(x, y) == qRgb(0, 0, 0)) ++black;
        }
    // The sphere's lattice, in black, and nothing else.
    EXPECT_GT(black, 100);
    EXPECT_EQ(changed, black);
}

TEST_F(RenderPreviewUi, TheWindowAnswersDuringARenderAndCancelStopsPovRay) {
    // A picture big enough to keep POV-Ray busy for a while.
    form.State().render.width = form.State().render.height = 3000;
    for (int i = 0; i < 9; ++i)
        Add("TOR .3 .1 " + std::to_string(i * 20) + " 0 0 " + std::to_string(i % 3 * .6 - .6) +
            " " + std::to_string(i / 3 * .6 - .6) + " 0 1 1 1");
    form.RunCommand("RenderPreviewCMD");
    auto& rayTrace = form.Platform().RayTrace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rayTrace.ProcessId() > 0; }, 5000));
    const auto pid = static_cast<pid_t>(rayTrace.ProcessId());
    // The progress bar follows POV-Ray's own percentage.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.State().render.percent > 0; }, 10000));
    auto* progress = form.findChild<QProgressBar*>("RenderProgress");
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->value(), form.State().render.percent);

    // A menu command runs at once while POV-Ray works.
    form.findChild<QAction*>("YXCMD")->trigger();
    EXPECT_EQ(form.State().view.ViewA, 0.0f);
    EXPECT_EQ(form.State().view.ViewB, 0.0f);
    bool timerFired = false;
    QTimer::singleShot(20, [&] { timerFired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return timerFired; }, 1000));
    ASSERT_TRUE(form.State().render.rendering);
    EXPECT_EQ(kill(pid, 0), 0) << "POV-Ray should still be running";

    auto* cancel = form.findChild<QPushButton*>("RenderCancelCMD");
    ASSERT_NE(cancel, nullptr);
    EXPECT_TRUE(cancel->isEnabled());
    cancel->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rayTrace.Running(); }, 5000));
    EXPECT_FALSE(form.State().render.rendering);
    EXPECT_EQ(kill(pid, 0), -1);
    EXPECT_EQ(errno, ESRCH);
    EXPECT_EQ(form.State().render.note, "The render was cancelled.");
    EXPECT_EQ(form.State().render.imageCount, 0);
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(catcher.messages.empty());
}

// SIGTERM during a render: the event loop takes it in, the window goes as on a close, and no
// POV-Ray and no render folder are left.
TEST(RenderPreviewSignal, SigtermEndsPovRayAndRemovesTheFolderOnTheWayOut) {
    if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
    auto form = std::make_unique<Form1>();
    form->State().render.width = form->State().render.height = 3000;
    for (int i = 0; i < 9; ++i)
        AppendRecord(form->State(), "TOR .3 .1 " + std::to_string(i * 20) + " 0 0 " +
                                        std::to_string(i % 3 * .6 - .6) + " " +
                                        std::to_string(i / 3 * .6 - .6) + " 0 1 1 1");
    form->RunCommand("RenderPreviewCMD");
    auto& rayTrace = form->Platform().RayTrace();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rayTrace.ProcessId() > 0; }, 5000));
    const auto pid = static_cast<pid_t>(rayTrace.ProcessId());
    ASSERT_TRUE(form->State().render.folder);
    const std::string folder = form->State().render.folder->Path();
    ASSERT_TRUE(std::filesystem::exists(folder));
    int caught = 0;
    SignalExit exits([&](int sig) {
        caught = sig;
        form.reset();
    });
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return caught != 0; }, 5000));
    EXPECT_EQ(caught, SIGTERM);
    EXPECT_EQ(SignalExit::Signal(), SIGTERM);
    EXPECT_FALSE(form);
    EXPECT_EQ(kill(pid, 0), -1) << "POV-Ray still runs";
    EXPECT_EQ(errno, ESRCH);
    EXPECT_FALSE(std::filesystem::exists(folder)) << folder;
}

TEST_F(RenderPreviewUi, TheCameraDialogsCameraKeepsTheViewsRightHandedAxes) {
    form.State().render.width = form.State().render.height = 96;
    CameraSettings& camera = form.State().exports.Camera;
    camera.CameraStatus = true;
    // Where the YX view looks from.
    camera.CameraLocationZ = "-6";
    Add("SPH .4 0 0 0 1 0 0 1 1 1", "Red");
    Add("SPH .4 0 0 0 -1 0 0 1 1 1", "Blue");
    ASSERT_TRUE(RenderAndWait());
    ASSERT_TRUE(catcher.messages.empty()) << catcher.messages[0];
    EXPECT_EQ(form.State().render.note, "") << "POV-Ray warned";
    const QImage picture = Shown();
    ASSERT_FALSE(picture.isNull());
    // As the YX view shows it: +x on the right.
    const auto reddest = [&](int from, int to) {
        int best = 0;
        for (int x = from; x < to; ++x)
            best = std::max(best, qRed(picture.pixel(x, 48)) - qBlue(picture.pixel(x, 48)));
        return best;
    };
    EXPECT_GT(reddest(48, 96), 100);
    EXPECT_LT(reddest(0, 48), 0 + 1);
}

TEST_F(RenderPreviewUi, ACameraOnItsLookAtPointIsMovedBackAndRenders) {
    form.State().render.width = form.State().render.height = 64;
    form.State().exports.Camera.CameraStatus = true;  // the dialog's first values
    Add("LTS 0 0 0 40 60 -80 1 1 1");
    Add("BOX 0 0 0 0 0 0 .5 .5 .5");
    ASSERT_TRUE(RenderAndWait());
    EXPECT_TRUE(catcher.messages.empty()) << catcher.messages[0];
    EXPECT_EQ(form.State().render.note, "") << "POV-Ray warned";
    const QImage picture = Shown();
    ASSERT_EQ(picture.size(), QSize(64, 64));
    // The camera moves back by the objects' reach, not the lights': the box fills a good part
    // of the picture, square as it is.
    int left = 64, right = -1, top = 64, bottom = -1;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (picture.pixel(x, y) != qRgb(241, 243, 247)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_GE(right - left, 10);
    EXPECT_LE(std::abs((right - left) - (bottom - top)), 2) << "a square box is not squashed";
}

TEST_F(RenderPreviewUi, PovRaysOwnErrorTextIsShown) {
    form.State().render.width = form.State().render.height = 32;
    // An image POV-Ray cannot read stops its parse; the message names the object.
    testing::TempDir dir;
    testing::WriteFile(dir.Path("broken.png"), "not an image");
    Add("SPH .5 0 0 0 0 0 0 1 1 1", "NoSuchTexture");
    Add("HFL " + dir.Path("broken.png") + " 0 0 0 0 0 0 1 1 1");
    ASSERT_TRUE(RenderAndWait());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.messages.empty(); }, 2000));
    ASSERT_EQ(catcher.messages.size(), 1u);
    EXPECT_EQ(catcher.messages[0].rfind("POV-Ray: Object 2 (HFL): File 'preview.pov' line ", 0), 0u)
        << catcher.messages[0];
    EXPECT_NE(catcher.messages[0].find("Parse Error"), std::string::npos) << catcher.messages[0];
    EXPECT_EQ(form.State().render.imageCount, 0);
}

TEST(RenderPreviewWithoutPovRay, SaysHowToInstallIt) {
    testing::TempDir empty;
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", empty.Dir().c_str(), 1);
    Form1 form;
    MessageCatcher catcher;
    AppendRecord(form.State(), "SPH .5 0 0 0 0 0 0 1 1 1");
    form.RunCommand("RenderPreviewCMD");
    const bool ended = QTest::qWaitFor([&] { return !form.State().render.rendering; }, 5000);
    setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(ended);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.messages.empty(); }, 2000));
    EXPECT_EQ(catcher.messages[0], std::string(RenderTitle) + ": " + NoPovRayMessage);
}

}  // namespace
}  // namespace vexlor::ui
