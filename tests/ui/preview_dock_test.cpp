// The render preview as a dock of the main window: the View menu shows and hides it, it can
// float, the window's keys work while it has the focus, it says "Parsing..." until POV-Ray
// reports a percentage, and a cancelled render leaves no old picture behind.
//
// A stand-in povray on the PATH plays POV-Ray's part: it reports parsing, waits for the test
// to let it go on, reports a percentage and waits again.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <functional>

#include "export/render_preview.h"
#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/qt_ray_trace.h"

namespace vexlor::ui {
namespace {

class PreviewDock : public ::testing::Test {
  protected:
    void SetUp() override {
        form.show();
        dock = form.findChild<QDockWidget*>("RenderPreviewDock");
        ASSERT_TRUE(dock);
    }
    Form1 form;
    QDockWidget* dock = nullptr;
};

TEST_F(PreviewDock, TheViewMenuShowsAndHidesItAndItCanFloat) {
    EXPECT_FALSE(dock->isVisible()) << "hidden until the first render";
    EXPECT_TRUE(dock->features() & QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(form.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    QAction* toggle = form.findChild<QAction*>("RenderPreviewDockCMD");
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->text().toStdString(), "Render Preview");
    toggle->trigger();
    EXPECT_TRUE(dock->isVisible());
    auto* preview = form.findChild<QDialog*>(RenderPreviewDialogName);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(dock->isAncestorOf(preview)) << "the dialog lives in the dock";
    // Escape in the preview closes the dock; the menu brings both back.
    QTest::keyClick(preview, Qt::Key_Escape);
    EXPECT_FALSE(dock->isVisible());
    toggle->trigger();
    EXPECT_TRUE(preview->isVisible());
    toggle->trigger();
    EXPECT_FALSE(dock->isVisible());
}

TEST_F(PreviewDock, TheWindowsKeysWorkWhileThePreviewHasTheFocus) {
    for (const bool floating : {false, true}) {
        SCOPED_TRACE(floating ? "floating" : "docked");
        AppendRecord(form.State(), "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        form.SyncFromState();
        if (!dock->isVisible()) form.findChild<QAction*>("RenderPreviewDockCMD")->trigger();
        ASSERT_TRUE(dock->isVisible());
        dock->setFloating(floating);
        // The keyboard is in the preview: in the main window, or in the dock's own window.
        QWidget* active = floating ? static_cast<QWidget*>(dock) : &form;
        active->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(active));
        auto* again = dock->findChild<QPushButton*>("RenderAgainCMD");
        ASSERT_TRUE(again);
        again->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == again; }))
            << (QApplication::focusWidget()
                    ? QApplication::focusWidget()->objectName().toStdString()
                    : "no focus");
        // Ctrl+N is New: the scene empties.
        QTest::keyClick(again, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(form.State().objects.ObjectCount, 0);
        // Home is Fit All: with nothing to fit it leaves the window.
        AppendRecord(form.State(), "SPH 1 0.0 0.0 0.0 4 0 0 1 1 1");
        QTest::keyClick(again, Qt::Key_Home);
        EXPECT_NEAR(form.State().view.WXmax - form.State().view.WXmin, 2.1f, 0.05f);
    }
    // The same in the session list, a window of its own beside the main window.
    form.RunCommand("SessionCMD");
    auto* session = form.findChild<QDialog*>("SessionDialog");
    ASSERT_TRUE(session && session->isVisible());
    session->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(session));
    QTest::keyClick(session, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.State().objects.ObjectCount, 0);
}

// A stand-in for povray in a folder that goes first on the PATH.
class StandInPovRay {
  public:
    StandInPovRay() : path_(getenv("PATH") ? getenv("PATH") : "") {
        const std::string script = dir_.Path("povray");
        testing::WriteFile(script,
                           "#!/bin/sh\n"
                           "echo '==== [Parsing...] ===='\n"
                           "while [ ! -e '" +
                               Go() +
                               "' ]; do sleep 0.01; done\n"
                               "echo 'Rendered 1 of 4 pixels (25%)'\n"
                               "while true; do sleep 0.01; done\n");
        chmod(script.c_str(), 0755);
        setenv("PATH", (dir_.Dir().string() + ":" + path_).c_str(), 1);
    }
    ~StandInPovRay() { setenv("PATH", path_.c_str(), 1); }
    void LetItRender() { testing::WriteFile(Go(), ""); }

  private:
    std::string Go() const { return dir_.Path("go"); }
    testing::TempDir dir_;
    std::string path_;
};

TEST_F(PreviewDock, ItSaysParsingUntilTheFirstPercentageAndCancelClearsThePicture) {
    StandInPovRay povray;
    App& app = form.State();
    // A picture from before.
    testing::TempDir dir;
    QImage old(32, 32, QImage::Format_RGB32);
    old.fill(Qt::red);
    ASSERT_TRUE(old.save(QString::fromStdString(dir.Path("old.png"))));
    app.render.imagePath = dir.Path("old.png");
    ++app.render.imageCount;
    AppendRecord(app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    form.SyncFromState();
    auto* image = form.findChild<QLabel*>("RenderImage");
    ASSERT_TRUE(image);
    EXPECT_FALSE(image->pixmap().isNull());

    form.RunCommand("RenderPreviewCMD");
    auto* progress = form.findChild<QProgressBar*>("RenderProgress");
    auto* note = form.findChild<QLabel*>("RenderNote");
    ASSERT_TRUE(progress && note);
    EXPECT_TRUE(dock->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.Platform().RayTrace().ProcessId() > 0; }, 5000));
    EXPECT_EQ(progress->maximum(), 0) << "a busy bar";
    EXPECT_EQ(progress->format().toStdString(), "Parsing...");
    EXPECT_EQ(note->text().toStdString(), "Parsing...");

    povray.LetItRender();
    ASSERT_TRUE(QTest::qWaitFor([&] { return app.render.percent == 25; }, 5000));
    EXPECT_EQ(progress->maximum(), 100);
    EXPECT_EQ(progress->value(), 25);
    EXPECT_EQ(progress->format().toStdString(), "%p%");

    form.findChild<QPushButton*>("RenderCancelCMD")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app.render.rendering; }, 5000));
    EXPECT_TRUE(image->pixmap().isNull()) << "the old picture is gone";
    EXPECT_EQ(note->text().toStdString(), "The render was cancelled.");
}

TEST_F(PreviewDock, NewAndOpenClearThePictureAndSayWhy) {
    App& app = form.State();
    testing::TempDir dir;
    QImage old(32, 32, QImage::Format_RGB32);
    old.fill(Qt::red);
    ASSERT_TRUE(old.save(QString::fromStdString(dir.Path("old.png"))));
    app.render.imagePath = dir.Path("old.png");
    ++app.render.imageCount;
    form.findChild<QAction*>("RenderPreviewDockCMD")->trigger();
    form.SyncFromState();
    auto* image = form.findChild<QLabel*>("RenderImage");
    EXPECT_FALSE(image->pixmap().isNull());
    form.findChild<QAction*>("NewCMD")->trigger();
    EXPECT_TRUE(image->pixmap().isNull());
    EXPECT_EQ(form.findChild<QLabel*>("RenderNote")->text().toStdString(),
              "New started an empty scene.");
}

}  // namespace
}  // namespace vexlor::ui
