// The Edit menu's Undo and Redo items in the real window: captions naming the step, greyed
// when there is nothing to do, the three shortcuts, and the modified flag beneath them.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/form1.h"

namespace vexlor::ui {
namespace {

// Finds the three actions once and reads them afresh on each Read, so one object can follow the
// captions through a whole test. The actions belong to the form, which must outlive it. A name
// that is not found leaves a null pointer, so the first test checks all three before calling Read.
struct Items {
    explicit Items(Form1& form)
        : undo(form.findChild<QAction*>("UndoCMD")),
          redo(form.findChild<QAction*>("RedoCMD")),
          modified(form.findChild<QAction*>("ModifiedStatus")) {}
    QAction* undo;
    QAction* redo;
    QAction* modified;
    // Caption and whether it can be chosen, of Undo, Redo and the flag.
    std::string Read() const {
        auto item = [](QAction* a) {
            return a->text().toStdString() + (a->isEnabled() ? "" : " (greyed)");
        };
        return item(undo) + " | " + item(redo) + " | " + item(modified);
    }
};

TEST(UndoMenu, CaptionsNameTheStepAndEmptySidesAreGreyed) {
    Form1 form;
    Items items(form);
    ASSERT_TRUE(items.undo && items.redo && items.modified);
    EXPECT_EQ(items.Read(), "Undo (greyed) | Redo (greyed) | No unsaved changes (greyed)");

    auto* status = form.findChild<QLabel*>("StatusModified");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), "");
    form.findChild<QAction*>("PlaneXCMD")->trigger();
    EXPECT_EQ(items.Read(), "Undo Plane X | Redo (greyed) | Unsaved changes (greyed)");
    EXPECT_EQ(status->text(), "Unsaved changes") << "the status bar shows the flag too";
    // Delete asks for confirmation and blocks in the message box, so the answer has to be queued
    // before the command is triggered.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        box->button(QMessageBox::Yes)->click();
    });
    form.findChild<QAction*>("DelCMD")->trigger();
    EXPECT_EQ(form.State().objects.ObjectCount, 0);
    EXPECT_EQ(items.Read(), "Undo Delete | Redo (greyed) | Unsaved changes (greyed)");

    items.undo->trigger();
    EXPECT_EQ(form.State().objects.ObjectCount, 1);
    EXPECT_EQ(items.Read(), "Undo Plane X | Redo Delete | Unsaved changes (greyed)");
    // With both steps undone the scene is as it was at the start, and the modified flag clears
    // again.
    items.undo->trigger();
    EXPECT_EQ(items.Read(), "Undo (greyed) | Redo Plane X | No unsaved changes (greyed)");
    // The two redos replay Plane X and then Delete. No answer is queued this time, so redoing
    // Delete must not ask again.
    items.redo->trigger();
    items.redo->trigger();
    EXPECT_EQ(items.Read(), "Undo Delete | Redo (greyed) | Unsaved changes (greyed)");
}

TEST(UndoMenu, CtrlZUndoesAndCtrlShiftZAndCtrlYRedo) {
    Form1 form;
    Items items(form);
    EXPECT_EQ(items.undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // The lists are compared in order, so Ctrl+Shift+Z has to stay the first of the two, the one
    // that shortcut() returns.
    EXPECT_EQ(items.redo->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                   QKeySequence(Qt::CTRL | Qt::Key_Y)}));

    // Qt delivers window shortcuts only in the active window, so being shown is not enough for the
    // key presses below.
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.findChild<QAction*>("PlaneYCMD")->trigger();
    const App& app = form.State();
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.objects.ObjectCount, 0);
    QTest::keyClick(&form, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(app.objects.ObjectCount, 1);
    // The count is 1 here; Ctrl+Z takes it to 0 and Ctrl+Shift+Z brings it back to 1, this time
    // through the other redo shortcut.
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(app.objects.ObjectCount, 1);
    EXPECT_EQ(app.objects.Record(1), "PLN Y 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");

    // Focus in a text box with nothing typed there: the keys still reach the scene.
    auto* box = form.findChild<QLineEdit*>("ZoomFactor");
    box->setFocus();
    // A line edit has an undo of its own on this key, so the test makes sure that an empty history
    // there does not swallow it.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app.objects.ObjectCount, 0);
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(app.objects.ObjectCount, 1);
    // Typing of its own is undone in the box first.
    QTest::keyClick(box, Qt::Key_End);
    // The text goes from "2.0" to "2.05", and Ctrl+Z takes back only the typed 5. The object count
    // stays 1, so the scene was not undone as well.
    QTest::keyClicks(box, "5");
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "2.0");
    EXPECT_EQ(app.objects.ObjectCount, 1);
}

}  // namespace
}  // namespace vexlor::ui
