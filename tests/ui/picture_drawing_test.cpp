// The window while a large picture is still being drawn: it answers timers and menus, Esc
// stops the drawing and says so, and a command given meanwhile leaves the picture its own
// sequence of drawing gives.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "commands/run_command.h"
#include "core/number_text.h"
#include "files/data_files.h"
#include "shell/startup.h"
#include "support/test_app.h"
#include "ui/drawing_status.h"
#include "ui/form1.h"
#include "ui/image_surface.h"
#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

class PictureDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        std::vector<Triangle> mesh;
        for (int i = 0; i < 20000; ++i) {
            const float x = static_cast<float>(i % 200) / 125 - 0.8f;
            const float y = static_cast<float>(i / 200) / 70 - 0.75f;
            mesh.push_back({Vec3{x, y, 0}, Vec3{x + 0.3f, y, 0.2f}, Vec3{x, y + 0.2f, -0.1f}});
        }
        testing::WriteFile(dir.Path("m.tri"), TriangleFileText(mesh, TriangleNumbers::Print));
        record = "RAW " + dir.Path("m.tri") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
        AppendRecord(form.State(), record);
        // 60,000 lines come in four chunks.
        form.Picture()->SetChunkSize(16384);
    }
    void TearDown() override { form.Picture()->HoldDrawingAfter(-1); }

    // Runs the commands and waits until the worker has drawn `chunks` chunks of the picture
    // and waits in the middle of it.
    void StartLongDrawing(const std::vector<std::string>& commands, long chunks) {
        form.Picture()->HoldDrawingAfter(chunks);
        for (const std::string& c : commands) form.RunCommand(c);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.Picture()->DrawingHeld(); }, 5000));
        QApplication::processEvents();
    }
    // The picture of the same commands drawn straight through.
    QImage Straight(const std::vector<std::string>& commands) {
        testing::FakePlatform platform;
        ImageSurface plain(form.Picture()->size());
        App app(platform, plain);
        NewScene(app);
        AppendRecord(app, record);
        for (const std::string& c : commands) RunNamedCommand(app, c);
        return plain.Image();
    }
    QString Status() { return form.findChild<QLabel*>("DrawingStatus")->text(); }

    testing::TempDir dir;
    std::string record;
    Form1 form;
};

TEST_F(PictureDrawing, TheWindowAnswersWhileThePictureIsDrawn) {
    StartLongDrawing({"RedrawCMD"}, 1);
    EXPECT_TRUE(form.Picture()->Drawing());
    EXPECT_EQ(Status(), DrawingText);
    EXPECT_TRUE(form.findChild<QToolButton*>("StopDrawingButton")->isVisible());

    // A timer every 5 ms keeps firing while the picture is still being drawn (the longest gap
    // is measured by the window benchmarks).
    int fired = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++fired; });
    timer.start(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired >= 10; }, 5000));
    EXPECT_TRUE(form.Picture()->Drawing());

    // A menu opens.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* file = form.findChild<QMenu*>("FileCMD");
    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(file->isVisible());
    file->hide();
    EXPECT_TRUE(form.Picture()->Drawing());
}

TEST_F(PictureDrawing, EscStopsTheDrawingAndSaysSo) {
    StartLongDrawing({"RedrawCMD"}, 1);
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Picture()->Drawing(); }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(Status(), DrawingStoppedText);
    EXPECT_FALSE(form.findChild<QToolButton*>("StopDrawingButton")->isVisible());
    const QImage unfinished = form.Picture()->Image();
    EXPECT_FALSE(unfinished == Straight({"RedrawCMD"}));
    EXPECT_FALSE(unfinished == Straight({"ClearScreenCMD"}));

    // The next drawing goes to its end and clears the word.
    form.Picture()->HoldDrawingAfter(-1);
    form.RunCommand("RedrawCMD");
    EXPECT_TRUE(form.Picture()->Image() == Straight({"RedrawCMD"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Status().isEmpty(); }, 5000));
}

TEST_F(PictureDrawing, ACommandDuringADrawingGivesThePictureOfTheSequence) {
    const std::vector<std::vector<std::string>> sequences = {
        {"RedrawCMD", "ZoomInCMD"},
        {"RedrawCMD", "ZoomOutCMD", "RightIcon"},
        {"ZoomInCMD", "RedrawCMD", "RedrawCMD"},
    };
    // Each sequence follows the ones before it in the same window.
    std::vector<std::string> sofar;
    for (const auto& commands : sequences) {
        // The first command's picture is under way when the others are given.
        StartLongDrawing({commands[0]}, 1);
        for (size_t i = 1; i < commands.size(); ++i) {
            form.RunCommand(commands[i]);
            QApplication::processEvents();
        }
        EXPECT_TRUE(form.Picture()->Drawing());
        form.Picture()->HoldDrawingAfter(-1);
        sofar.insert(sofar.end(), commands.begin(), commands.end());
        EXPECT_TRUE(form.Picture()->Image() == Straight(sofar)) << commands[1];
    }
}

}  // namespace
}  // namespace vexlor::ui
