// Exit and the window's close box in the real window: with unsaved changes they ask whether to
// save them, and each answer does what it says.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "support/test_app.h"
#include "ui/form1.h"
#include "undo/undo_recorder.h"

namespace vexlor::ui {
namespace {

const std::string Sphere = "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1";

// What one message box showed. The button captions are kept sorted, so a test can compare them
// whatever order the platform's style lays the buttons out in.
struct Asked {
    QString text;
    QStringList buttons;
};

// Answers the next message box with the button of that caption and notes what it showed.
void AnswerWith(const QString& caption, Asked& asked) {
    // The zero timer fires once an event loop runs, here the loop of the modal box itself.
    // AnswerWith must therefore come before the call that opens the box, and asked must outlive
    // that call because it is held by reference.
    QTimer::singleShot(0, [caption, &asked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        asked.text = box->text();
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            asked.buttons << b->text();
            if (b->text() == caption) chosen = b;
        }
        asked.buttons.sort();
        ASSERT_TRUE(chosen) << caption.toStdString();
        chosen->click();
    });
}

TEST(ExitWindow, TheCloseBoxAndExitAskToSaveAndEachAnswerDoesWhatItSays) {
    // closes tells whether the window is hidden afterwards, written whether the file is on disk.
    // In these cases only Cancel keeps the window and only Save writes.
    const struct {
        const char* answer;
        bool byCloseBox;
        bool closes;
        bool written;
    } cases[] = {
        {"Cancel", true, false, false},    {"Cancel", false, false, false},
        {"Don't Save", true, true, false}, {"Save", true, true, true},
        {"Save", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.byCloseBox ? " (close box)" : " (Exit)"));
        testing::TempDir dir;
        const std::string f = dir.Path("scene.cad");
        Form1 form;
        form.show();
        App& app = form.State();
        // The name lies in a fresh folder where no file has it yet, so finding it after the answer
        // proves that the answer wrote it.
        app.files.CurrentFile = f;
        RecordCommand(app, "SphereCMD", [&] { AppendRecord(app, Sphere); });
        form.SyncFromState();
        Asked asked;
        AnswerWith(c.answer, asked);
        if (c.byCloseBox)
            form.close();
        else
            form.findChild<QAction*>("ExitCMD")->trigger();
        EXPECT_EQ(asked.text.toStdString(), "Save the changes to " + f + " before exiting?");
        EXPECT_EQ(asked.buttons, (QStringList{"Cancel", "Don't Save", "Save"}));
        EXPECT_EQ(form.isVisible(), !c.closes);
        EXPECT_EQ(app.objects.ObjectCount, 1) << "the scene stays";
        EXPECT_EQ(std::filesystem::exists(f), c.written);
        if (c.written) {
            EXPECT_EQ(testing::ReadFile(f), "\"" + Sphere + "\"\r\n");
            EXPECT_TRUE(std::filesystem::exists(dir.Path("scene.tex")));
            EXPECT_TRUE(std::filesystem::exists(dir.Path("scene.wrl")));
        }
    }
}

TEST(ExitWindow, WithoutChangesTheCloseBoxAsksTheExitQuestionOnly) {
    Form1 form;
    form.show();
    Asked asked;
    // The match is on the exact caption, mnemonic ampersand included: plain "No" would find no
    // button.
    AnswerWith("&No", asked);
    form.close();
    EXPECT_EQ(asked.text.toStdString(), "Exit program now?");
    EXPECT_EQ(asked.buttons, (QStringList{"&No", "&Yes"}));
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace vexlor::ui
