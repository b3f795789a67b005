// File > Import > POV-Ray Scene... in the real window: the file dialog, the report, the objects
// appended as one undo step.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "support/test_app.h"
#include "ui/form1.h"

namespace vexlor::ui {
namespace {

using testing::TempDir;
using testing::WriteFile;

TEST(ImportMenu, AppendsTheSceneAsOneStepAndShowsTheReport) {
    TempDir dir;
    // The scene holds one case of each outcome: a union that becomes a group, a mesh that needs a
    // data file of its own, and on its third line a lathe that can only be reported.
    WriteFile(dir.Path("scene.pov"),
              "union { sphere { 0, 1 } box { -1, 1 translate x } }\n"
              "mesh { triangle { <0, 0, 0>, <1, 0, 0>, <0, 1, 0> } }\n"
              "lathe { linear_spline 2, <0, 0>, <1, 1> }\n");
    // A second file of another type shows that the dialog lists only scenes.
    WriteFile(dir.Path("notes.txt"), "");
    Form1 form;
    App& app = form.State();
    app.files.Dialog.Directory = dir.Dir().string();
    app.files.CurrentFile = "mine.cad";
    form.findChild<QAction*>("SphereCMD");  // the window is built
    auto* menu = form.findChild<QMenu*>("ImportCMD");
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title().toStdString(), "Import");
    QAction* item = form.findChild<QAction*>("ImportPOVCMD");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->text().toStdString(), "POV-Ray Scene...");

    QStringList listed;
    std::string title, report;
    // item->trigger() does not return while a modal window is open, so the answers are queued
    // beforehand and run inside the dialog's own event loop. The locals they fill are complete
    // once trigger() returns.
    QTimer::singleShot(0, &form, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        title = dialog->windowTitle().toStdString();
        auto* file1 = dialog->findChild<QListWidget*>("File1");
        for (int i = 0; i < file1->count(); ++i) listed << file1->item(i)->text();
        // The row has to be chosen before OKCMD is pressed, as that press takes the current choice
        // and closes the dialog.
        file1->setCurrentRow(0);
        // The report comes up once the dialog has closed.
        QTimer::singleShot(0, &form, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            report = box->windowTitle().toStdString() + "\n" + box->text().toStdString();
            // Without this click the report's loop would go on and trigger() would never return.
            box->button(QMessageBox::Ok)->click();
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>("OKCMD"), Qt::LeftButton);
    });
    item->trigger();

    EXPECT_EQ(title, "Import POV-Ray Scene");
    EXPECT_EQ(listed, QStringList{"scene.pov"});
    EXPECT_TRUE(testing::SameText("Import POV-Ray Scene\n"
                                  "Imported from scene.pov: 3 objects, 1 group, 0 lights.\n"
                                  "scene.pov:3: lathe left out: VEXLOR has no such kind\n",
                                  report));
    // Five records come from three objects and one group: the sphere, the box and the mesh, plus
    // two that open and close the group. The sphere is therefore record 2 and the mesh record 5.
    ASSERT_EQ(app.objects.ObjectCount, 5);
    EXPECT_EQ(app.objects.Record(2), "SPH 1 0 0 0 0 0 0 1 1 1");
    // The triangles go to a file beside the scene, named after it with _1 added, and the record
    // refers to that file by its path.
    EXPECT_EQ(app.objects.Record(5), "RAW " + dir.Path("scene") + "_1.raw 0 0 0 0 0 0 1 1 1");
    EXPECT_TRUE(std::filesystem::exists(dir.Path("scene_1.raw")));
    EXPECT_EQ(app.files.CurrentFile, "mine.cad") << "the scene's own file stays the current one";

    QAction* undo = form.findChild<QAction*>("UndoCMD");
    EXPECT_EQ(undo->text().toStdString(), "Undo Import POV-Ray Scene");
    undo->trigger();
    EXPECT_EQ(app.objects.ObjectCount, 0) << "one step takes the whole import back";
    // Undo is greyed again, so the import left exactly one step in the history.
    EXPECT_FALSE(undo->isEnabled());
}

}  // namespace
}  // namespace vexlor::ui
