/*
 * Drives the Qt open-file dialog through OpenFileDialog, with real widgets and files in a
 * temporary directory. Each test points the app's Dialog.Directory at that directory, queues a
 * step with WhenShown and then calls OpenFileDialog, which does not return until the dialog
 * closes. The step runs inside that call, so it has to be queued first and has to end by
 * confirming or cancelling. Results are then read from the returned path and from the app's files
 * state, which carries over to the next use of the dialog.
 */
#include "ui/open_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "files/geometry_files.h"
#include "files/open_file_dialog.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "ui/qt_platform.h"

namespace vexlor::ui {
namespace {

using vexlor::testing::TempDir;
using vexlor::testing::WriteFile;

// A program state on the real Qt platform with the real dialog.
struct QtApp {
    // The order of the members matters: the app is built from the platform and the surface, and
    // the dialog from the app. Destruction runs the other way, so nothing is left using a member
    // that is already gone.
    QtPlatform platform;
    vexlor::testing::RecordingSurface surface;
    App app{platform, surface};
    OpenDialog dialog{app};
    QtApp() { platform.RegisterDialog(OpenDialogName, &dialog); }
};

QStringList Items(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// Runs `step` once the modal dialog is up.
void WhenShown(QDialog& dialog, std::function<void()> step) {
    // The zero timer fires on the next turn of an event loop, which here is the dialog's own modal
    // loop.
    QTimer::singleShot(0, &dialog, [&dialog, step] {
        ASSERT_TRUE(dialog.isVisible());
        step();
    });
}

TEST(OpenDialogWindow, ListsMatchingFilesAndConfirmsTheSelection) {
    TempDir dir;
    // b.cad is written before a.cad so that the sorted list is not just the order of creation, and
    // a.tex must be dropped by the *.cad pattern.
    WriteFile(dir.Path("b.cad"), "");
    WriteFile(dir.Path("a.cad"), "");
    WriteFile(dir.Path("a.tex"), "");
    std::filesystem::create_directories(dir.Path("sub"));
    QtApp q;
    q.app.files.Dialog.Directory = dir.Dir().string();
    QStringList listed;
    WhenShown(q.dialog, [&] {
        EXPECT_EQ(q.dialog.windowTitle(), "Load Geometry File");
        auto* file1 = q.dialog.findChild<QListWidget*>("File1");
        auto* dir1 = q.dialog.findChild<QListWidget*>("Dir1");
        auto* drive1 = q.dialog.findChild<QComboBox*>("Drive1");
        ASSERT_TRUE(file1 && dir1 && drive1);
        listed = Items(file1);
        EXPECT_TRUE(Items(dir1).last().trimmed() == "sub");
        EXPECT_GT(drive1->count(), 0);
        // Row 1 is b.cad, so returning the first entry by default would fail the test.
        file1->setCurrentRow(1);
        QTest::mouseClick(q.dialog.findChild<QPushButton*>("OKCMD"), Qt::LeftButton);
    });
    const std::string chosen = OpenFileDialog(q.app, "Load Geometry File", "*.cad");
    EXPECT_EQ(listed, (QStringList{"a.cad", "b.cad"}));
    EXPECT_EQ(chosen, dir.Path("b.cad"));
    EXPECT_EQ(q.app.files.CurrentFile, dir.Path("b.cad"));
    EXPECT_FALSE(q.dialog.isVisible());
}

TEST(OpenDialogWindow, DoubleClickConfirmsAndTheDirectoryPersists) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path("inner"));
    WriteFile(dir.Path("inner/x.bez"), "");
    QtApp q;
    q.app.files.Dialog.Directory = dir.Dir().string();
    WhenShown(q.dialog, [&] {
        auto* dir1 = q.dialog.findChild<QListWidget*>("Dir1");
        auto* last = dir1->item(dir1->count() - 1);
        ASSERT_EQ(last->text().trimmed(), "inner");
        // The file list has to be refilled before emit returns, because the next lines read it
        // without running an event loop.
        emit dir1->itemActivated(last);
        auto* file1 = q.dialog.findChild<QListWidget*>("File1");
        ASSERT_EQ(Items(file1), QStringList{"x.bez"});
        file1->setCurrentRow(0);
        emit file1->itemDoubleClicked(file1->item(0));
    });
    EXPECT_EQ(OpenFileDialog(q.app, "Select", "*.bez"), dir.Path("inner/x.bez"));
    EXPECT_EQ(q.app.files.Dialog.Directory, dir.Path("inner"));

    // The next use starts in the directory chosen last.
    WhenShown(q.dialog, [&] {
        EXPECT_EQ(Items(q.dialog.findChild<QListWidget*>("File1")), QStringList{"x.bez"});
        QTest::mouseClick(q.dialog.findChild<QPushButton*>("CancelCMD"), Qt::LeftButton);
    });
    EXPECT_EQ(OpenFileDialog(q.app, "Select"), "");
    // Cancel returns an empty string but leaves the file chosen earlier as the current one.
    EXPECT_EQ(q.app.files.CurrentFile, dir.Path("inner/x.bez"));
}

TEST(OpenDialogWindow, OKWithoutASelectionShowsTheMessageAndStaysOpen) {
    TempDir dir;
    QtApp q;
    q.app.files.Dialog.Directory = dir.Dir().string();
    QString message;
    bool stillOpen = false;
    WhenShown(q.dialog, [&] {
        // The message box is modal too: read and close it from inside its own loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            message = box->text();
            box->accept();
        });
        // This click returns only after the message box has closed, so the next line sees whether
        // the dialog outlived the message.
        QTest::mouseClick(q.dialog.findChild<QPushButton*>("OKCMD"), Qt::LeftButton);
        stillOpen = q.dialog.isVisible();
        QTest::mouseClick(q.dialog.findChild<QPushButton*>("CancelCMD"), Qt::LeftButton);
    });
    EXPECT_EQ(OpenFileDialog(q.app, "Load Geometry File"), "");
    EXPECT_EQ(message, "Select a file first");
    EXPECT_TRUE(stillOpen);
}

}  // namespace
}  // namespace vexlor::ui
