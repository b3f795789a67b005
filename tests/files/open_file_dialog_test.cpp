/*
 * Exercises the file chooser through a scripted test platform: each test queues the user's answer
 * first, as a cancel, a chosen path or a handler, and then calls OpenFileDialog. The returned path
 * is compared with what the call leaves in app.files, where the current and previous names, the
 * caption and the pattern outlive a single call. JoinPath and MatchesPattern are checked at the
 * end as plain functions.
 */
#include "files/open_file_dialog.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::TestApp;

TEST(OpenFileDialog, CancelReturnsEmptyAndChangesNothing) {
    TestApp t;
    t.app.files.CurrentFile = "/a/current.cad";
    t.app.files.PreviousFile = "/a/previous.cad";
    t.CancelFileDialog();
    EXPECT_EQ(OpenFileDialog(t.app, "Load Geometry File", "*.cad"), "");
    EXPECT_EQ(t.app.files.CurrentFile, "/a/current.cad");
    EXPECT_EQ(t.app.files.PreviousFile, "/a/previous.cad");
}

// The return value, CurrentFile and PreviousFile move together: the second confirmation pushes
// /data/first.cad down one place.
TEST(OpenFileDialog, ConfirmedChoicesShiftCurrentIntoPrevious) {
    TestApp t;
    t.ChooseFile("/data/first.cad");
    EXPECT_EQ(OpenFileDialog(t.app, "Load Geometry File", "*.cad"), "/data/first.cad");
    EXPECT_EQ(t.app.files.PreviousFile, "");
    t.ChooseFile("/data/second.bez");
    EXPECT_EQ(OpenFileDialog(t.app, "Select", "*.bez"), "/data/second.bez");
    EXPECT_EQ(t.app.files.PreviousFile, "/data/first.cad");
    EXPECT_EQ(t.app.files.CurrentFile, "/data/second.bez");
}

TEST(OpenFileDialog, CaptionAndPatternPersistUntilChanged) {
    TestApp t;
    EXPECT_EQ(t.app.files.Dialog.Caption, "Files");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
    t.CancelFileDialog();
    OpenFileDialog(t.app, "Select Image File For HeightField", "*.*");
    t.CancelFileDialog();
    // With no pattern argument the "*.*" of the cancelled call before it stays in force, while the
    // caption is replaced.
    OpenFileDialog(t.app, "Merge A Geometry File");
    EXPECT_EQ(t.app.files.Dialog.Caption, "Merge A Geometry File");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.*");
}

TEST(OpenDialogOK, WithoutASelectionSaysSoAndStaysOpen) {
    TestApp t;
    // The handler acts while the dialog is up, so it can look at the dialog between OK and Cancel.
    t.platform.OnDialog(OpenDialogName, [&] {
        t.app.files.Dialog.Directory = "/data";
        t.app.files.Dialog.SelectedFile = "";
        OpenDialogOKCMD(t.app);
        EXPECT_TRUE(t.platform.visibleDialogs.count(OpenDialogName)) << "the dialog must stay open";
        OpenDialogCancelCMD(t.app);
    });
    EXPECT_EQ(OpenFileDialog(t.app, "Load Geometry File"), "");
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Select a file first");
    EXPECT_EQ(t.platform.messages[0].buttons, MessageButtons::Ok);
}

TEST(JoinPath, ExactlyOneSeparator) {
    EXPECT_EQ(JoinPath("/data", "a.cad"), "/data/a.cad");
    EXPECT_EQ(JoinPath("/", "a.cad"), "/a.cad");
    EXPECT_EQ(JoinPath("/data/", "a.cad"), "/data/a.cad");
}

TEST(MatchesPattern, ExtensionPatterns) {
    EXPECT_TRUE(MatchesPattern("scene.cad", "*.cad"));
    EXPECT_TRUE(MatchesPattern("SCENE.CAD", "*.cad"));
    EXPECT_FALSE(MatchesPattern("scene.cad.bak", "*.cad"));
    EXPECT_FALSE(MatchesPattern("scene.tex", "*.cad"));
    // This name has no dot, so "*.*" cannot be matched literally.
    EXPECT_TRUE(MatchesPattern("README", "*.*"));
    EXPECT_TRUE(MatchesPattern("patch.bez", "*.cad;*.bez"));
}

}  // namespace
}  // namespace vexlor
