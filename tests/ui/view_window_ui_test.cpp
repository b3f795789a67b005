// Form1's view controls driven by their object names, as a user drives them.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "files/geometry_files.h"
#include "support/run_cli.h"
#include "support/test_app.h"
#include "ui/form1.h"
#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

// These tests work on a window that is really shown, finding its controls by object name and
// reading results from the texts, the state and the drawn picture. Renaming a control in the form
// breaks them.
class ViewWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        form.show();
        // Clicks and picture checks need a window that is laid out and painted, so the first paint
        // events are let through before the test body runs.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QApplication::processEvents();
    }
    // Push buttons are the default type; other widgets must be named, because findChild matches
    // the type as well as the name.
    template <typename Widget = QPushButton>
    Widget* Control(const char* name) {
        auto* w = form.findChild<Widget*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void Click(const char* name) {
        // QAbstractButton covers both the push buttons and the arrow tool buttons. The click is a
        // real press and release on the widget, not a direct call of its handler.
        QTest::mouseClick(Control<QAbstractButton>(name), Qt::LeftButton);
    }
    QString Text(const char* name) { return Control<QLineEdit>(name)->text(); }
    // Blank means that each pixel is opaque white; the search stops at the first one that is not.
    bool PictureIsBlank() {
        const QImage& image = form.Picture()->Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
        return true;
    }

    Form1 form;
    testing::TempDir dir;
};

TEST_F(ViewWindow, StartUpCaptionsAndTexts) {
    EXPECT_EQ(Control("GridCMD")->text(), "GridOff");
    EXPECT_EQ(Control("SnapCMD")->text(), "SnapOff");
    EXPECT_EQ(Control("AutoRedrawIcon")->text(), "AutoRedraw OFF");
    EXPECT_EQ(Control("IsoIconCMD")->text(), "Iso View");
    EXPECT_EQ(Control("ZXIcomCMD")->text(), "ZX View");
    EXPECT_EQ(Control("ZoomInIcon")->text(), "in");
    EXPECT_EQ(Control<QGroupBox>("WorldFrame")->title(), "World Limits");
    EXPECT_EQ(Text("ZoomFactor"), "2.0");
    // These texts are compared character by character, including the leading space here and the
    // missing zero in front of the point.
    EXPECT_EQ(Text("PanValueText"), " .25");
    EXPECT_EQ(Text("XminText"), "-1.");
    EXPECT_EQ(Text("YmaxText"), "1.");
    // Control reports an arrow that is missing, so its result is not needed.
    for (const char* arrow : {"LeftIcon", "RightIcon", "UpIcon", "DownIcon"})
        Control<QToolButton>(arrow);
    EXPECT_EQ(form.Picture()->width(), form.Picture()->height());
}

TEST_F(ViewWindow, TheViewMenuInOrder) {
    auto* view = form.findChild<QMenu*>("ViewCMD");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title(), "View");
    // Captions and names are gathered in step, and both lists are exact: adding, moving or
    // renaming an entry means changing both.
    QStringList captions, names;
    for (QAction* a : view->actions()) {
        captions << a->text();
        names << a->objectName();
    }
    EXPECT_EQ(captions, (QStringList{"ClearScreen", "Redraw", "World", "Fit All", "Iso", "YX",
                                     "YZ", "ZX", "Zoom In", "Zoom Out", "Grid Spacing", "",
                                     "Scene Tree", "Highlight Current Object", "Render Preview"}));
    EXPECT_EQ(names, (QStringList{"ClearScreenCMD", "RedrawCMD", "WorldCMD", "FitAllCMD",
                                  "IsoCMD", "YXCMD", "YZCMD", "ZXCMD", "ZoomInCMD", "ZoomOutCMD",
                                  "GridSpaceCMD", "", "SceneTreeCMD", "HighlightCMD",
                                  "RenderPreviewDockCMD"}));
}

// The steps build on one another, so their order matters: each expected limit follows from the
// window the step before left.
TEST_F(ViewWindow, ButtonsAndMenuItemsSwitchViewsZoomAndPan) {
    Click("YZIconCMD");
    EXPECT_EQ(form.State().view.ViewA, 0);
    EXPECT_NEAR(form.State().view.ViewB, Rad(90), Eps);
    form.findChild<QAction*>("YXCMD")->trigger();
    EXPECT_EQ(form.State().view.ViewB, 0);

    // The zoom factor is 2.0 at the start, so the lower limit goes from -1 to -.5, and zooming out
    // from the menu takes it back to -1.
    Click("ZoomInIcon");
    EXPECT_EQ(Text("XminText"), "-.5");
    form.findChild<QAction*>("ZoomOutCMD")->trigger();
    EXPECT_EQ(Text("XminText"), "-1.");

    QLineEdit* pan = Control<QLineEdit>("PanValueText");
    // The field is emptied first, or the typed digits would join the text already there.
    pan->clear();
    QTest::keyClicks(pan, "0.5");
    // The step follows the typing itself; no Enter was sent. The pan then moves both limits by .5:
    // -1 to -.5 and 1 to 1.5.
    EXPECT_EQ(form.State().view.PanStep, 0.5f);
    Click("RightIcon");
    EXPECT_EQ(Text("XminText"), "-.5");
    EXPECT_EQ(Text("XmaxText"), "1.5");

    Click("GridCMD");
    EXPECT_EQ(Control("GridCMD")->text(), "GridOn");
    Click("SnapCMD");
    EXPECT_EQ(Control("SnapCMD")->text(), "SnapOn");
}

TEST_F(ViewWindow, AWindowSystemRepaintRedrawsOnlyWithoutThePersistentImage) {
    // Events still waiting are handled before the picture is judged. The repaint then stands in
    // for one asked for by the window system and takes effect at once.
    Click("ClrScrCMD");
    QApplication::processEvents();
    EXPECT_TRUE(PictureIsBlank());
    form.Picture()->repaint();
    EXPECT_FALSE(PictureIsBlank()) << "the axes are drawn again";

    Click("AutoRedrawIcon");
    EXPECT_EQ(Control("AutoRedrawIcon")->text(), "AutoRedraw ON");
    EXPECT_TRUE(form.Picture()->AutoRedraw());
    // The repaint above drew the axes again, so the picture is cleared once more. With AutoRedraw
    // on, the repaint shows the kept image, which is blank.
    Click("ClrScrCMD");
    QApplication::processEvents();
    form.Picture()->repaint();
    EXPECT_TRUE(PictureIsBlank());
}

TEST_F(ViewWindow, Picture1ShowsWhatVexlorCliDrawsToPng) {
    testing::WriteFile(dir.Path("scene.cad"),
                       "\"BOX 0.0 0.0 30 0.0 0.0 0.0 .5 .25 .5\"\r\n"
                       "\"SPH .4 0.0 0.0 0.0 .5 .5 0 1 1 1\"\r\n"
                       "\"TOR .6 .1 0.0 0.0 0.0 -.5 -.5 0.0 1 1 1\"\r\n");
    testing::WriteFile(dir.Path("scene.tex"), "\"\"\r\n\"\"\r\n\"\"\r\n");
    ASSERT_TRUE(LoadGeometrySet(form.State(), dir.Path("scene.cad")));
    // The load filled the state directly, so the window has to be brought into line with it.
    form.SyncFromState();
    Click("GridCMD");
    Click("YXIconCMD");
    // Out, in, in leaves one zoom in: with a factor of 2, a half width of 1 goes to 2, 1 and then
    // .5. The window is then no longer the default, and the file below must carry it.
    Click("ZoomOutIcon");
    Click("ZoomInIcon");
    Click("ZoomInIcon");
    QApplication::processEvents();

    // The same set with the window the clicks left.
    testing::WriteFile(dir.Path("same.cad"), testing::ReadFile(dir.Path("scene.cad")));
    testing::WriteFile(dir.Path("same.tex"), testing::ReadFile(dir.Path("scene.tex")));
    // No option below passes the window limits; they reach the command line tool through this file
    // beside the scene. The view and the grid are passed as options to match the clicks.
    testing::WriteFile(dir.Path("same.wrl"), WindowFileText(form.State().view));
    const QImage& shown = form.Picture()->Image();
    const testing::CliRun run = testing::RunCli({"draw", "--view", "yx", "--grid", "20", "--size",
                                                 std::to_string(shown.width()),
                                                 dir.Path("same.cad"), dir.Path("same.png")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage drawn(QString::fromStdString(dir.Path("same.png")));
    ASSERT_EQ(drawn.size(), shown.size());
    // Both images are brought to one format first, so that only their pixels can differ.
    EXPECT_TRUE(drawn.convertToFormat(QImage::Format_RGB32) ==
                shown.convertToFormat(QImage::Format_RGB32));
    // Two blank pictures would be equal too, so this shows that something was drawn.
    EXPECT_FALSE(PictureIsBlank());
}

}  // namespace
}  // namespace vexlor::ui
