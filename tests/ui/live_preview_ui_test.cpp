// "Update automatically" in the real window with the real POV-Ray: a change renders and the
// picture follows, a newer change ends the render in progress, undo renders, a ring of fifty
// copies renders once, and with the switch off nothing renders until F5.

#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <sstream>

#include "export/render_preview.h"
#include "support/have_povray.h"
#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/picture_widget.h"
#include "ui/qt_ray_trace.h"
#include "ui/render_preview_dialog.h"
#include "ui/waiting_ray_tracers.h"
#include "xform/copy_move.h"

namespace vexlor::ui {
namespace {

using testing::HavePovRay;

bool Gone(qint64 pid) { return kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH; }

// Answers the modal windows a command opens: Yes to questions, the queued texts to prompts, and
// the queued button of the copy/move choice. Message boxes are kept.
class ModalAnswers {
  public:
    ModalAnswers() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages.push_back(box->text().toStdString());
                if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                    yes->click();
                else
                    box->accept();
            } else if (auto* input = qobject_cast<QInputDialog*>(modal)) {
                input->setTextValue(QString::fromStdString(texts.empty() ? "" : texts.front()));
                if (!texts.empty()) texts.pop_front();
                input->accept();
            } else if (modal && modal->objectName() == CopyMoveDialogName && !buttons.empty()) {
                modal->findChild<QPushButton*>(QString::fromStdString(buttons.front()))->click();
                buttons.pop_front();
            }
        });
        timer_.start(10);
    }
    std::vector<std::string> messages;
    std::deque<std::string> texts;
    std::deque<std::string> buttons;

  private:
    QTimer timer_;
};

constexpr int Side = 64;

class LivePreviewUi : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HavePovRay()) GTEST_SKIP() << "povray is not installed";
        form.Platform().ShowDialog(RenderPreviewDialogName, false);
        QTest::qWait(20);
        // Small pictures: the window sized the preview when it opened.
        App& app = form.State();
        app.render.width = app.render.height = Side;
        form.RunCommand("YXCMD");
        Add("SPH .6 0 0 0 -1 0 0 1 1 1", "Red");
        Add("SPH .6 0 0 0 1 0 0 1 1 1", "Blue");
        automatic = form.findChild<QCheckBox*>("RenderAutomatic");
        ASSERT_NE(automatic, nullptr);
        automatic->setChecked(false);
    }
    void TearDown() override {
        // The switch is remembered; the next test starts with it off.
        QSettings("vexlor", "vexlor").setValue(RenderPreviewDialog::AutomaticSetting, false);
    }
    void Add(const std::string& record, const std::string& texture) {
        AppendRecord(form.State(), record);
        auto& objects = form.State().objects;
        objects.TextureEntries[static_cast<size_t>(objects.ObjectCount)] = texture;
    }
    QImage Shown() {
        auto* label = form.findChild<QLabel*>("RenderImage");
        return label ? label->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    }
    // Both passes of the latest change are done.
    bool Settled(int pictures) {
        const RenderPreviewState& r = form.State().render;
        return QTest::qWaitFor(
            [&] { return !r.rendering && !r.waiting && r.imageCount >= pictures; }, 20000);
    }
    // How many pixels of each half of the picture lean to red and to blue.
    struct Halves {
        int redLeft = 0, blueLeft = 0, redRight = 0, blueRight = 0;
    };
    Halves Colours() { return Colours(Shown()); }
    static Halves Colours(const QImage& picture) {
        Halves h;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb p = picture.pixel(x, y);
                const bool red = qRed(p) > qBlue(p) + 60, blue = qBlue(p) > qRed(p) + 60;
                const bool left = x < picture.width() / 2;
                (left ? h.redLeft : h.redRight) += red;
                (left ? h.blueLeft : h.blueRight) += blue;
            }
        return h;
    }

    Form1 form;
    ModalAnswers answers;
    QCheckBox* automatic = nullptr;
};

TEST_F(LivePreviewUi, AChangeRendersTheQuickPassThenThePictureAndTheDeleteAndUndoFollow) {
    App& app = form.State();
    QImage quick;
    QObject::connect(&form.Platform().RayTrace(), &QtRayTrace::Changed, &form, [&] {
        if (app.render.imageCount == 1 && quick.isNull()) quick = Shown();
    });
    automatic->setChecked(true);
    ASSERT_TRUE(Settled(2));
    EXPECT_EQ(app.render.started, 2);
    EXPECT_TRUE(answers.messages.empty()) << answers.messages[0];
    EXPECT_EQ(app.render.note, "");
    // The quick pass shows at the full size, in blocks of four pixels.
    ASSERT_EQ(quick.size(), QSize(Side, Side));
    EXPECT_EQ(quick.pixel(Side / 4 + 1, Side / 2 + 1), quick.pixel(Side / 4 + 2, Side / 2 + 2));
    const Halves both = Colours();
    ASSERT_EQ(Shown().size(), QSize(Side, Side));
    EXPECT_GT(both.redLeft, 200);
    EXPECT_GT(both.blueRight, 200);
    EXPECT_EQ(both.blueLeft + both.redRight, 0);

    // Delete the blue sphere: its half goes white.
    app.objects.CurrentObject = 2;
    form.RunCommand("DelCMD");
    ASSERT_EQ(app.objects.ObjectCount, 1);
    ASSERT_TRUE(Settled(4));
    EXPECT_EQ(app.render.started, 4);
    const Halves deleted = Colours();
    EXPECT_GT(deleted.redLeft, 200);
    EXPECT_EQ(deleted.blueRight, 0);

    form.RunCommand("UndoCMD");
    ASSERT_EQ(app.objects.ObjectCount, 2);
    ASSERT_TRUE(Settled(6));
    EXPECT_EQ(app.render.started, 6);
    EXPECT_GT(Colours().blueRight, 200);
    EXPECT_EQ(answers.messages, std::vector<std::string>{"Delete # 2?"});

    // The switch is remembered for the next start.
    Form1 next;
    EXPECT_TRUE(next.findChild<QCheckBox*>("RenderAutomatic")->isChecked());
    EXPECT_TRUE(next.State().render.automatic);
}

TEST_F(LivePreviewUi, ANewerChangeEndsTheRenderInProgressBeforeTheNextStarts) {
    App& app = form.State();
    // Big enough that POV-Ray is still at work when the next change comes.
    app.render.width = app.render.height = 4000;
    for (int i = 0; i < 9; ++i)
        Add("TOR .3 .1 " + std::to_string(i * 20) + " 0 0 " + std::to_string(i % 3 * .6 - .6) +
                " " + std::to_string(i / 3 * .6 - .6) + " 0 1 1 1",
            "");
    auto& rayTrace = form.Platform().RayTrace();
    automatic->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rayTrace.ProcessId() > 0; }, 5000));
    const qint64 first = rayTrace.ProcessId();
    const std::string folder = app.render.folder->Path();
    ASSERT_TRUE(std::filesystem::is_directory(folder));

    form.RunCommand("ZXCMD");
    form.RunCommand("YZCMD");
    // The second POV-Ray starts only once the first is gone, and its folder with it.
    bool overlapped = false;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const qint64 now = rayTrace.ProcessId();
            if (now > 0 && now != first && !Gone(first)) overlapped = true;
            return now > 0 && now != first;
        },
        5000));
    EXPECT_FALSE(overlapped);
    EXPECT_TRUE(Gone(first));
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(app.render.started, 2) << "the view changed twice, one render follows";
    EXPECT_TRUE(app.render.quickPass);
    EXPECT_EQ(app.render.renderView.ViewB, app.view.ViewB);

    const qint64 second = rayTrace.ProcessId();
    automatic->setChecked(false);
    form.RunCommand("RenderCancelCMD");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !rayTrace.Running(); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Gone(second); }, 5000));
    EXPECT_EQ(app.render.imageCount, 0);
    EXPECT_TRUE(answers.messages.empty());
}

TEST_F(LivePreviewUi, ARingOfFiftyCopiesStartsOneRender) {
    App& app = form.State();
    automatic->setChecked(true);
    ASSERT_TRUE(Settled(2));
    app.objects.CurrentObject = 1;
    answers.buttons = {"Command4"};
    answers.texts = {"7", "50"};
    PictureWidget* picture = form.Picture();
    QTest::mouseClick(picture, Qt::RightButton, {},
                      QPoint(picture->width() / 2, picture->height() / 2));
    ASSERT_EQ(app.objects.ObjectCount, 52);
    EXPECT_EQ(app.render.started, 3);
    ASSERT_TRUE(Settled(4));
    EXPECT_EQ(app.render.started, 4);
    EXPECT_EQ(app.render.imageRecords.size(), 52u);
    EXPECT_TRUE(answers.messages.empty()) << answers.messages[0];
}

TEST_F(LivePreviewUi, WithTheSwitchOffNothingRendersUntilF5) {
    App& app = form.State();
    app.objects.CurrentObject = 2;
    form.RunCommand("DelCMD");
    form.RunCommand("UndoCMD");
    form.RunCommand("ZXCMD");
    QTest::qWait(100);
    EXPECT_EQ(app.render.started, 0);
    EXPECT_FALSE(form.Platform().RayTrace().Running());
    form.RunCommand("RenderPreviewCMD");
    ASSERT_TRUE(Settled(1));
    EXPECT_EQ(app.render.started, 1);
    EXPECT_FALSE(app.render.imageQuick);
    EXPECT_EQ(Shown().size(), QSize(Side, Side));
}

// The POV-Rays of the next change's two passes wait ahead, each at the scene gate of a folder of
// its own; a change writes its scene there and they go on with it.
TEST_F(LivePreviewUi, AChangeGoesOnInThePovRaysStartedAheadAndTheirPicturesFollowIt) {
    App& app = form.State();
    RenderPreviewState& r = app.render;
    auto& rayTrace = form.Platform().RayTrace();
    automatic->setChecked(true);
    ASSERT_TRUE(Settled(2));
    app.objects.CurrentObject = 2;
    form.RunCommand("DelCMD");
    ASSERT_TRUE(Settled(4));
    ASSERT_NE(r.aheadQuick.folder, nullptr);
    ASSERT_NE(r.aheadFull.folder, nullptr);
    const std::string quickFolder = r.aheadQuick.folder->Path();
    const std::string fullFolder = r.aheadFull.folder->Path();
    EXPECT_TRUE(std::filesystem::is_fifo(quickFolder + "/preview.pov"));
    EXPECT_TRUE(std::filesystem::is_fifo(fullFolder + "/preview.pov"));
    EXPECT_EQ(r.aheadQuick.width, Side / QuickPassDivisor);
    EXPECT_EQ(r.aheadFull.width, Side);
    const qint64 quickAhead = rayTrace.AheadProcessId(quickFolder);
    const qint64 fullAhead = rayTrace.AheadProcessId(fullFolder);
    ASSERT_GT(quickAhead, 0);
    ASSERT_GT(fullAhead, 0);

    // Each pass's process and picture as the window is told of them.
    qint64 fullPid = 0;
    QImage quick;
    QObject::connect(&rayTrace, &QtRayTrace::Changed, &form, [&] {
        if (r.rendering && !r.quickPass && !fullPid) fullPid = rayTrace.ProcessId();
        if (r.imageCount == 5 && quick.isNull()) quick = Shown();
    });
    // Undo brings the blue sphere back: the quick pass is the process that waited, in its
    // folder, and renders the scene written after it started.
    form.RunCommand("UndoCMD");
    EXPECT_EQ(rayTrace.ProcessId(), quickAhead);
    EXPECT_EQ(r.folder->Path(), quickFolder);
    ASSERT_TRUE(Settled(6));
    EXPECT_EQ(fullPid, fullAhead);
    EXPECT_TRUE(Gone(quickAhead));
    EXPECT_TRUE(Gone(fullAhead));
    EXPECT_EQ(r.started, 6);
    EXPECT_EQ(r.note, "");
    ASSERT_FALSE(quick.isNull());
    const Halves h = Colours(quick);
    EXPECT_GT(h.redLeft, 40);
    EXPECT_GT(h.blueRight, 40);
    EXPECT_EQ(h.blueLeft + h.redRight, 0);
    EXPECT_GT(Colours().blueRight, 200);
    // The next change's processes wait already, in new folders.
    ASSERT_NE(r.aheadQuick.folder, nullptr);
    ASSERT_NE(r.aheadFull.folder, nullptr);
    EXPECT_NE(r.aheadQuick.folder->Path(), quickFolder);
    EXPECT_GT(rayTrace.AheadProcessId(r.aheadQuick.folder->Path()), 0);
    EXPECT_GT(rayTrace.AheadProcessId(r.aheadFull.folder->Path()), 0);
    EXPECT_EQ(answers.messages, std::vector<std::string>{"Delete # 2?"});
}

// POV-Ray gives up after about ten seconds at the gate: one that has waited five is replaced by
// a fresh one in the same folder, and a change long after still gets its picture.
TEST_F(LivePreviewUi, APovRayThatWaitedLongIsReplacedAndALateChangeStillRenders) {
    App& app = form.State();
    RenderPreviewState& r = app.render;
    auto& rayTrace = form.Platform().RayTrace();
    automatic->setChecked(true);
    ASSERT_TRUE(Settled(2));
    ASSERT_NE(r.aheadQuick.folder, nullptr);
    const std::string folder = r.aheadQuick.folder->Path();
    const qint64 first = rayTrace.AheadProcessId(folder);
    ASSERT_GT(first, 0);
    QTest::qWait(WaitingRayTracers::TakeMilliseconds + 4000);
    const qint64 second = rayTrace.AheadProcessId(folder);
    EXPECT_GT(second, 0);
    EXPECT_NE(second, first);
    EXPECT_TRUE(Gone(first));
    ASSERT_NE(r.aheadQuick.folder, nullptr);
    EXPECT_EQ(r.aheadQuick.folder->Path(), folder);

    app.objects.CurrentObject = 2;
    form.RunCommand("DelCMD");
    ASSERT_TRUE(Settled(4));
    EXPECT_EQ(r.note, "");
    const Halves deleted = Colours();
    EXPECT_GT(deleted.redLeft, 200);
    EXPECT_EQ(deleted.blueRight + deleted.blueLeft, 0);
}

// A waiting POV-Ray that is killed (by the system, say) is let go: the next change renders in
// a fresh one, and both passes wait ahead again after it.
TEST_F(LivePreviewUi, AKilledWaitingPovRayIsLetGoAndTheNextChangeStillRenders) {
    App& app = form.State();
    RenderPreviewState& r = app.render;
    auto& rayTrace = form.Platform().RayTrace();
    automatic->setChecked(true);
    ASSERT_TRUE(Settled(2));
    ASSERT_NE(r.aheadQuick.folder, nullptr);
    ASSERT_NE(r.aheadFull.folder, nullptr);
    const qint64 quick = rayTrace.AheadProcessId(r.aheadQuick.folder->Path());
    const qint64 full = rayTrace.AheadProcessId(r.aheadFull.folder->Path());
    ASSERT_GT(quick, 0);
    ASSERT_GT(full, 0);
    kill(static_cast<pid_t>(quick), SIGKILL);
    kill(static_cast<pid_t>(full), SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !rayTrace.AheadWaits(r.aheadQuick.folder->Path()) &&
                   !rayTrace.AheadWaits(r.aheadFull.folder->Path());
        },
        5000));

    app.objects.CurrentObject = 2;
    form.RunCommand("DelCMD");
    // The quick pass has started afresh, and the full picture's POV-Ray waits again already.
    ASSERT_TRUE(r.rendering && r.quickPass);
    ASSERT_NE(r.aheadFull.folder, nullptr);
    const qint64 fullAhead = rayTrace.AheadProcessId(r.aheadFull.folder->Path());
    EXPECT_GT(fullAhead, 0);
    qint64 fullPid = 0;
    QObject::connect(&rayTrace, &QtRayTrace::Changed, &form, [&] {
        if (r.rendering && !r.quickPass && !fullPid) fullPid = rayTrace.ProcessId();
    });
    ASSERT_TRUE(Settled(4));
    EXPECT_EQ(fullPid, fullAhead);
    EXPECT_EQ(r.note, "");
    EXPECT_EQ(Colours().blueRight, 0);
    EXPECT_GT(Colours().redLeft, 200);
    ASSERT_NE(r.aheadQuick.folder, nullptr);
    ASSERT_NE(r.aheadFull.folder, nullptr);
    EXPECT_TRUE(rayTrace.AheadWaits(r.aheadQuick.folder->Path()));
    EXPECT_TRUE(rayTrace.AheadWaits(r.aheadFull.folder->Path()));
}

// Cancel, the switch and the end of the program each end the waiting POV-Rays and remove their
// folders.
TEST_F(LivePreviewUi, CancelSwitchOffAndCloseLeaveNoWaitingPovRayAndNoFolder) {
    App& app = form.State();
    struct Waiting {
        qint64 quick = 0, full = 0;
        std::string quickFolder, fullFolder;
    };
    // Once the passes are done, the processes waiting ahead and their folders.
    auto waiting = [](Form1& f, Waiting& w) {
        RenderPreviewState& r = f.State().render;
        if (!QTest::qWaitFor([&] { return !r.rendering && !r.waiting && r.aheadFull.folder; },
                             20000) ||
            !r.aheadQuick.folder)
            return false;
        w.quickFolder = r.aheadQuick.folder->Path();
        w.fullFolder = r.aheadFull.folder->Path();
        w.quick = f.Platform().RayTrace().AheadProcessId(w.quickFolder);
        w.full = f.Platform().RayTrace().AheadProcessId(w.fullFolder);
        return w.quick > 0 && w.full > 0 && std::filesystem::is_directory(w.quickFolder) &&
               std::filesystem::is_directory(w.fullFolder);
    };
    auto allGone = [](const Waiting& w) {
        return Gone(w.quick) && Gone(w.full) && !std::filesystem::exists(w.quickFolder) &&
               !std::filesystem::exists(w.fullFolder);
    };
    Waiting w;
    automatic->setChecked(true);
    ASSERT_TRUE(waiting(form, w));
    form.RunCommand("RenderCancelCMD");
    EXPECT_TRUE(allGone(w));
    EXPECT_EQ(app.render.aheadQuick.folder, nullptr);

    form.RunCommand("ZXCMD");
    ASSERT_TRUE(waiting(form, w));
    automatic->setChecked(false);
    EXPECT_TRUE(allGone(w));
    EXPECT_EQ(app.render.aheadFull.folder, nullptr);
    // With the switch off nothing is started ahead.
    form.RunCommand("RenderPreviewCMD");
    ASSERT_TRUE(Settled(1));
    EXPECT_EQ(app.render.aheadQuick.folder, nullptr);
    EXPECT_EQ(app.render.aheadFull.folder, nullptr);

    {
        Form1 other;
        other.Platform().ShowDialog(RenderPreviewDialogName, false);
        other.State().render.width = other.State().render.height = Side;
        AppendRecord(other.State(), "SPH .6 0 0 0 0 0 0 1 1 1");
        other.findChild<QCheckBox*>("RenderAutomatic")->setChecked(true);
        ASSERT_TRUE(waiting(other, w));
    }
    EXPECT_TRUE(allGone(w));
    EXPECT_TRUE(answers.messages.empty());
}

}  // namespace
}  // namespace vexlor::ui
