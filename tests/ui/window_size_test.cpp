// The main window fits a small screen: with the scene tree and the preview docked it shrinks
// to 800 x 600, and it carries the program's icon.

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QIcon>
#include <QImageReader>
#include <QTest>

#include "ui/form1.h"
#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

TEST(WindowSize, ItShrinksTo800By600WithBothDocksShown) {
    Form1 form;
    form.show();
    form.findChild<QDockWidget*>("RenderPreviewDock")->show();
    ASSERT_TRUE(form.findChild<QDockWidget*>("SceneTreeDock")->isVisible());
    const QSize smallest = form.minimumSizeHint().expandedTo(form.minimumSize());
    EXPECT_LE(smallest.width(), 800) << smallest.width() << " x " << smallest.height();
    EXPECT_LE(smallest.height(), 600) << smallest.width() << " x " << smallest.height();
    form.resize(800, 600);
    QTest::qWait(1);
    EXPECT_EQ(form.size(), QSize(800, 600));
    // The picture stays square.
    EXPECT_EQ(form.Picture()->width(), form.Picture()->height());
}

TEST(WindowSize, TheWindowHasTheProgramsIcon) {
    Form1 form;
    ASSERT_FALSE(form.windowIcon().isNull());
    if (!QImageReader::supportedImageFormats().contains("svg"))
        GTEST_SKIP() << "Qt's SVG module is not installed";
    const QImage icon = form.windowIcon().pixmap(32, 32).toImage();
    ASSERT_FALSE(icon.isNull());
    // Drawn, not blank: some pixels differ from the first.
    int differing = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) differing += icon.pixel(x, y) != icon.pixel(0, 0);
    EXPECT_GT(differing, 50);
}

}  // namespace
}  // namespace vexlor::ui
