// The status bar, the scene tree, the wheel and the middle button, the tooltips and the
// read-outs of Form1, driven through the real widgets.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>

#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/form_layout.h"
#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

// Drives a real, shown Form1 and checks what its widgets report. Commands go in through Trigger or
// Sphere, and pointer events are aimed at picture pixels that PixelOf works out. Results come back
// from the status labels, the tree, the text boxes and the form's own state. Tests that write
// records straight into the state call SyncFromState before they read widgets. Every test runs on
// a fresh fixture, so no scene or view carries over from one to the next.
class WindowPanels : public ::testing::Test {
  protected:
    // Visibility checks, row rectangles and picture sizes mean little until the window is on
    // screen. A fatal failure here keeps the test body from running.
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Runs a command as its menu item does.
    void Trigger(const char* name) { form.findChild<QAction*>(name)->trigger(); }
    // The Sphere command with its four prompts answered.
    void Sphere(const char* radius, const char* x) {
        // The answers go out in the order the command asks: the radius, the x given, then two
        // zeros.
        QStringList answers = {radius, x, "0", "0"};
        QTimer timer;
        // The command blocks in each prompt's own event loop, so the answers must come from a
        // timer that keeps firing inside that loop. A tick that finds no prompt does nothing, and
        // a tick that finds one uses up one answer. The captured locals outlive the timer, which
        // is destroyed first.
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!prompt || answers.empty()) return;
            prompt->setTextValue(answers.takeFirst());
            prompt->accept();
        });
        timer.start(5);
        Trigger("SphereCMD");
        // A leftover answer means the command asked for fewer than four values.
        EXPECT_TRUE(answers.empty());
    }
    // A missing label is reported as a failure and read as an empty string, so a test expecting ""
    // cannot pass just because the label is gone.
    std::string Status(const char* field) {
        auto* label = form.statusBar()->findChild<QLabel*>(field);
        EXPECT_TRUE(label) << field;
        return label ? label->text().toStdString() : "";
    }
    QTreeWidget* Tree() { return form.findChild<QTreeWidget*>("SceneTreeView"); }
    // Each row as "indent index: type | numbers | position | texture".
    std::string TreeText() {
        std::string text;
        // Held in a std::function so that the lambda can call itself for the children. Depth 2
        // gives four spaces of indent, as in "    5: BOX".
        std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
            text += std::string(static_cast<size_t>(depth) * 2, ' ');
            for (int c = 0; c < 4; ++c)
                text += item->text(c).toStdString() + (c < 3 ? " | " : "\n");
            for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
        };
        for (int i = 0; i < Tree()->topLevelItemCount(); ++i) walk(Tree()->topLevelItem(i), 0);
        return text;
    }
    // Turns the 0 to 10000 scale into widget pixels, with y growing downwards: on a picture 400
    // wide, 7500 is pixel 300. The size is read at each call, so the result follows the current
    // layout.
    QPointF PixelOf(float userX, float userY) {
        return {userX / 10000.0 * form.Picture()->width(),
                userY / 10000.0 * form.Picture()->height()};
    }

    // Declared before the form, so it is constructed first and destroyed last.
    testing::TempDir dir;
    Form1 form;
};

TEST_F(WindowPanels, TheStatusBarAfterCreationInsideAGroupAndAfterClose) {
    EXPECT_EQ(Status("StatusObject"), "No current object");
    EXPECT_EQ(Status("StatusCount"), "0 objects out of 100");
    Sphere("2", "1");
    EXPECT_EQ(Status("StatusObject"), "Object 1: SPH");
    EXPECT_EQ(Status("StatusGroup"), "");
    EXPECT_EQ(Status("StatusCount"), "1 object out of 100");
    Trigger("UnionCMD");
    // Opening a group leaves no current object, although the sphere before it is still in the
    // scene.
    EXPECT_EQ(Status("StatusObject"), "No current object");
    EXPECT_EQ(Status("StatusGroup"), "In UNION, depth 1");
    Sphere("1", "3");
    // The UNION record took number 2, so the second sphere is object 3.
    EXPECT_EQ(Status("StatusObject"), "Object 3: SPH");
    EXPECT_EQ(Status("StatusGroup"), "In UNION, depth 1");
    Trigger("DifferenceCMD");
    EXPECT_EQ(Status("StatusGroup"), "In DIFFR, depth 2");
    Trigger("CloseCMD");
    // Closing the inner group brings back the name and depth of the one around it.
    EXPECT_EQ(Status("StatusGroup"), "In UNION, depth 1");
    Trigger("CloseCMD");
    EXPECT_EQ(Status("StatusGroup"), "");
    // Groups count as records: two spheres, UNION and DIFFR make four, and the two Close commands
    // add one each.
    EXPECT_EQ(Status("StatusCount"), "6 objects out of 100");

    // The pointer's world position, named by the axes of the view.
    Trigger("YZCMD");
    // Three quarters across and one quarter down. In a window from -1 to 1 that is 0.5 on both
    // axes, since world values grow upwards while pixels grow downwards.
    const QPointF at = PixelOf(7500, 2500);
    QMouseEvent move(QEvent::MouseMove, at, form.Picture()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the label can be read on the next line.
    QApplication::sendEvent(form.Picture(), &move);
    EXPECT_EQ(Status("StatusPointer"), "z 0.5  y 0.5");
}

TEST_F(WindowPanels, TheSceneTreeShowsANestedSceneAndAClickSelects) {
    auto* dock = form.findChild<QDockWidget*>("SceneTreeDock");
    ASSERT_TRUE(dock);
    EXPECT_TRUE(dock->isVisible()) << "shown from the start";
    App& app = form.State();
    for (const char* record :
         {"LTS 0.0 0.0 0.0 10 20 -5 1 1 1", "UNION", "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1", "INTRS",
          "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "END", "ENDF"})
        AppendRecord(app, record);
    // Textures are keyed by object number: 3 is the sphere and 7 the ENDF that closes the union,
    // so the group's texture shows on its closing row.
    app.objects.TextureEntries[3] = "Red";
    app.objects.TextureEntries[7] = "Gold_Metal";
    // The records and textures went straight into the state, so the widgets are brought up to date
    // before they are read.
    form.SyncFromState();
    // A closing record is listed as the last child of the group it closes. The position is the
    // second triple after the type's own numbers: for "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1" the number
    // is 2 and the position 1 -2 3.
    EXPECT_EQ(TreeText(),
              "1: LTS |  | 10 20 -5 | \n"
              "2: UNION |  |  | \n"
              "  3: SPH | 2 | 1 -2 3 | Red\n"
              "  4: INTRS |  |  | \n"
              "    5: BOX |  | 0.0 0.0 0.0 | \n"
              "    6: END |  |  | \n"
              "  7: ENDF |  |  | Gold_Metal\n");
    EXPECT_EQ(Tree()->headerItem()->text(0).toStdString(), "Object");
    EXPECT_EQ(Tree()->headerItem()->text(3).toStdString(), "Texture");

    // A click makes the row's object current, as the scroll bar does.
    QTreeWidgetItem* sphere = Tree()->topLevelItem(1)->child(0);
    const QRect place = Tree()->visualItemRect(sphere);
    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the tree itself.
    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(place.left() + 8, place.center().y()));
    EXPECT_EQ(app.objects.CurrentObject, 3);
    EXPECT_EQ(form.findChild<QScrollBar*>("VScroll1")->value(), 3);
    EXPECT_EQ(form.findChild<QLineEdit*>("ObjectText")->text().toStdString(),
              "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1");
    EXPECT_EQ(form.findChild<QLineEdit*>("TextureText")->text().toStdString(), "Red");

    // It follows the commands: the scroll bar, a delete, a new colour.
    form.findChild<QScrollBar*>("VScroll1")->setValue(5);
    // Object 5 sits two levels down, so the selection has to reach nested rows as well.
    EXPECT_EQ(Tree()->currentItem()->text(0).toStdString(), "5: BOX");
    Trigger("NewCMD");
    EXPECT_EQ(Tree()->topLevelItemCount(), 0);
    EXPECT_EQ(Tree()->currentItem(), nullptr);

    // The View menu hides and shows it.
    QAction* toggle = form.findChild<QAction*>("SceneTreeCMD");
    ASSERT_TRUE(toggle);
    toggle->trigger();
    EXPECT_FALSE(dock->isVisible());
    toggle->trigger();
    EXPECT_TRUE(dock->isVisible());
}

TEST_F(WindowPanels, WheelAndMiddleButtonMoveTheWindowAsTheButtonsDo) {
    // Gets the same moves through its buttons and boxes; its limits are the expected values for
    // the wheel and the drag.
    Form1 byButtons;
    auto limits = [](Form1& f) {
        const ViewState& v = f.State().view;
        return std::vector<float>{v.WXmin, v.WYmin, v.WXmax, v.WYmax};
    };
    // Four notches of the wheel at the centre are one Zoom In; the world window is centred on
    // the origin. One notch zooms by the fourth root of the factor.
    const QPointF centre = PixelOf(5000, 5000);
    // An angle delta of 120 is one notch in Qt's units.
    QWheelEvent up(centre, form.Picture()->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.Picture(), &up);
    // 1.189207 is the fourth root of 2, so the right limit goes from 1 to about 0.841.
    EXPECT_NEAR(form.State().view.WXmax, 1 / 1.189207, 1e-6);
    // Starts at 2 because the first notch was sent above. Together the four halve the window to
    // -.5 to .5.
    for (int notch = 2; notch <= 4; ++notch) QApplication::sendEvent(form.Picture(), &up);
    QTest::mouseClick(byButtons.findChild<QPushButton*>("ZoomInIcon"), Qt::LeftButton);
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(limits(form)[i], limits(byButtons)[i], 1e-6) << i;
    EXPECT_EQ(form.findChild<QLineEdit*>("XminText")->text().toStdString(), "-.5");

    // A drag with the middle button over a quarter of the picture is a pan by half the window.
    const QPointF to = PixelOf(7500, 5000);
    // The window is now 1 wide, so a drag over 2500 of 10000 is 0.25 world units, the number typed
    // into the other form's pan box. Dragging the picture to the right moves the window left.
    QTest::mousePress(form.Picture(), Qt::MiddleButton, Qt::NoModifier, centre.toPoint());
    QMouseEvent drag(QEvent::MouseMove, to, form.Picture()->mapToGlobal(to), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(form.Picture(), &drag);
    QTest::mouseRelease(form.Picture(), Qt::MiddleButton, Qt::NoModifier, to.toPoint());
    auto* pan = byButtons.findChild<QLineEdit*>("PanValueText");
    // Selecting first makes the typed text replace the old value instead of adding to it.
    pan->selectAll();
    QTest::keyClicks(pan, ".25");
    QTest::mouseClick(byButtons.findChild<QAbstractButton*>("LeftIcon"), Qt::LeftButton);
    const std::vector<float> a = limits(form), b = limits(byButtons);
    // The press is rounded to a whole pixel and the move is not, so the tolerance is wider than
    // for the wheel.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(a[i], b[i], 2e-3) << i;
    EXPECT_EQ(form.findChild<QLineEdit*>("XmaxText")->text().toStdString(),
              byButtons.findChild<QLineEdit*>("XmaxText")->text().toStdString());

    // The wheel down zooms out again, about the pointer.
    QWheelEvent down(centre, form.Picture()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    for (int notch = 1; notch <= 4; ++notch) QApplication::sendEvent(form.Picture(), &down);
    // The width is compared and not the limits: the pan has moved the window off the origin, and
    // zooming out does not bring it back.
    EXPECT_NEAR(form.State().view.WXmax - form.State().view.WXmin, 2, 1e-3);
}

TEST_F(WindowPanels, AZoomFactorOfZeroOrBelowLeavesTheWindow) {
    auto* factor = form.findChild<QLineEdit*>("ZoomFactor");
    for (const char* typed : {"-2", "0"}) {
        factor->selectAll();
        QTest::keyClicks(factor, typed);
        QTest::mouseClick(form.findChild<QPushButton*>("ZoomInIcon"), Qt::LeftButton);
        QTest::mouseClick(form.findChild<QPushButton*>("ZoomOutIcon"), Qt::LeftButton);
        // Off centre, so that a zoom about the pointer would shift the two limits by different
        // amounts.
        const QPointF centre = PixelOf(2000, 2000);
        QWheelEvent up(centre, form.Picture()->mapToGlobal(centre), {}, {0, 120}, Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form.Picture(), &up);
        // Compared exactly, because a refused zoom must leave the limits untouched.
        EXPECT_EQ(form.State().view.WXmin, -1) << typed;
        EXPECT_EQ(form.State().view.WXmax, 1) << typed;
        EXPECT_EQ(form.findChild<QLineEdit*>("XminText")->text().toStdString(), "-1.") << typed;
    }
}

TEST_F(WindowPanels, EveryToolControlSaysWhatItDoesAndTheReadOutsTakeNoTyping) {
    // Walks the layout table, so a control added there needs both a widget of that name and a
    // tooltip of at least eight characters.
    for (const ControlPlace& c : Form1Layout()) {
        auto* widget = form.findChild<QWidget*>(c.name);
        ASSERT_TRUE(widget) << c.name;
        EXPECT_GE(widget->toolTip().size(), 8) << c.name;
    }
    for (const char* name : {"ObjectText", "TextureText", "XminText", "PointWXText"}) {
        auto* box = form.findChild<QLineEdit*>(name);
        EXPECT_TRUE(box->isReadOnly()) << name;
    }
    AppendRecord(form.State(), "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1");
    form.SyncFromState();
    auto* object = form.findChild<QLineEdit*>("ObjectText");
    // A read-only line edit ignores typing but still lets its text be selected, which the checks
    // below rely on.
    QTest::keyClicks(object, "xyz");
    EXPECT_EQ(object->text().toStdString(), "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1");
    object->selectAll();
    EXPECT_EQ(object->selectedText().toStdString(), "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1")
        << "it can be copied";
    for (const char* input : {"ZoomFactor", "PanValueText"})
        EXPECT_FALSE(form.findChild<QLineEdit*>(input)->isReadOnly()) << input;
}

TEST_F(WindowPanels, AMiddleClickWithoutADragStillPlacesAPoint) {
    Trigger("YXCMD");
    QTest::mouseClick(form.findChild<QPushButton*>("PointONOFF"), Qt::LeftButton);
    const QPoint at = PixelOf(7500, 2500).toPoint();
    // Press and release at one spot with no move between them, which is what tells a click from a
    // pan.
    QTest::mouseClick(form.Picture(), Qt::MiddleButton, Qt::NoModifier, at);
    EXPECT_EQ(form.State().points.PointCount, 1);
    EXPECT_EQ(form.State().view.WXmin, -1) << "a click does not pan";
    // A drag pans and places nothing.
    QTest::mousePress(form.Picture(), Qt::MiddleButton, Qt::NoModifier, at);
    const QPointF to = PixelOf(5000, 2500);
    QMouseEvent drag(QEvent::MouseMove, to, form.Picture()->mapToGlobal(to), Qt::NoButton,
                     Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(form.Picture(), &drag);
    QTest::mouseRelease(form.Picture(), Qt::MiddleButton, Qt::NoModifier, to.toPoint());
    EXPECT_EQ(form.State().points.PointCount, 1);
    // The window is 2 wide, so dragging left by a quarter of the picture moves it right by 0.5,
    // from -1 to -.5.
    EXPECT_NEAR(form.State().view.WXmin, -.5, 2e-3);
}

}  // namespace
}  // namespace vexlor::ui
