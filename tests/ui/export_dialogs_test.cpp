// The export's menu items and dialogs in the real main window.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "export/camera_block.h"
#include "export/catalog_dialogs.h"
#include "support/test_app.h"
#include "support/working_directory.h"
#include "ui/form1.h"

namespace vexlor {
namespace {

using ui::Form1;

// A missing child is reported as a non-fatal failure carrying its name, and null is returned.
// Callers must therefore test the result before using it.
template <typename T>
T* Find(QObject* parent, const char* name) {
    T* child = parent->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// Runs `action` once the modal dialog opened by the menu item is showing.
void TriggerWithModal(Form1& form, const char* item, const char* dialog,
                      const std::function<void(QDialog*)>& action) {
    QAction* menuItem = Find<QAction>(&form, item);
    ASSERT_NE(menuItem, nullptr);
    // Tells a dialog that really ran its modal loop from a menu item that returned at once:
    // without such a loop, trigger() comes back before the zero timer has fired, and the flag is
    // still false at the final check.
    bool ran = false;
    // Queued before the trigger, which blocks until the dialog closes. Naming the form as context
    // ties the timer to it, so the timer is dropped if the form is destroyed first.
    QTimer::singleShot(0, &form, [&] {
        auto* d = form.findChild<QDialog*>(dialog);
        ran = true;
        EXPECT_NE(d, nullptr);
        if (!d) return;
        EXPECT_TRUE(d->isVisible());
        action(d);
        // Whatever the action did, the modal loop must not outlive the test.
        if (d->isVisible()) {
            ADD_FAILURE() << dialog << " still showing";
            // Closing the dialog by hand ends its loop, so an action that forgot to press a button
            // gives a reported failure instead of a hanging test run. Actions therefore have to
            // close the dialog themselves.
            d->done(0);
        }
    });
    menuItem->trigger();
    EXPECT_TRUE(ran) << item << " did not show " << dialog;
}

TEST(ExportMenus, ItemsAndCaptions) {
    Form1 form;
    const std::pair<const char*, const char*> items[] = {
        {"POVCMD", "POV"},
        {"PolyrayCMD", "Polyray"},
        {"POV37CMD", "POV-Ray 3.7..."},
        {"RenderPreviewCMD", "Render Preview"},
        {"TextureCMD", "Texture"},
        {"ColorsCMD", "Colors"},
        {"CameraCMD", "camera   (PoV)"},
        {"ViewPointCMD", "viewpoint(Polyray)"},
        {"SavePathCMD", "Save (curves as *.PTH)"},
    };
    for (const auto& [name, caption] : items) {
        QAction* action = Find<QAction>(&form, name);
        // Find has already reported a missing item, so the loop just goes on to check the
        // remaining captions.
        if (action) {
            EXPECT_EQ(action->text().toStdString(), caption) << name;
        }
    }
    QMenu* exportMenu = Find<QMenu>(&form, "ExportCMD");
    ASSERT_NE(exportMenu, nullptr);
    EXPECT_EQ(exportMenu->title().toStdString(), "Export");
    // The count is asserted before the first entry is indexed. The three items are POVCMD,
    // PolyrayCMD and POV37CMD.
    ASSERT_EQ(exportMenu->actions().size(), 3);
    EXPECT_EQ(exportMenu->actions()[0]->objectName().toStdString(), "POVCMD");
    QMenu* misc = Find<QMenu>(&form, "MiscCMD");
    ASSERT_NE(misc, nullptr);
    EXPECT_EQ(misc->title().toStdString(), "Misc");
    // Texture and Colors are items of the menu bar itself, next to each other.
    const auto bar = form.menuBar()->actions();
    // The start value -1 means not found, and the check for texture >= 0 is needed beside the
    // neighbour check: with Texture missing and Colors in place 0, colors == texture + 1 would
    // still hold as 0 == -1 + 1.
    int texture = -1, colors = -1;
    for (int i = 0; i < bar.size(); ++i) {
        if (bar[i]->objectName() == "TextureCMD") texture = i;
        if (bar[i]->objectName() == "ColorsCMD") colors = i;
    }
    EXPECT_GE(texture, 0);
    EXPECT_EQ(colors, texture + 1);
}

// A click on the option's round indicator.
void ClickOption(QRadioButton* option) {
    // QTest clicks the centre of a widget unless given a point. On an option laid out wider than
    // its caption the centre can lie outside the area that reacts, so the click goes 8 pixels from
    // the left edge at half height.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
}

// Compares the boxes as text, so "1.0e-3" and "0.001" count as different. A box that is missing
// fails inside Find and the remaining ones are still checked.
void ExpectTexts(QObject* dialog, const std::vector<std::pair<const char*, const char*>>& boxes) {
    for (const auto& [name, text] : boxes)
        if (auto* box = Find<QLineEdit>(dialog, name)) {
            EXPECT_EQ(box->text().toStdString(), text) << name;
        }
}

// Labels are looked up by their text, not by object name, and one match is enough: a ">" that
// closes several rows is listed once. Labels that are shown but not listed do not fail the check.
void ExpectLabels(QObject* dialog, const std::vector<const char*>& labels) {
    std::vector<std::string> shown;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        shown.push_back(label->text().toStdString());
    for (const char* label : labels)
        EXPECT_NE(std::find(shown.begin(), shown.end(), label), shown.end()) << label;
}

// The dialog is found without being opened, so it has to exist, with its start values filled in,
// as soon as the main window is built.
TEST(CameraDialog, InitialTextsLabelsAndOption) {
    Form1 form;
    auto* dialog = Find<QDialog>(&form, CameraDialogName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Camera");
    // The start values are not all zero: up begins as <0.0, 1.0, 0.0> and right as <1.5, 0.0,
    // 0.0>.
    ExpectTexts(dialog, {{"CameraLocationX", "0.0"},
                         {"CameraLocationY", "0.0"},
                         {"CameraLocationZ", "0.0"},
                         {"CameraDirectionX", "0.0"},
                         {"CameraDirectionY", "0.0"},
                         {"CameraDirectionZ", "0.0"},
                         {"CameraUpX", "0.0"},
                         {"CameraUpY", "1.0"},
                         {"CameraUpZ", "0.0"},
                         {"CameraRightX", "1.5"},
                         {"CameraRightY", "0.0"},
                         {"CameraRightZ", "0.0"},
                         {"CameraLookAtX", "0.0"},
                         {"CameraLookAtY", "0.0"},
                         {"CameraLookAtZ", "0.0"}});
    ExpectLabels(dialog, {"camera {", "location  <", "direction <", "up          <",
                          "right       <", "look_at   <", ">", "}"});
    auto* status = Find<QRadioButton>(dialog, "CameraStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().toStdString(), "include camera ");
    EXPECT_FALSE(status->isChecked());
    auto* ok = Find<QPushButton>(dialog, "CameraOKCMD");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text().toStdString(), "OK");
}

// As with the camera, the hidden dialog is inspected straight after the window is built. Three
// boxes start empty: viewpointditherrays, viewpointditherobjects and viewpointfocaldistance. An
// empty text is a valid setting here, as the "leave empty to discard" label tells the user.
TEST(ViewpointDialog, InitialTextsLabelsAndOption) {
    Form1 form;
    auto* dialog = Find<QDialog>(&form, ViewpointDialogName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle().toStdString(), "Viewpoint");
    ExpectTexts(dialog, {{"viewpointfromX", "0.0"},      {"viewpointfromY", "1.0"},
                         {"viewpointfromZ", "0.0"},      {"viewpointatX", "0.0"},
                         {"viewpointatY", "0.0"},        {"viewpointatZ", "0.0"},
                         {"viewpointupX", "0.0"},        {"viewpointupY", "1.0"},
                         {"viewpointupZ", "0.0"},        {"viewpointangle", "45"},
                         {"viewpointhither", "1.0e-3"},  {"viewpointresH", "256"},
                         {"viewpointresV", "256"},       {"viewpointaspect", "1.0"},
                         {"viewpointyon", "1.0e5"},      {"viewpointditherrays", ""},
                         {"viewpointditherobjects", ""}, {"viewpointmaxtracedepth", "5"},
                         {"viewpointaperture", "0.25"},  {"viewpointfocaldistance", ""}});
    ExpectLabels(dialog,
                 {"viewpoint {", "from  <", "at     <", "up    <", "angle", "hither", "resolution",
                  "aspect", "yon", "dither_rays", "dither_objects", "max_trace_depth", "aperture",
                  "focal_distance", ">", "}", "*", "* leave empty to discard"});
    auto* status = Find<QRadioButton>(dialog, "ViewpointStatus");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text().toStdString(), "include viewpoint");
    EXPECT_FALSE(status->isChecked());
    EXPECT_NE(Find<QPushButton>(dialog, "ViewpointOKCMD"), nullptr);
}

// Opens the dialog twice on one form. The first round types a value and sets the option, and the
// second finds both still there, so closing with OK hides the dialog without resetting it. The
// exported state is checked in between, after the modal loop has ended.
TEST(CameraDialog, TypedValuesAndTheOptionLastAfterTheDialogIsHidden) {
    Form1 form;
    TriggerWithModal(form, "CameraCMD", CameraDialogName, [](QDialog* d) {
        auto* box = d->findChild<QLineEdit*>("CameraLocationX");
        // Typed keys are added to what the box holds, so the start value "0.0" has to go first for
        // the result to be exactly "abc".
        box->clear();
        QTest::keyClicks(box, "abc");
        ClickOption(d->findChild<QRadioButton*>("CameraStatus"));
        QTest::mouseClick(d->findChild<QPushButton*>("CameraOKCMD"), Qt::LeftButton);
    });
    // The text reaches the state as typed, although it is no number: this dialog does not refuse
    // it, unlike the Xform dialog with its bad rotation.
    EXPECT_EQ(form.State().exports.Camera.CameraLocationX, "abc");
    EXPECT_TRUE(form.State().exports.Camera.CameraStatus);
    TriggerWithModal(form, "CameraCMD", CameraDialogName, [](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("CameraLocationX")->text().toStdString(), "abc");
        auto* status = d->findChild<QRadioButton*>("CameraStatus");
        EXPECT_TRUE(status->isChecked());
        // Alone in its group, the option cannot be cleared again.
        ClickOption(status);
        EXPECT_TRUE(status->isChecked());
        QTest::mouseClick(d->findChild<QPushButton*>("CameraOKCMD"), Qt::LeftButton);
    });
    EXPECT_TRUE(form.State().exports.Camera.CameraStatus);
}

TEST(ViewpointDialog, TypedValuesLastAfterTheDialogIsHidden) {
    Form1 form;
    TriggerWithModal(form, "ViewPointCMD", ViewpointDialogName, [](QDialog* d) {
        // This box starts empty, so the key can be typed without clearing it first.
        QTest::keyClicks(d->findChild<QLineEdit*>("viewpointditherrays"), "2");
        auto* status = d->findChild<QRadioButton*>("ViewpointStatus");
        ClickOption(status);
        // The second click must leave the option set: a lone exclusive option ignores a click that
        // would clear it.
        ClickOption(status);
        EXPECT_TRUE(status->isChecked());
        QTest::mouseClick(d->findChild<QPushButton*>("ViewpointOKCMD"), Qt::LeftButton);
    });
    EXPECT_EQ(form.State().exports.Viewpoint.viewpointditherrays, "2");
    EXPECT_TRUE(form.State().exports.Viewpoint.ViewpointStatus);
    TriggerWithModal(form, "ViewPointCMD", ViewpointDialogName, [](QDialog* d) {
        EXPECT_EQ(d->findChild<QLineEdit*>("viewpointditherrays")->text().toStdString(), "2");
        QTest::mouseClick(d->findChild<QPushButton*>("ViewpointOKCMD"), Qt::LeftButton);
    });
}

// The order of the members matters. The directory is created first, then made the working
// directory, and only then is the form built. They are destroyed in reverse, so the form goes
// first and the old working directory is restored before the temporary one is given up.
class CatalogDialogs : public ::testing::Test {
  protected:
    CatalogDialogs() : cwd(dir.Dir()) {
        // Written by relative name, which works because the initializer list has already switched
        // directories. The indented Gold_Metal and the CRLF line ends check that names are listed
        // without surrounding blanks.
        testing::WriteFile("textures.pv", "Jade\r\n  Gold_Metal\r\n");
        testing::WriteFile("colors.pv", "Red\r\nBlue\r\n");
        // The dialogs open only for a current object. Appending this record provides one, and it
        // is the object whose entry Entry() reads.
        AppendRecord(form.State(), "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    }
    // The Texture and the Colors dialog both store their choice in this one entry of object 1, so
    // a later choice from either replaces the earlier one.
    std::string Entry() { return form.State().objects.TextureEntry(1); }

    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    Form1 form;
};

TEST_F(CatalogDialogs, AClickOnAListedTextureChoosesIt) {
    TriggerWithModal(form, "TextureCMD", TextureDialogName, [](QDialog* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Textures");
        auto* combo = d->findChild<QComboBox*>("TextureBox");
        ASSERT_EQ(combo->count(), 2);
        EXPECT_EQ(combo->itemText(1).toStdString(), "Gold_Metal");
        combo->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, which Qt keeps for choices made by the user, so
        // the signal is sent by hand. It alone must close the dialog, since no button is pressed
        // and TriggerWithModal reports a dialog that is still showing.
        emit combo->activated(1);
    });
    EXPECT_EQ(Entry(), "Gold_Metal");
    // The choice has to reach the form's TextureText field as well as the object's entry.
    EXPECT_EQ(form.State().form.Get("TextureText"), "Gold_Metal");
    // The list is read again at each opening; the last name is shown selected, so typing
    // replaces it.
    testing::WriteFile("textures.pv", "Other\r\n");
    TriggerWithModal(form, "TextureCMD", TextureDialogName, [](QDialog* d) {
        auto* combo = d->findChild<QComboBox*>("TextureBox");
        ASSERT_EQ(combo->count(), 1);
        EXPECT_EQ(combo->itemText(0).toStdString(), "Other");
        EXPECT_EQ(combo->currentText().toStdString(), "Gold_Metal");
        EXPECT_EQ(combo->lineEdit()->selectedText().toStdString(), "Gold_Metal");
        // No clearing is needed: the old name is selected, so the first key replaces it. Jade is
        // no longer in the list, which now holds only Other, yet OK accepts it.
        QTest::keyClicks(combo->lineEdit(), "Jade");
        EXPECT_EQ(combo->currentText().toStdString(), "Jade");
        QTest::mouseClick(d->findChild<QPushButton*>("TextureOKCMD"), Qt::LeftButton);
    });
    EXPECT_EQ(Entry(), "Jade");
    TriggerWithModal(form, "TextureCMD", TextureDialogName, [](QDialog* d) {
        QTest::mouseClick(d->findChild<QPushButton*>("TextureCancelCMD"), Qt::LeftButton);
    });
    // Cancel does not keep the earlier choice: it empties the entry, so Jade is gone.
    EXPECT_EQ(Entry(), "");
}

TEST_F(CatalogDialogs, OkTakesATypedColourAndCancelClearsIt) {
    TriggerWithModal(form, "ColorsCMD", ColorDialogName, [](QDialog* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Colors");
        auto* combo = d->findChild<QComboBox*>("ColorCombo");
        EXPECT_EQ(combo->count(), 2);
        // Setting the edit text chooses nothing by itself, so the OK button is what stores the
        // name. Mauve is not in colors.pv, which shows that names outside the list are accepted.
        combo->setEditText("Mauve");
        QTest::mouseClick(d->findChild<QPushButton*>("ColorOK"), Qt::LeftButton);
    });
    EXPECT_EQ(Entry(), "Mauve");
    TriggerWithModal(form, "ColorsCMD", ColorDialogName, [](QDialog* d) {
        QTest::mouseClick(d->findChild<QPushButton*>("ColorCancel"), Qt::LeftButton);
    });
    EXPECT_EQ(Entry(), "");
}

TEST_F(CatalogDialogs, WithoutACurrentObjectNoDialogOpens) {
    // Object numbers start at 1, and 0 means that nothing is current.
    form.State().objects.CurrentObject = 0;
    // Triggered directly, without the modal helper, because no dialog is expected. One that did
    // open would block here, as nothing is queued to close it.
    Find<QAction>(&form, "TextureCMD")->trigger();
    EXPECT_FALSE(form.findChild<QDialog*>(TextureDialogName)->isVisible());
}

// Typing the start of a listed name completes it; Enter then chooses it at once.
TEST_F(CatalogDialogs, EnterChoosesTheCompletedName) {
    // Re and Bl are completed to Red and Blue, while Mauve matches nothing and stays as typed.
    // Inside the loop only the closing of the dialog is checked, and the entry afterwards shows
    // the last name, Mauve.
    for (const char* typed : {"Re", "Bl", "Mauve"}) {
        TriggerWithModal(form, "ColorsCMD", ColorDialogName, [&](QDialog* d) {
            auto* combo = d->findChild<QComboBox*>("ColorCombo");
            QTest::keyClicks(combo->lineEdit(), typed);
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            EXPECT_FALSE(d->isVisible()) << typed;
        });
    }
    EXPECT_EQ(Entry(), "Mauve");
    // A separate round whose stored result is checked, which the loop does not do for completed
    // names: the typed "Re" must be stored as the full name "Red", replacing Mauve.
    TriggerWithModal(form, "ColorsCMD", ColorDialogName, [&](QDialog* d) {
        auto* combo = d->findChild<QComboBox*>("ColorCombo");
        QTest::keyClicks(combo->lineEdit(), "Re");
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    });
    EXPECT_EQ(Entry(), "Red");
}

}  // namespace
}  // namespace vexlor
