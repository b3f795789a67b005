// A long command lets the window answer: timers fire and the picture is shown on its way, but a
// command that something starts meanwhile waits until the running one has ended, and the
// window ends with the picture of the commands run one after another.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "files/data_file_cache.h"
#include "files/data_files.h"
#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

using std::chrono::milliseconds;

// A mesh of 40,000 small triangles over the middle of the default window.
std::string MeshRecord(testing::TempDir& dir) {
    std::vector<Triangle> mesh;
    for (int i = 0; i < 40000; ++i) {
        const float x = static_cast<float>(i % 200) / 125 - 0.8f;
        const float y = static_cast<float>(i / 200) / 140 - 0.75f;
        mesh.push_back({Vec3{x, y, 0}, Vec3{x + 0.01f, y, 0.2f}, Vec3{x, y + 0.01f, -0.1f}});
    }
    testing::WriteFile(dir.Path("m.tri"), TriangleFileText(mesh, TriangleNumbers::Print));
    return "RAW " + dir.Path("m.tri") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";
}

class KeepAnswering : public ::testing::Test {
  protected:
    void SetUp() override {
        record = MeshRecord(dir);
        for (Form1* form : {&form, &plain}) {
            form->resize(900, 700);
            form->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
            ASSERT_TRUE(AppendRecord(form->State(), record));
        }
        QApplication::processEvents();
        // The gate answers at every chance, so that the command lets the window answer however
        // fast the machine is.
        form.Platform().Gate().SetInterval(milliseconds(0));
        plain.Platform().Gate().SetInterval(std::chrono::hours(1));
        // The data file is read, and so answers too, within the command.
        SharedDataFiles().Clear();
    }
    void TearDown() override { SharedDataFiles().Clear(); }

    testing::TempDir dir;
    std::string record;
    Form1 form;
    Form1 plain;
};

TEST_F(KeepAnswering, TimersFireDuringALongRedrawAndACommandTheyStartRunsAfterIt) {
    // A zoom that a timer asks for while the redraw lets the window answer.
    bool attempted = false, answeringThen = false;
    float zoomBefore = 0, zoomAfterAttempt = 0;
    QTimer::singleShot(0, [&] {
        attempted = true;
        answeringThen = form.Platform().Gate().Answering();
        zoomBefore = form.State().view.WXmax;
        form.RunCommand("ZoomInCMD");
        zoomAfterAttempt = form.State().view.WXmax;
    });
    const float unzoomed = form.State().view.WXmax;
    const long answeredBefore = form.Platform().Gate().Answered();

    form.RunCommand("RedrawCMD");
    // The zoom has run by now: after the redraw, within the same Run.
    const float zoomedAfterRedraw = form.State().view.WXmax;
    SharedDataFiles().Clear();
    form.RunCommand("RedrawCMD");

    EXPECT_GT(form.Platform().Gate().Answered(), answeredBefore);
    ASSERT_TRUE(attempted) << "the timer fired during the first redraw";
    EXPECT_TRUE(answeringThen);
    EXPECT_EQ(zoomBefore, unzoomed);
    EXPECT_EQ(zoomAfterAttempt, unzoomed) << "the zoom waited for the redraw";
    EXPECT_NE(zoomedAfterRedraw, unzoomed) << "the zoom ran once the redraw had ended";
    // How long the window goes without answering is measured by the window benchmarks, beside
    // their baselines; here only what runs when.

    // The same commands one after another, in a window that never answers in between.
    plain.RunCommand("RedrawCMD");
    plain.RunCommand("ZoomInCMD");
    plain.RunCommand("RedrawCMD");
    ASSERT_EQ(form.Picture()->size(), plain.Picture()->size());
    EXPECT_EQ(plain.Platform().Gate().Answered(), 0);
    EXPECT_TRUE(form.Picture()->Image() == plain.Picture()->Image());
    EXPECT_EQ(form.State().view.WXmax, plain.State().view.WXmax);
}

TEST_F(KeepAnswering, CommandsStartedMeanwhileRunInTheOrderTheyCame) {
    // Two commands kept during the redraw, one of them a zoom that the other undoes.
    std::vector<float> seen;
    QTimer::singleShot(0, [&] {
        form.RunCommand("ZoomInCMD");
        form.RunCommand("ZoomInCMD");
        QTimer::singleShot(0, [&] { form.RunCommand("ZoomOutCMD"); });
        seen.push_back(form.State().view.WXmax);
    });
    const float unzoomed = form.State().view.WXmax;
    form.RunCommand("RedrawCMD");
    // The second timer may have fired during the kept zooms' redraws; its zoom ran after them.
    QApplication::processEvents();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], unzoomed);

    plain.RunCommand("RedrawCMD");
    plain.RunCommand("ZoomInCMD");
    plain.RunCommand("ZoomInCMD");
    plain.RunCommand("ZoomOutCMD");
    EXPECT_EQ(form.State().view.WXmax, plain.State().view.WXmax);
    EXPECT_TRUE(form.Picture()->Image() == plain.Picture()->Image());
}

TEST_F(KeepAnswering, TheCloseBoxPressedMeanwhileAsksOnceTheCommandIsDone) {
    // The close box asks as Exit does; here the question is answered with Escape.
    bool closed = false, modalThen = true;
    QStringList asked;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked << (closed ? "after close: " : "before close: ") + box->windowTitle();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    answer.start(1);
    QTimer::singleShot(0, [&] {
        form.close();
        modalThen = QApplication::activeModalWidget() != nullptr;
        closed = true;
    });
    form.RunCommand("RedrawCMD");
    answer.stop();
    ASSERT_TRUE(closed);
    EXPECT_FALSE(modalThen) << "no question in the middle of the redraw";
    EXPECT_EQ(asked, QStringList{"after close: EXIT"});
    EXPECT_TRUE(form.isVisible()) << "Escape keeps the program";
}

TEST(KeepAnsweringSmall, ASmallCommandNeverLetsTheWindowAnswer) {
    // As the program runs: the window answers only after 30 ms of work without a break.
    Form1 small;
    small.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&small));
    ASSERT_TRUE(AppendRecord(small.State(), "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"));
    small.RunCommand("RedrawCMD");
    small.RunCommand("ZoomInCMD");
    small.RunCommand("ZoomOutCMD");
    EXPECT_EQ(small.Platform().Gate().Answered(), 0);
}

}  // namespace
}  // namespace vexlor::ui
