// The catalogue dialog says under its list which file it lists when there is none of the user's
// own, instead of a box before it opens.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "support/test_app.h"
#include "support/working_directory.h"
#include "ui/form1.h"

namespace vexlor::ui {
namespace {

// Opens the texture dialog twice on one Form1, first without and then with a textures.pv in the
// working directory, so the choice of file and the notice must be worked out anew at each opening.
TEST(CatalogNotice, TheLineUnderTheListNamesTheFileAndNoBoxPopsUp) {
    testing::TempDir work, bundled;
    // Declared after the directories, so the working directory is restored before they are
    // removed.
    testing::ScopedWorkingDirectory cwd(work.Dir());
    std::filesystem::create_directories(bundled.Path("catalogs"));
    testing::WriteFile(bundled.Path("catalogs/textures.pv"), "Gold_Metal\r\n");
    Form1 form;
    form.State().exports.BundledCatalogs = bundled.Path("catalogs");
    AppendRecord(form.State(), "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    for (const bool own : {false, true}) {
        if (own) testing::WriteFile("textures.pv", "Mine\r\n");
        std::string shown, modal;
        bool visible = false;
        // The trigger below returns once the modal dialog has closed, so the look inside is queued
        // first and runs in the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            QWidget* active = QApplication::activeModalWidget();
            ASSERT_TRUE(active);
            modal = active->objectName().toStdString();
            auto* notice = active->findChild<QLabel*>("TextureDialogNotice");
            ASSERT_TRUE(notice);
            shown = notice->text().toStdString();
            // Read before the click on Cancel: a label in a closed window reports itself as not
            // visible.
            visible = notice->isVisible();
            active->findChild<QPushButton*>("TextureCancelCMD")->click();
        });
        form.findChild<QAction*>("TextureCMD")->trigger();
        EXPECT_EQ(modal, "TextureDialog") << "the dialog is the first window to open";
        EXPECT_EQ(visible, !own);
        EXPECT_EQ(shown, own ? ""
                             : "There is no textures.pv in the working directory, so the list "
                               "holds the texture names of POV-Ray 3.7's textures.inc, read from " +
                                   bundled.Path("catalogs/textures.pv") +
                                   ". A textures.pv of your own in the working directory takes "
                                   "its place.");
    }
}

}  // namespace
}  // namespace vexlor::ui
