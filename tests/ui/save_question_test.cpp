// The question before Save overwrites a file that Open loaded only partly, in the real window:
// No is its default button, so Enter keeps the file.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "files/geometry_files.h"
#include "support/test_app.h"
#include "ui/form1.h"

namespace vexlor::ui {
namespace {

TEST(TruncatedSaveQuestion, HasNoAsItsDefaultSoEnterKeepsTheFile) {
    testing::TempDir dir;
    std::string cad;
    for (int i = 1; i <= 120; ++i) cad += "\"SPH " + std::to_string(i) + " 0 0 0 0 0 0 1 1 1\"\r\n";
    const std::string f = dir.Path("big.cad");
    testing::WriteFile(f, cad);
    testing::WriteFile(dir.Path("big.tex"), "");
    Form1 form;
    // The load's own warning is answered first.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    ASSERT_TRUE(LoadGeometrySet(form.State(), f));
    form.State().files.CurrentFile = f;

    QString question;
    bool noIsDefault = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        question = box->text();
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    form.findChild<QAction*>("SaveCMD")->trigger();
    EXPECT_EQ(question.toStdString(), f +
                                          " held 120 objects; this scene has the first 100. "
                                          "Overwrite " +
                                          f + " and lose the other 20?");
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(testing::ReadFile(f), cad);
}

}  // namespace
}  // namespace vexlor::ui
