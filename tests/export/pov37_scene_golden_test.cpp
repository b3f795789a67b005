// The POV-Ray 3.7 scene of every kind, nested groups and the two cameras, against expected files.

#include <gtest/gtest.h>

#include <filesystem>

#include "export/export_driver.h"
#include "export/pov37_export.h"
#include "state/app.h"
#include "support/every_kind_scene.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor {
namespace {

class Pov37Golden : public ::testing::Test {
  protected:
    // The working directory is switched before the scene is built, so bare names such as hills.gif
    // and the exported file are looked up in the temporary folder.
    Pov37Golden() : cwd(dir.Dir()) { testing::BuildEveryKindScene(t.app, dir.Dir().string()); }

    // The answer must be queued before the export asks for the name. The result is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string Export(const std::string& name) {
        t.platform.AnswerPrompt(name);
        EXPECT_EQ(ExportScene(t.app, SceneFormat::Pov37), ExportResult::Written);
        return testing::ReadFile(name);
    }

    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
};

constexpr const char* PatchNote =
    "Object 23 (BEZ): a patch has no inside, so it cannot be part of a difference or an "
    "intersection; it was left out.";

TEST_F(Pov37Golden, EveryKindSeenAsTheIsoView) {
    EXPECT_TRUE(testing::MatchesGolden("export/every_kind_37.pov", Export("every_kind_37.pov")));
    // Both height-field images are missing and a patch cannot cut: one message names them all.
    ASSERT_EQ(t.platform.messages.size(), 1u);
    // The missing images come first and the patch note follows on its own line, in a single
    // message box.
    EXPECT_EQ(t.platform.messages[0].text,
              MissingImagesMessage({"hills.gif", "cliff.PNG"}) + "\n" + PatchNote);
    EXPECT_EQ(t.platform.messages[0].title, Pov37Title);
}

TEST_F(Pov37Golden, TheCameraDialogsCamera) {
    t.app.exports.Camera.CameraStatus = true;
    // With both images present the message shrinks to the patch note. Their content is no real
    // picture: the exporter does not load it.
    testing::WriteFile("hills.gif", "GIF89a");
    testing::WriteFile("cliff.PNG", "png");
    EXPECT_TRUE(testing::MatchesGolden("export/camera_37.pov", Export("camera_37.pov")));
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{PatchNote});
}

// The extension is replaced, or added where there is none, and the folder is kept. A scene without
// a name gets the default one.
TEST(ExportPov37, TheOfferedNameFollowsTheScene) {
    EXPECT_EQ(Pov37NameFor(""), "VEXLOR.pov");
    EXPECT_EQ(Pov37NameFor("tour.cad"), "tour.pov");
    EXPECT_EQ(Pov37NameFor("scenes/tour.cad"), "scenes/tour.pov");
    EXPECT_EQ(Pov37NameFor("noext"), "noext.pov");
}

TEST(ExportPov37, AsksForTheNameWithItsTitleAndDefaultAndACancelWritesNothing) {
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    testing::TestApp t;
    // An empty scene is refused before the name is asked for: the count of 1 prompt further down
    // belongs to the second export.
    EXPECT_EQ(ExportPov37(t.app), ExportResult::NoObjects);
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{NoObjectsMessage});
    EXPECT_EQ(t.platform.messages[0].title, Pov37Title);

    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    t.platform.AnswerPrompt("");
    EXPECT_EQ(ExportPov37(t.app), ExportResult::Cancelled);
    ASSERT_EQ(t.platform.shownPrompts.size(), 1u);
    EXPECT_EQ(t.platform.shownPrompts[0].message, ExportPromptMessage);
    EXPECT_EQ(t.platform.shownPrompts[0].title, "Export to POV-Ray 3.7");
    EXPECT_EQ(t.platform.shownPrompts[0].defaultText, "VEXLOR.pov");
    EXPECT_TRUE(std::filesystem::is_empty(dir.Dir()));

    t.platform.AnswerPrompt("VEXLOR.pov");
    POV37CMD(t.app);
    // rfind with position 0 looks at the start of the text alone, so a result of 0 means that the
    // file begins with this line.
    EXPECT_EQ(testing::ReadFile("VEXLOR.pov")
                  .rfind("// VEXLOR.pov: a POV-Ray 3.7 scene generated with VEXLOR 2.0b\r\n", 0),
              0u);
}

}  // namespace
}  // namespace vexlor
