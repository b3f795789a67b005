// Dragging on Picture1 with real pointer and key events, and the highlight the window paints
// over the picture.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "state/app.h"
#include "ui/form1.h"
#include "ui/highlight_overlay.h"
#include "ui/picture_widget.h"
#include "undo/undo_commands.h"
#include "undo/undo_history.h"

namespace vexlor::ui {
namespace {

class DragWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.findChild<QAction*>("YXCMD")->trigger();
        AppendRecord(form.State(), "SPH .25 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        form.State().objects.CurrentObject = 0;
        form.SyncFromState();
        QApplication::processEvents();
    }
    // A pointer event on Picture1 at a share of its width and height.
    void Send(QEvent::Type type, double fx, double fy, Qt::MouseButtons held,
              Qt::KeyboardModifiers keys = Qt::NoModifier) {
        PictureWidget* p = form.Picture();
        const QPointF at(p->width() * fx, p->height() * fy);
        QMouseEvent e(type, at, p->mapToGlobal(at), Qt::LeftButton, held, keys);
        QApplication::sendEvent(p, &e);
    }
    std::string Record() { return form.State().objects.Record(1); }

    Form1 form;
};

TEST_F(DragWindow, APressDraggedWithTheButtonHeldMovesTheObjectAsOneStep) {
    Send(QEvent::MouseButtonPress, 0.51, 0.49, Qt::LeftButton);
    EXPECT_EQ(form.State().objects.CurrentObject, 1);
    for (double f = 0.52; f <= 0.75; f += 0.01) Send(QEvent::MouseMove, f, 1 - f, Qt::LeftButton);
    Send(QEvent::MouseMove, 0.76, 0.24, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, 0.76, 0.24, Qt::NoButton);
    // A quarter of the picture is half the window, -1..1, in each direction.
    EXPECT_EQ(Record(), "SPH .25 0.0 0.0 0.0 .5 .5 0.0 1 1 1");
    EXPECT_EQ(UndoCaption(form.State()), "Undo Drag Move");
    Send(QEvent::MouseMove, 0.9, 0.9, Qt::NoButton);
    EXPECT_EQ(Record(), "SPH .25 0.0 0.0 0.0 .5 .5 0.0 1 1 1") << "the release ended it";
}

TEST_F(DragWindow, EscDuringADragPutsTheObjectBackWhereverTheFocusIs) {
    Send(QEvent::MouseButtonPress, 0.51, 0.49, Qt::LeftButton, Qt::ControlModifier);
    Send(QEvent::MouseMove, 0.6, 0.49, Qt::LeftButton);
    Send(QEvent::MouseMove, 0.7, 0.49, Qt::LeftButton);
    ASSERT_NE(Record(), "SPH .25 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    QTest::keyClick(form.findChild<QWidget*>("ObjectText"), Qt::Key_Escape);
    EXPECT_EQ(Record(), "SPH .25 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    Send(QEvent::MouseMove, 0.8, 0.49, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, 0.8, 0.49, Qt::NoButton);
    EXPECT_EQ(Record(), "SPH .25 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(History(form.State()).UndoDepth(), 0);
}

// During a drag the keys run nothing: Ctrl+Z does not undo the drag before under this one's
// feet; the drag goes on and ends as one more step.
TEST_F(DragWindow, KeysRunNoCommandDuringADrag) {
    Send(QEvent::MouseButtonPress, 0.51, 0.49, Qt::LeftButton);
    Send(QEvent::MouseMove, 0.76, 0.49, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, 0.76, 0.49, Qt::NoButton);
    ASSERT_EQ(Record(), "SPH .25 0.0 0.0 0.0 .5 0.0 0.0 1 1 1");
    Send(QEvent::MouseButtonPress, 0.76, 0.49, Qt::LeftButton);
    Send(QEvent::MouseMove, 0.76, 0.4, Qt::LeftButton);
    QTest::keyClick(form.findChild<QWidget*>("ObjectText"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(History(form.State()).UndoDepth(), 1);
    Send(QEvent::MouseMove, 0.76, 0.24, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, 0.76, 0.24, Qt::NoButton);
    EXPECT_EQ(Record(), "SPH .25 0.0 0.0 0.0 .5 .5 0.0 1 1 1");
    EXPECT_EQ(History(form.State()).UndoDepth(), 2);
    QTest::keyClick(form.findChild<QWidget*>("ObjectText"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Record(), "SPH .25 0.0 0.0 0.0 .5 0.0 0.0 1 1 1") << "after the drag Ctrl+Z undoes";
}

// The highlight is in the widget's painting only: Image() (what the program drew) has none of
// its colour, the painted widget has it only beside the drawn object, and switched off the
// widget shows exactly the image.
TEST_F(DragWindow, TheCurrentObjectIsHighlightedOverThePictureNotInIt) {
    // With the persistent image a paint shows the picture as it is instead of drawing the scene
    // again, and the picture is compared once the worker has rasterised all of it.
    form.Picture()->SetAutoRedraw(true);
    Send(QEvent::MouseButtonPress, 0.51, 0.49, Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, 0.51, 0.49, Qt::NoButton);
    const QImage image = form.Picture()->Image().convertToFormat(QImage::Format_RGB32);
    QApplication::processEvents();
    const QImage shown = form.Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), shown.size());
    const QRgb highlight = HighlightOverlay::Color().rgb();
    auto nearDrawing = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p(x + dx, y + dy);
                if (image.rect().contains(p) && image.pixel(p) != qRgb(255, 255, 255)) return true;
            }
        return false;
    };
    int highlighted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            EXPECT_NE(image.pixel(x, y), highlight);
            if (shown.pixel(x, y) == image.pixel(x, y)) continue;
            EXPECT_EQ(shown.pixel(x, y), highlight) << x << "," << y;
            EXPECT_TRUE(nearDrawing(x, y)) << x << "," << y;
            ++highlighted;
        }
    EXPECT_GT(highlighted, 100);

    auto* item = form.findChild<QAction*>("HighlightCMD");
    ASSERT_TRUE(item && item->isChecked()) << "on from the start";
    item->trigger();
    QApplication::processEvents();
    const QImage plain = form.Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(plain, form.Picture()->Image().convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace vexlor::ui
