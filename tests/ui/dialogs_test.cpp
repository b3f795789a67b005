// The session, transform and ray-tracer dialogs driven through the real main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "support/test_app.h"
#include "ui/form1.h"

namespace vexlor::ui {
namespace {

template <typename T>
T* Find(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = w->findChild<T*>(name)) return found;
    return nullptr;
}

// The Session dialog is modeless, so the menu trigger returns while the dialog is still open and
// the test can go on in a straight line, without the timers that the modal dialogs below need.
TEST(SessionDialogWindow, IsModelessAndOKSelectsTheClickedLine) {
    Form1 form;
    AppendRecord(form.State(), "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    AppendRecord(form.State(), "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    form.findChild<QAction*>("SessionCMD")->trigger();
    auto* dialog = form.Platform().Dialog("SessionDialog");
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), "Session/Select - Click on list to select an object");
    auto* list = dialog->findChild<QListWidget*>("SessionList");
    // The list holds 100 rows however many objects exist. Rows beyond the two appended records are
    // present but blank, which is what the check of row 2 shows.
    ASSERT_EQ(list->count(), 100);
    EXPECT_EQ(list->item(0)->text(), "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    EXPECT_EQ(list->item(2)->text(), "");
    // Rows count from 0 and objects from 1, so choosing row 0 and pressing OK has to make object 1
    // current.
    list->setCurrentRow(0);
    QTest::mouseClick(dialog->findChild<QPushButton*>("SessionOKCMD"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form.State().objects.CurrentObject, 1);
    EXPECT_EQ(form.findChild<QLineEdit*>("ObjectText")->text(), "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
}

TEST(XformDialogWindow, ShowsTheFieldsAndOKStoresTheTrimmedTexts) {
    Form1 form;
    AppendRecord(form.State(), "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    QString rotateZ, refusal;
    // This must be queued before the menu item is triggered. The trigger blocks in the dialog's
    // own event loop until the dialog closes, and the zero timer fires inside that loop. The
    // captured locals are read only after the trigger has returned.
    QTimer::singleShot(0, [&] {
        auto* dialog = form.Platform().Dialog("XformDialog");
        ASSERT_TRUE(dialog && dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), "XFORM");
        auto* box = dialog->findChild<QLineEdit*>("XformRotateZ");
        rotateZ = box->text();
        // The blank between the digits makes this text unacceptable, while the blanks around " 45
        // " further down are merely trimmed.
        box->setText(" 4 5 ");
        // The refusal is a modal message box of its own.
        QTimer::singleShot(0, [&] {
            // This runs nested inside the OK click below, because the message box starts another
            // modal loop. Accepting the box lets the click return. The text is only recorded and
            // later checked for being non-empty, so its wording can change freely.
            auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(message);
            refusal = message->text();
            message->accept();
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>("XformOKCMD"), Qt::LeftButton);
        // A refused value must leave the dialog open, so the same box can be corrected and OK
        // pressed a second time.
        EXPECT_TRUE(dialog->isVisible());
        box->setText(" 45 ");
        dialog->findChild<QLineEdit*>("XformTranslateX")->setText("2");
        QTest::mouseClick(dialog->findChild<QPushButton*>("XformOKCMD"), Qt::LeftButton);
    });
    form.findChild<QAction*>("XformCMD")->trigger();
    EXPECT_EQ(rotateZ, "0.0");
    EXPECT_FALSE(refusal.isEmpty());
    // Only the two edited fields change: the fifth word becomes 45, without its blanks, and the
    // sixth becomes 2. The others keep their exact spelling, such as "0.0", because the record
    // stores texts and not numbers.
    EXPECT_EQ(form.State().objects.Record(1), "SPH 1 0.0 0.0 45 2 0.0 0.0 1 1 1");
    EXPECT_EQ(form.findChild<QLineEdit*>("ObjectText")->text(), "SPH 1 0.0 0.0 45 2 0.0 0.0 1 1 1");
}

TEST(RayTracerDialogWindow, StartUpAsksOnceAndKeepsTheChoice) {
    Form1 form;
    QString title, note;
    QTimer::singleShot(0, [&] {
        auto* dialog = form.Platform().Dialog("RayTracerDialog");
        ASSERT_TRUE(dialog && dialog->isVisible());
        title = dialog->windowTitle();
        // Reading the text through the property system works for whichever widget class Label1
        // has, as long as it offers a "text" property.
        note = dialog->findChild<QWidget*>("Label1")->property("text").toString();
        EXPECT_TRUE(dialog->findChild<QRadioButton*>("POVRayTracer")->isChecked());
        dialog->findChild<QRadioButton*>("PolyRayTracer")->click();
        QTest::mouseClick(dialog->findChild<QPushButton*>("SelRayTracerOKCMD"), Qt::LeftButton);
    });
    form.StartUp();
    EXPECT_EQ(title, "VEXLOR: Select Raytracer");
    EXPECT_EQ(note, "* To change to a different Raytracer, re-run VEXLOR");
    EXPECT_EQ(form.State().exports.RayTracerChoice, RayTracer::Polyray);
    form.StartUp();  // no second dialog: this would block otherwise
}

TEST(PrintWindow, WithoutAPrinterWritesAPdfAndSaysWhere) {
    // The PDF is expected only where no default printer is set, so the test is skipped on machines
    // that have one.
    if (!QPrinterInfo::defaultPrinterName().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    testing::TempDir dir;
    const auto previous = std::filesystem::current_path();
    // The PDF is written under a fixed name into the current directory, so the test moves into its
    // temporary directory before printing.
    std::filesystem::current_path(dir.Dir());
    Form1 form;
    QString message;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        message = box->text();
        box->accept();
    });
    form.findChild<QAction*>("PrintCMD")->trigger();
    // The old directory comes back as soon as the command returns, before the checks, which use
    // the full path and no longer depend on it.
    std::filesystem::current_path(previous);
    const std::string pdf = dir.Path("VEXLOR-print.pdf");
    EXPECT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 500u);
    EXPECT_TRUE(testing::ReadFile(pdf).starts_with("%PDF-"));
    EXPECT_TRUE(message.contains(QString::fromStdString(pdf)));
}

}  // namespace
}  // namespace vexlor::ui
