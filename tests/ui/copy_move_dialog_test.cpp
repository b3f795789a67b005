/*
 * Checks the Copy/Move dialog against one table of its buttons: first the names and captions, then
 * the text that a click on each leaves in CopyMoveOp. The click tests go through QtPlatform's
 * modal showing, the way a command would ask for the dialog. The last test looks for the dialog
 * inside a new Form1.
 */
#include "ui/copy_move_dialog.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "state/app.h"
#include "support/recording_surface.h"
#include "ui/form1.h"
#include "ui/qt_platform.h"
#include "xform/copy_move.h"

namespace vexlor::ui {
namespace {

struct Button {
    const char* name;
    const char* caption;
    const char* op;
};

// Cancel is the row with an empty op: it clears CopyMoveOp rather than leaving the earlier value.
const Button Buttons[] = {
    {"Command1", "Move", "Move"},
    {"Command2", "Copy", "Copy"},
    {"Command3", "Cancel", ""},
    {"Command4", "Copy/Rotate", "CopyRotate"},
    {"Command5", "Copy/Trans", "CopyTranslate"},
    {"RBDel", "Delete", "Delete"},
};

TEST(CopyMoveDialog, HasItsCaptionTextAndSixButtons) {
    QtPlatform platform;
    testing::RecordingSurface surface;
    App app(platform, surface);
    CopyMoveDialog dialog(app);
    EXPECT_EQ(dialog.objectName(), "CopyMoveDialog");
    EXPECT_EQ(dialog.windowTitle(), "Copy/Move");
    auto* label = dialog.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), " Select operation to be performed");
    // With six distinct names looked up below, a count of six also rules out a button that the
    // table lacks.
    EXPECT_EQ(dialog.findChildren<QPushButton*>().size(), 6);
    for (const Button& b : Buttons) {
        auto* button = dialog.findChild<QPushButton*>(b.name);
        ASSERT_NE(button, nullptr) << b.name;
        EXPECT_EQ(button->text(), b.caption);
    }
}

TEST(CopyMoveDialog, EachButtonSetsTheOperationAndEndsTheModalShowing) {
    for (const Button& b : Buttons) {
        SCOPED_TRACE(b.name);
        QtPlatform platform;
        testing::RecordingSurface surface;
        App app(platform, surface);
        auto* dialog = new CopyMoveDialog(app);
        platform.RegisterDialog(CopyMoveDialogName, dialog);
        // A value no button writes, so that Cancel's empty text can be told from a click that set
        // nothing.
        app.copyMove.CopyMoveOp = "unchanged";
        // Queued before ShowDialog, which blocks until the dialog ends; the click arrives inside
        // that modal loop.
        QTimer::singleShot(0, dialog,
                           [dialog, &b] { dialog->findChild<QPushButton*>(b.name)->click(); });
        platform.ShowDialog(CopyMoveDialogName, true);
        EXPECT_EQ(app.copyMove.CopyMoveOp, b.op);
        EXPECT_FALSE(dialog->isVisible());
        // The dialog was built on app without a parent, so it is deleted here while app and
        // platform still exist.
        delete dialog;
    }
}

TEST(CopyMoveDialog, IsCreatedOnceWithTheMainWindow) {
    Form1 form;
    auto* dialog = form.findChild<CopyMoveDialog*>("CopyMoveDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
}  // namespace vexlor::ui
