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
    Halves Colours() {
        const QImage picture = Shown();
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

}  // namespace
}  // namespace vexlor::ui
