#include "ui/form1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

TEST(Form1Window, FirstWindowHasItsCaptionFileMenuAndWhitePicture) {
    Form1 form;
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), "VEXLOR 2.0b");
    auto* file = form.findChild<QMenu*>("FileCMD");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->title(), "File");
    for (auto [name, caption] : {std::pair{"OpenCMD", "Open"}, {"MergeCMD", "Merge"},
                                 {"SaveCMD", "Save"}, {"SaveAsCMD", "Save As..."}}) {
        auto* action = form.findChild<QAction*>(name);
        ASSERT_TRUE(action) << name;
        EXPECT_EQ(action->text(), caption);
        EXPECT_TRUE(file->actions().contains(action)) << name;
    }
    PictureWidget* picture = form.Picture();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->objectName(), "Picture1");
    EXPECT_EQ(picture->width(), picture->height());
    EXPECT_EQ(picture->Image().pixelColor(10, 10), QColor(Qt::white));
}

}  // namespace
}  // namespace vexlor::ui
