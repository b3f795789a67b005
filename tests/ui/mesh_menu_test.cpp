// The Object > Sweep, Object > Extrude and Poly menus driven as a user drives them: points
// placed on Picture1, the menu items, and their prompts answered in the real input dialogs.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

#include "files/data_files.h"
#include "support/test_app.h"
#include "support/working_directory.h"
#include "ui/form1.h"
#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

class MeshMenus : public ::testing::Test {
  protected:
    MeshMenus() : cwd(dir.Dir()) {}
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.findChild<QPushButton*>("YXIconCMD"), Qt::LeftButton);
    }
    // Answers the next input prompts one after another, noting each message.
    void Answer(std::deque<QString> answers) {
        pending = std::move(answers);
        QTimer::singleShot(0, [this] { AnswerNext(); });
    }
    void AnswerNext() {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog) << "no prompt is open";
        labels.push_back(dialog->labelText().toStdString());
        dialog->setTextValue(pending.front());
        pending.pop_front();
        if (!pending.empty()) QTimer::singleShot(0, [this] { AnswerNext(); });
        dialog->accept();
    }
    // Switches point creation on and presses Picture1 at points of its 0..10000 scale.
    void PlacePoints(std::initializer_list<QPoint> points) {
        QTest::mouseClick(form.findChild<QPushButton*>("PointONOFF"), Qt::LeftButton);
        PictureWidget* picture = form.Picture();
        for (const QPoint& p : points)
            QTest::mouseClick(
                picture, Qt::LeftButton, Qt::NoModifier,
                QPoint(picture->width() * p.x() / 10000, picture->height() * p.y() / 10000));
    }
    // Whether a pixel within `reach` of the point of the 0..10000 scale is black.
    bool BlackNear(int x, int y, int reach = 1) {
        const QImage& image = form.Picture()->Image();
        const int cx = image.width() * x / 10000, cy = image.height() * y / 10000;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                if (image.pixel(cx + dx, cy + dy) == qRgb(0, 0, 0)) return true;
        return false;
    }

    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    Form1 form;
    std::deque<QString> pending;
    std::vector<std::string> labels;
};

TEST_F(MeshMenus, SweepingAProfileInTwelveSegments) {
    PlacePoints({{7500, 7500}, {7500, 2500}});
    Answer({"tube.swp", "360", "12"});
    form.findChild<QAction*>("SweepPointsCMD")->trigger();
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Filename:", "Sweep Angle(deg)?", "# of segments?"}));
    EXPECT_EQ(form.State().objects.Record(1), "SWP tube.swp 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(ReadTriangleFile("tube.swp")->size(), 24u);
    EXPECT_EQ(form.State().points.PointCount, 0);
    EXPECT_EQ(form.findChild<QPushButton*>("PointONOFF")->text(), "PointOff");
    // Seen from the front the tube is a band from x = -0.5 to 0.5: its left edge is drawn.
    EXPECT_TRUE(BlackNear(2500, 5000));
}

TEST_F(MeshMenus, ExtrudingAnOutline) {
    PlacePoints({{5000, 5000}, {7500, 5000}, {7500, 2500}});
    Answer({"wall.raw", "1"});
    form.findChild<QAction*>("ExtrudePointsCMD")->trigger();
    EXPECT_EQ(labels, (std::vector<std::string>{"Filename:", "Extrude length:"}));
    EXPECT_EQ(ReadTriangleFile("wall.raw")->size(), 4u);
}

TEST_F(MeshMenus, AnLShapedPolygonLeavesItsNotchEmpty) {
    // The L from (0, 0) to (0.5, 0.5) in world units, its notch the square (0.25..0.5)².
    PlacePoints(
        {{5000, 5000}, {7500, 5000}, {7500, 3750}, {6250, 3750}, {6250, 2500}, {5000, 2500}});
    Answer({"ell.raw"});
    form.findChild<QAction*>("PolyFreeHandCMD")->trigger();
    EXPECT_EQ(ReadTriangleFile("ell.raw")->size(), 4u);
    EXPECT_EQ(form.State().points.PointCount, 6);
    // A diagonal of the L's own square is drawn; nothing crosses the middle of the notch.
    EXPECT_TRUE(BlackNear(5625, 4375));
    EXPECT_FALSE(BlackNear(6875, 3125, 3));
}

}  // namespace
}  // namespace vexlor::ui
