/*
 * Runs LoadPathCMD against a scripted file dialog. A chosen file becomes a PTH record, which is
 * made current and shown in ObjectText, while a cancelled dialog or a name holding a blank adds
 * nothing. The dialog is shared with the geometry files, so its pattern must be back at *.cad
 * afterwards.
 */
#include <gtest/gtest.h>

#include "create/primitives.h"
#include "curves/path_commands.h"
#include "files/open_file_dialog.h"
#include "shell/startup.h"
#include "state/app.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

// Load only names the file; nothing is read or written.
class LoadPath : public ::testing::Test {
  protected:
    LoadPath() { NewScene(t.app); }
    testing::TestApp t;
};

TEST_F(LoadPath, AddsThePathOfTheChosenFileAndKeepsTheGeometryFileName) {
    t.app.files.CurrentFile = "/models/scene.cad";
    t.ChooseFile("/data/profile.dat");
    // The file is only named: it does not have to exist.
    LoadPathCMD(t.app);
    EXPECT_EQ(t.app.files.Dialog.Caption, LoadPathCaption);
    EXPECT_EQ(t.app.objects.Record(1), "PTH /data/profile.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    EXPECT_EQ(t.app.form.Get("ObjectText"), t.app.objects.Record(1));
    EXPECT_EQ(t.app.files.CurrentFile, "/models/scene.cad");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
}

TEST_F(LoadPath, TheDialogListsEveryFile) {
    std::string pattern;
    // The pattern has to be read while the dialog is open, since the command puts *.cad back
    // before it returns.
    t.platform.OnDialog(OpenDialogName, [&] {
        pattern = t.app.files.Dialog.Pattern;
        OpenDialogCancelCMD(t.app);
    });
    LoadPathCMD(t.app);
    EXPECT_EQ(pattern, "*.*");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
}

TEST_F(LoadPath, AFileWhosePathHoldsABlankIsRefused) {
    t.ChooseFile("/my data/profile.dat");
    LoadPathCMD(t.app);
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{BlankFileNameMessage});
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
}

}  // namespace
}  // namespace vexlor
