// The Path menu driven as a user drives it: points placed with the pointer on Picture1, the
// menu items, and their prompts answered in the real input dialogs.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>

#include "support/test_app.h"
#include "support/working_directory.h"
#include "ui/form1.h"
#include "ui/picture_widget.h"

namespace vexlor::ui {
namespace {

struct SeenPrompt {
    QString title, label, defaultText;
};

class PathMenu : public ::testing::Test {
  protected:
    PathMenu() : cwd(dir.Dir()) {}
    void SetUp() override {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    // Answers the next input prompts one after another, noting what each showed.
    void Answer(std::deque<QString> answers) {
        pending = std::move(answers);
        QTimer::singleShot(0, [this] { AnswerNext(); });
    }
    void AnswerNext() {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog) << "no prompt is open";
        seen.push_back({dialog->windowTitle(), dialog->labelText(), dialog->textValue()});
        dialog->setTextValue(pending.front());
        pending.pop_front();
        if (!pending.empty()) QTimer::singleShot(0, [this] { AnswerNext(); });
        dialog->accept();
    }
    void Trigger(const char* name) { form.findChild<QAction*>(name)->trigger(); }
    // A press on Picture1 at a point of its 0..10000 scale.
    void PressAt(int x, int y) {
        PictureWidget* picture = form.Picture();
        const QPoint at(picture->width() * x / 10000, picture->height() * y / 10000);
        QTest::mouseClick(picture, Qt::LeftButton, Qt::NoModifier, at);
    }
    QString Caption(const char* name) { return form.findChild<QPushButton*>(name)->text(); }

    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    Form1 form;
    std::deque<QString> pending;
    std::vector<SeenPrompt> seen;
};

TEST_F(PathMenu, ABSplineThroughPointsPlacedWithThePointer) {
    QTest::mouseClick(form.findChild<QPushButton*>("YXIconCMD"), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QPushButton*>("PointONOFF"), Qt::LeftButton);
    EXPECT_EQ(Caption("PointONOFF"), "PointOn");
    PressAt(2500, 5000);
    PressAt(5000, 2500);
    PressAt(7500, 5000);
    ASSERT_EQ(form.State().points.PointCount, 3);
    Answer({"curve.dat", "10"});
    Trigger("BSplineCMD");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].title, "B-Spline Curve Fitter");
    EXPECT_EQ(seen[1].label, "Enter Number of Points To Create");
    EXPECT_EQ(seen[1].defaultText, "9");
    EXPECT_EQ(form.State().objects.Record(1), "PTH curve.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(Caption("PointONOFF"), "PointOff");
    // Midway the curve runs a third of the way up to the middle point (world y 1/3), well
    // below the marker there and above the chord between the ends.
    const QImage& image = form.Picture()->Image();
    bool drawnBetween = false;
    for (int y = image.height() * 3 / 10; y < image.height() * 45 / 100; ++y)
        if (image.pixel(image.width() / 2, y) == qRgb(0, 0, 0)) drawnBetween = true;
    EXPECT_TRUE(drawnBetween);
}

TEST_F(PathMenu, EveryGeneratorItemRunsItsCommand) {
    struct Item {
        const char* name;
        std::deque<QString> answers;
    };
    const Item items[] = {
        {"CircularCMD", {"c.dat", "1", "90", "3"}},
        {"ParabolicCMD", {"p.dat", "1", "4", "4"}},
        {"HelixCMD", {"h.dat", "1", "1", "2"}},
    };
    int count = 0;
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        seen.clear();
        Answer(item.answers);
        Trigger(item.name);
        EXPECT_EQ(seen.size(), item.answers.size());
        EXPECT_EQ(form.State().objects.ObjectCount, ++count);
        EXPECT_TRUE(std::filesystem::exists(item.answers.front().toStdString()));
    }
}

TEST_F(PathMenu, SaveWritesEveryPathTransformed) {
    testing::WriteFile("edge.dat", " 1 0 0\r\n");
    AppendRecord(form.State(), "PTH edge.dat 0.0 0.0 0.0 1 0 -1 2 2 2");
    Trigger("SavePathCMD");
    EXPECT_EQ(testing::ReadFile("edge.pth"), " 3             0            -1 \r\n");
}

}  // namespace
}  // namespace vexlor::ui
