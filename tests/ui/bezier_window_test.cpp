// The Bezier options, the edit switch, a press in edit mode and the Bezier transform dialog,
// driven through the real main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "bezier/templates.h"
#include "files/data_files.h"
#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/picture_widget.h"
#include "view/projection.h"

namespace vexlor::ui {
namespace {

// OK only hides the dialog, so the widget pointers fetched at the start stay usable after it is
// opened again, and the values checked then come from the same widgets.
TEST(BezierDialogWindow, IsModelessAndKeepsItsValuesWhileHidden) {
    Form1 form;
    form.findChild<QAction*>("BezierSetupCMD")->trigger();
    auto* dialog = form.Platform().Dialog("BezierDialog");
    ASSERT_TRUE(dialog && dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowTitle(), "Bezier Patch Options");
    auto* mesh = dialog->findChild<QCheckBox*>("MeshStatus");
    auto* grid = dialog->findChild<QCheckBox*>("ControlGridStatus");
    auto* lines = dialog->findChild<QScrollBar*>("MeshLines");
    auto* linesText = dialog->findChild<QLabel*>("MeshLinesText");
    ASSERT_TRUE(mesh && grid && lines && linesText);
    EXPECT_EQ(mesh->text(), "Draw Bezier Patch");
    EXPECT_EQ(grid->text(), "Draw Control Grid");
    EXPECT_EQ(dialog->findChild<QLabel*>("Label1")->text(), "Number of Divisions Per Patch:");
    EXPECT_FALSE(mesh->isChecked());
    EXPECT_TRUE(grid->isChecked());
    EXPECT_EQ(lines->minimum(), 3);
    EXPECT_EQ(lines->maximum(), 13);
    EXPECT_EQ(lines->value(), 4);
    // The read-out puts a space before the number, with one digit as with two, and the comparison
    // is exact.
    EXPECT_EQ(linesText->text(), " 4");

    // The highest value the scroll bar allows, and different from the starting 4, so a count that
    // was reset on reopening would show.
    lines->setValue(13);
    EXPECT_EQ(linesText->text(), " 13");
    mesh->click();
    grid->click();
    // The state already holds the new values here, before OK is pressed: each control writes
    // through at once.
    EXPECT_EQ(form.State().view.Bezier.MeshLines, 13);
    EXPECT_TRUE(form.State().view.Bezier.MeshStatus);
    EXPECT_FALSE(form.State().view.Bezier.ControlGridStatus);
    QTest::mouseClick(dialog->findChild<QPushButton*>("BezierOptionsOKCMD"), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());

    form.findChild<QAction*>("BezierSetupCMD")->trigger();
    EXPECT_EQ(lines->value(), 13);
    EXPECT_EQ(linesText->text(), " 13");
    EXPECT_TRUE(mesh->isChecked());
    EXPECT_FALSE(grid->isChecked());

    // New resets the switches while the dialog stays open; it shows the reset.
    form.findChild<QAction*>("NewCMD")->trigger();
    // The dialog was not closed before New ran, so these checks see the open widgets being updated
    // and not a refill on showing.
    EXPECT_FALSE(mesh->isChecked());
    EXPECT_TRUE(grid->isChecked());
    EXPECT_EQ(lines->value(), 13) << "New keeps the count";
}

TEST(BezierEditWindow, TheSwitchRefusesWithoutAPatchAndAPressPicksInRed) {
    testing::TempDir dir;
    Form1 form;
    auto* edit = form.findChild<QPushButton*>("BezierEditStatus");
    ASSERT_TRUE(edit);
    QString refusal;
    // Queued before the click because the refusal is a modal box: the click does not return until
    // the box is closed, and the timer fires inside the box's own event loop. The texts are copied
    // out there, as the box may be gone afterwards.
    QTimer::singleShot(0, [&] {
        auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(message);
        refusal = message->windowTitle() + " | " + message->text();
        message->accept();
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(refusal, "Bezier Patch Editor | Select An Object First");
    // A refused click leaves the switch, and so its caption, at OFF.
    EXPECT_EQ(edit->text(), "Bezier Edit OFF");

    const std::string file = dir.Path("flat.bez");
    testing::WriteFile(file, BezierTemplateText(BezierTemplate::Flat));
    // With this record added, the same click that was refused above is accepted.
    AppendRecord(form.State(), BezierRecord(file));
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(edit->text(), "Bezier Edit ON");

    // The corner (-1, 0, 1) where Picture1 shows it.
    PictureWidget* picture = form.Picture();
    const ScreenPoint corner = ProjectPoint(form.State().view, {-1, 0, 1});
    // The projected coordinates are scaled as parts of 10000 of the picture's width and height,
    // whatever its size in pixels. With sx 2500 and a width of 400 the press lands at x = 100; the
    // cast drops any fraction.
    const QPoint at(static_cast<int>(corner.sx * picture->width() / 10000),
                    static_cast<int>(corner.sy * picture->height() / 10000));
    // Reads the picture's image afresh on each call, so the same lambda serves before and after
    // the press. Only the exact colour (128, 0, 0) counts, so blended edge pixels are left out.
    const auto redPixels = [picture] {
        const QImage& image = picture->Image();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(128, 0, 0);
        return count;
    };
    const int before = redPixels();  // the x axis
    QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, at);
    // Exactly one control point may be picked; a neighbour picked along with it would make the
    // vector longer and fail the comparison.
    EXPECT_EQ(form.State().bezierEdit.BezSelection, (std::vector<int>{12}));
    // The axis has the marker's colour, so a count above zero proves nothing; only the growth
    // since before the press does, and it must exceed 10 pixels.
    EXPECT_GT(redPixels(), before + 10) << "the marker around the picked corner";
}

TEST(BezierXformDialogWindow, ShowsItsDefaultsAndOKRewritesThePoints) {
    testing::TempDir dir;
    Form1 form;
    const std::string file = dir.Path("flat.bez");
    testing::WriteFile(file, BezierTemplateText(BezierTemplate::Flat));
    AppendRecord(form.State(), BezierRecord(file));
    QString title, rotateY, scaleX;
    // The transform dialog is modal too, so its answer is queued before the button is pressed. The
    // defaults are read into locals first, because the lambda then changes a field and closes the
    // dialog.
    QTimer::singleShot(0, [&] {
        auto* dialog = form.Platform().Dialog("BezierXformDialog");
        ASSERT_TRUE(dialog && dialog->isVisible());
        title = dialog->windowTitle();
        rotateY = dialog->findChild<QLineEdit*>("BezXformRotateY")->text();
        scaleX = dialog->findChild<QLineEdit*>("BezXformScaleX")->text();
        // The one field that is changed. The rest keep their defaults, such as rotation 0.0 and
        // scale 1, so the first point should move in y alone, from 0 to 0 + 2 = 2.
        dialog->findChild<QLineEdit*>("BezXformTranslateY")->setText("2");
        QTest::mouseClick(dialog->findChild<QPushButton*>("BezXformOKCMD"), Qt::LeftButton);
    });
    QTest::mouseClick(form.findChild<QPushButton*>("BezierXformCMD"), Qt::LeftButton);
    EXPECT_EQ(title, "BEZIER XFORM");
    EXPECT_EQ(rotateY, "0.0");
    EXPECT_EQ(scaleX, "1");
    EXPECT_FALSE(form.Platform().Dialog("BezierXformDialog")->isVisible());
    // Read back from disk, which shows that OK rewrote the point file itself.
    EXPECT_EQ(ReadPointFile(file)->front(), (Vec3{-1, 2, -1}));
    // The record still names the same file with nothing added to it, so the transform lives in the
    // points and not in the record.
    EXPECT_EQ(form.State().objects.Record(1), BezierRecord(file));
}

}  // namespace
}  // namespace vexlor::ui
