// Escape and the close box of a dialog do what its Cancel button does, and the session list
// takes a new snapshot each time Session or Select is chosen, even while it is open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

const std::string Sphere = "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1";
const std::string Box = "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";

// The two ways out of a dialog that bypass its Cancel button; the tests below run once for each.
enum class Closing { Escape, CloseBox };

void Close(QDialog* dialog, Closing how) {
    if (how == Closing::Escape)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->close();
}

// Closes the modal dialog `name` as soon as it is shown.
void CloseWhenShown(Form1& form, const char* name, Closing how) {
    // Call this before the trigger that opens the dialog: a modal showing blocks, and the timer
    // fires inside it. The form is held by reference and must outlive the timer.
    QTimer::singleShot(0, [&form, name, how] {
        QDialog* dialog = form.Platform().Dialog(name);
        ASSERT_TRUE(dialog && dialog->isVisible()) << name;
        Close(dialog, how);
    });
}

// Counts every pixel that is not opaque white, which stands for the empty background. Callers only
// ask whether anything was drawn, not what.
int InkedPixels(PictureWidget* picture) {
    const QImage& image = picture->Image();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) ++inked;
    return inked;
}

TEST(DialogClosing, TheTextureAndColourDialogsClearTheEntryAsCancelDoes) {
    // Two ways of closing times two dialogs, each with a new window, so no entry is carried over
    // from an earlier run.
    for (Closing how : {Closing::Escape, Closing::CloseBox})
        for (const char* command : {"TextureCMD", "ColorsCMD"}) {
            Form1 form;
            AppendRecord(form.State(), Sphere);
            // Entry 1 belongs to the record just appended. It starts filled so that the clearing
            // can be seen.
            form.State().objects.TextureEntries[1] = "Jade";
            form.RunCommand("VScroll1");
            // Wrapped in a string so that the texts are compared and not the two pointers.
            const char* dialog =
                std::string(command) == "TextureCMD" ? "TextureDialog" : "ColorDialog";
            CloseWhenShown(form, dialog, how);
            form.findChild<QAction*>(command)->trigger();
            EXPECT_FALSE(form.Platform().Dialog(dialog)->isVisible());
            EXPECT_EQ(form.State().objects.TextureEntry(1), "") << command;
            EXPECT_EQ(form.findChild<QLineEdit*>("TextureText")->text(), "") << command;
        }
}

TEST(DialogClosing, TheTransformDialogRedrawsAsCancelDoes) {
    for (Closing how : {Closing::Escape, Closing::CloseBox}) {
        Form1 form;
        AppendRecord(form.State(), Sphere);
        form.State().form["AutoRedrawIcon"] = "AutoRedraw OFF";
        QTimer::singleShot(0, [&form, how] {
            QDialog* dialog = form.Platform().Dialog("XformDialog");
            ASSERT_TRUE(dialog && dialog->isVisible());
            // Without the persistent image, Cancel draws the scene again.
            form.Picture()->Clear();
            Close(dialog, how);
        });
        form.findChild<QAction*>("XformCMD")->trigger();
        EXPECT_FALSE(form.Platform().Dialog("XformDialog")->isVisible());
        // The picture was cleared just before the dialog closed, so anything inked now was drawn
        // by the closing.
        EXPECT_GT(InkedPixels(form.Picture()), 0);
        // Closing without OK must leave the record as it was, not merely redraw it.
        EXPECT_EQ(form.State().objects.Record(1), Sphere);
    }
}

TEST(DialogClosing, TheSessionListRefreshesTheReadOutsAsCancelDoes) {
    for (Closing how : {Closing::Escape, Closing::CloseBox}) {
        Form1 form;
        AppendRecord(form.State(), Sphere);
        form.RunCommand("VScroll1");
        // No timer is needed here: the session list is modeless, so the trigger returns while it
        // is still open.
        form.findChild<QAction*>("SessionCMD")->trigger();
        QDialog* dialog = form.Platform().Dialog("SessionDialog");
        ASSERT_TRUE(dialog->isVisible());
        // Typed into the read-out, which the next refresh overwrites.
        auto* objectText = form.findChild<QLineEdit*>("ObjectText");
        // A marker that no record contains; it can only disappear if closing refreshes the
        // read-out.
        objectText->setText("typed");
        Close(dialog, how);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(objectText->text(), QString::fromStdString(Sphere));
    }
}

TEST(SessionList, IsFilledAgainWhenChosenWhileOpen) {
    Form1 form;
    AppendRecord(form.State(), Sphere);
    form.findChild<QAction*>("SessionCMD")->trigger();
    QDialog* dialog = form.Platform().Dialog("SessionDialog");
    auto* list = dialog->findChild<QListWidget*>("SessionList");
    // Rows count from 0, so this is the second row. It exists already but is empty, as the scene
    // holds a single record.
    ASSERT_EQ(list->item(1)->text(), "");
    // Leaves a highlight behind, so that the new snapshot has something to clear.
    list->setCurrentRow(0);

    // The scene changes while the list stays open; Select takes a new snapshot.
    AppendRecord(form.State(), Box);
    // The dialog is still open at this point, so the refill cannot depend on its being shown
    // again.
    form.findChild<QAction*>("SelectCMD")->trigger();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(list->item(1)->text(), QString::fromStdString(Box));
    EXPECT_EQ(list->currentRow(), -1) << "the old highlight was kept";
    list->setCurrentRow(1);
    QTest::mouseClick(dialog->findChild<QPushButton*>("SessionOKCMD"), Qt::LeftButton);
    // Rows count from 0 and objects from 1, so picking row 1 makes object 2 current.
    EXPECT_EQ(form.State().objects.CurrentObject, 2);
    EXPECT_EQ(form.findChild<QLineEdit*>("ObjectText")->text(), QString::fromStdString(Box));
}

}  // namespace
}  // namespace vexlor::ui
