// The keyboard of a desktop program: shortcuts on the menu items, Alt+letter on the menu bar,
// and questions that Enter answers with No.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/test_app.h"
#include "support/working_directory.h"
#include "ui/access_letters.h"
#include "ui/form1.h"
#include "ui/menu_keys.h"

namespace vexlor::ui {
namespace {

// Notes every modal window that opens ("name: title") and closes it the cancelling way.
class ModalCloser {
  public:
    // Polls every 10 ms, because a modal window blocks the code that opened it while its event
    // loop still delivers timer ticks. Create the closer before sending the key or trigger that
    // opens the window.
    ModalCloser() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { CloseActive(); });
        timer_.start();
    }
    std::string seen;  // "name: title; " per window

  private:
    void CloseActive() {
        QWidget* modal = QApplication::activeModalWidget();
        // A window can still be the active one at the next tick; last_ keeps it from being noted
        // and closed twice. As a QPointer it turns null when the window is deleted, so a later
        // window at the same address still counts as new.
        if (!modal || modal == last_) return;
        last_ = modal;
        seen += (modal->objectName() + ": " + modal->windowTitle() + "; ").toStdString();
        // A prompt leaves room for its whole title beside the window's buttons.
        if (qobject_cast<QInputDialog*>(modal) &&
            modal->width() < modal->fontMetrics().horizontalAdvance(modal->windowTitle()) + 100)
            seen += "(its title is cut off) ";
        // A message box is a QDialog too, so it is handled before the general case. button() gives
        // null for a button the box lacks: No is tried first, then Cancel, and Ok is left for a
        // box that merely informs.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            QAbstractButton* no = box->button(QMessageBox::No);
            if (!no) no = box->button(QMessageBox::Cancel);
            (no ? no : box->button(QMessageBox::Ok))->click();
        } else if (auto* cancel = modal->findChild<QPushButton*>("CancelCMD")) {
            cancel->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // Dialogs without a CancelCMD button are rejected, as Esc would do.
            dialog->reject();
        }
    }
    // As a member the timer ends with the closer, so no tick can call into a destroyed object.
    QTimer timer_;
    QPointer<QWidget> last_;
};

// Shows a real Form1 in an empty working directory. Key events reach shortcuts through the active
// window, so SetUp waits for activation, and a failure there keeps the test body from running.
class DesktopKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    // The order of these members matters: cwd needs dir, and form must start in the new directory.
    // Destruction runs backwards, so the form goes first and the old working directory is back
    // before dir is removed.
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd{dir.Dir()};
    Form1 form;
};

TEST_F(DesktopKeys, EachShortcutRunsItsCommand) {
    // modals is the whole text the closer must collect, so a second window, or a prompt with its
    // title cut off, fails the row as well.
    const struct {
        QKeyCombination keys;
        const char* item;
        const char* modals;
    } cases[] = {
        {Qt::CTRL | Qt::Key_O, "OpenCMD", "OpenDialog: Load Geometry File; "},
        {Qt::CTRL | Qt::Key_S, "SaveCMD", "OpenDialog: Save A Geometry File; "},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_S, "SaveAsCMD", "InputBox: Save As...; "},
        {Qt::CTRL | Qt::Key_P, "PrintCMD", "MessageBox: Print; "},
        {Qt::CTRL | Qt::Key_Q, "ExitCMD", "MessageBox: EXIT; "},
        {QKeyCombination(Qt::Key_Delete), "DelCMD", "MessageBox: Delete Object; "},
        {Qt::CTRL | Qt::Key_E, "POV37CMD", "InputBox: Export to POV-Ray 3.7; "},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_E, "POVCMD", "InputBox: Export to POV; "},
    };
    AppendRecord(form.State(), "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    // The record was put straight into the state, past the window, which is brought up to date
    // here.
    form.SyncFromState();
    for (const auto& c : cases) {
        auto* action = form.findChild<QAction*>(c.item);
        ASSERT_TRUE(action) << c.item;
        // The menu shows the keys beside the unchanged caption.
        EXPECT_EQ(action->shortcut(), QKeySequence(c.keys)) << c.item;
        // Each closed window hands the keyboard back to the main window first; on a busy
        // machine that takes a few turns of the event loop after the window has gone.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return !QApplication::activeModalWidget() && QApplication::activeWindow() == &form &&
                   QApplication::focusWindow() == form.windowHandle();
        })) << c.item;
        // A new closer for each row starts with an empty seen. It must be ticking before the key
        // is sent, since seen is compared as soon as keyClick returns.
        ModalCloser closer;
        QTest::keyClick(&form, c.keys.key(), c.keys.keyboardModifiers());
        EXPECT_EQ(closer.seen, c.modals) << c.item;
        EXPECT_EQ(form.State().objects.ObjectCount, 1) << c.item << " was answered No";
    }
    // New resets at once, without a question.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // The closers of the loop are gone by now, so nothing would answer a question here.
    QTest::keyClick(&form, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(form.State().objects.ObjectCount, 0);
    EXPECT_EQ(form.findChild<QAction*>("NewCMD")->text().toStdString(), "New");
}

TEST_F(DesktopKeys, AltFOpensFileAndTypesNothingIntoATextBox) {
    auto* file = form.findChild<QMenu*>("FileCMD");
    ASSERT_TRUE(file);
    auto* zoom = form.findChild<QLineEdit*>("ZoomFactor");
    zoom->setFocus();
    // Sent to the text box and not to the form, since the focused box gets the key first and could
    // take the letter as typing.
    QTest::keyClick(zoom, Qt::Key_F, Qt::AltModifier);
    EXPECT_TRUE(file->isVisible());
    EXPECT_EQ(form.menuBar()->activeAction(), file->menuAction());
    EXPECT_EQ(file->title().toStdString(), "File") << "the caption keeps its text";
    EXPECT_EQ(file->activeAction(), form.findChild<QAction*>("NewCMD")) << "Enter runs New";
    file->hide();
    EXPECT_EQ(zoom->text().toStdString(), "2.0");
    // A letter no menu takes does not type either; plain typing still does.
    QTest::keyClick(zoom, Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(zoom->text().toStdString(), "2.0");
    // Nor in a prompt's box.
    QLineEdit prompt;
    // This box has no parent, so it shows that Alt+letter is kept out of text boxes beyond those
    // of the main window.
    prompt.show();
    QTest::keyClick(&prompt, Qt::Key_F, Qt::AltModifier);
    QTest::keyClicks(&prompt, "ok");
    EXPECT_EQ(prompt.text().toStdString(), "ok");
    zoom->selectAll();
    QTest::keyClicks(zoom, "3");
    EXPECT_EQ(zoom->text().toStdString(), "3");
    // Del in a text box edits the text and leaves the objects alone.
    AppendRecord(form.State(), "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    form.SyncFromState();
    // Del removes what is right of the cursor: from position 0 it takes the "3", while at the end
    // the text would stay as it was.
    zoom->setCursorPosition(0);
    QTest::keyClick(zoom, Qt::Key_Delete);
    EXPECT_EQ(zoom->text().toStdString(), "");
    EXPECT_EQ(form.State().objects.ObjectCount, 1);
}

TEST_F(DesktopKeys, EveryMenuBarItemHasItsOwnAccessLetterFromItsCaption) {
    QStringList named, letters;
    for (const MenuLetter& m : MenuBarLetters()) {
        named << m.name;
        // Upper case, so that x and X count as the same letter in the duplicate check.
        letters << QString(QChar(m.letter)).toUpper();
        auto* action = form.menuBar()->findChild<QAction*>(m.name);
        ASSERT_TRUE(action) << m.name;
        EXPECT_TRUE(action->text().contains(QChar(m.letter))) << m.name;
        // The captions carry no & marker; the letters come from the MenuBarLetters table, which
        // therefore has to follow any change of a caption.
        EXPECT_FALSE(action->text().contains('&')) << m.name;
    }
    QStringList onBar;
    for (QAction* action : form.menuBar()->actions()) onBar << action->objectName();
    // Compares order as well as content: the table must name each item of the bar, from left to
    // right.
    EXPECT_EQ(named, onBar);
    letters.removeDuplicates();
    EXPECT_EQ(letters.size(), named.size()) << "two items share a letter";
    // Alt+X runs Xform at once: with no current object it says one must be chosen first.
    ModalCloser closer;
    QTest::keyClick(&form, Qt::Key_X, Qt::AltModifier);
    // rfind with position 0 is a test for the prefix, so the title of the box is left open.
    EXPECT_EQ(closer.seen.rfind("MessageBox: ", 0), 0u) << closer.seen;
}

TEST_F(DesktopKeys, EnterAnswersTheDestructiveQuestionsWithNo) {
    const struct {
        const char* item;
        const char* title;
    } cases[] = {{"DelCMD", "Delete Object"}, {"DeleteALLCMD", "Delete ALL"}, {"ExitCMD", "EXIT"}};
    for (const auto& c : cases) {
        // Adds a record in each round, and No removes none, so before is 1, then 2, then 3.
        AppendRecord(form.State(), "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        form.SyncFromState();
        const int before = form.State().objects.ObjectCount;
        QString title;
        // Starts false, so the check below also fails if no box was there to set it.
        bool noIsDefault = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            title = box->windowTitle();
            noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
            // Return presses the default button, which closes the box and lets the trigger below
            // return.
            QTest::keyClick(box, Qt::Key_Return);
        });
        form.findChild<QAction*>(c.item)->trigger();
        EXPECT_EQ(title, c.title);
        EXPECT_TRUE(noIsDefault) << c.item;
        EXPECT_EQ(form.State().objects.ObjectCount, before) << c.item;
        EXPECT_TRUE(form.isVisible()) << c.item;
    }
}

TEST(AccessLetterPositions, EachLetterOnceFirstLettersAndWordStartsFirst) {
    const QStringList captions = {"New",   "Open",   "Merge", "Save",    "Save As...", "Delete All",
                                  "Print", "Export", "Exit",  "About..", "-----",      ""};
    // Captions are served in list order. "Save" takes S, so "Save As..." gets the A at 5, a word
    // start preferred to the a at 1. That leaves "About.." its b at 1, and "Exit" its x, as
    // "Export" has E. Dashes and empty captions get -1.
    EXPECT_EQ(AccessLetterPositions(captions),
              (std::vector<int>{0, 0, 0, 0, 5, 0, 0, 0, 1, 1, -1, -1}));
    // Case does not make a second letter.
    EXPECT_EQ(AccessLetterPositions({"Plane_X", "plane_Y", "PY"}), (std::vector<int>{0, 6, -1}));
}

TEST_F(DesktopKeys, ALetterInAnOpenMenuRunsItsItem) {
    for (QMenu* menu : form.findChildren<QMenu*>()) {
        // Collected per menu: two menus may use the same letter, two items of one menu may not.
        QString letters;
        for (QAction* action : menu->actions()) {
            const int at = AccessLetterAt(action);
            if (action->isSeparator() || action->text().startsWith('-')) {
                EXPECT_EQ(at, -1);
                continue;
            }
            ASSERT_GE(at, 0) << action->objectName().toStdString();
            const QChar letter = action->text().at(at).toUpper();
            EXPECT_FALSE(letters.contains(letter)) << action->objectName().toStdString();
            letters += letter;
        }
    }
    // Alt+F, then A: Save As.
    ModalCloser closer;
    // An open menu is a popup, not a modal window, so the closer leaves it open for the next key.
    QTest::keyClick(&form, Qt::Key_F, Qt::AltModifier);
    QTest::keyClick(form.findChild<QMenu*>("FileCMD"), Qt::Key_A);
    EXPECT_EQ(closer.seen, "InputBox: Save As...; ");
    // Alt+O, then W opens the Sweep submenu.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
    QTest::keyClick(form.findChild<QMenu*>("ObjectCMD"), Qt::Key_W);
    EXPECT_TRUE(form.findChild<QMenu*>("SweepCMD")->isVisible());
    // The submenu is hidden before its parent, so no popup is left holding the keyboard when the
    // test ends.
    form.findChild<QMenu*>("SweepCMD")->hide();
    form.findChild<QMenu*>("ObjectCMD")->hide();
}

}  // namespace
}  // namespace vexlor::ui
