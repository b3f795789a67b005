// Whole scene files of every kind, nested groups and the scene blocks, against expected files.

#include <gtest/gtest.h>

#include "export/export_driver.h"
#include "state/app.h"
#include "support/every_kind_scene.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor {
namespace {

// Each test gets a fresh fixture with the full scene, so a block switched on in one test doesn't
// show in another's file.
class SceneGolden : public ::testing::Test {
  protected:
    // The working directory is set in the initialiser list, so the scene is built with it already
    // in place.
    SceneGolden() : cwd(dir.Dir()) { testing::BuildEveryKindScene(t.app, dir.Dir().string()); }

    // The answer must be waiting before ExportScene asks for a file name. The text is read back
    // from the disk, so the comparison covers what was really written.
    std::string Export(SceneFormat format, const std::string& name) {
        t.platform.AnswerPrompt(name);
        EXPECT_EQ(ExportScene(t.app, format), ExportResult::Written);
        return testing::ReadFile(name);
    }

    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
};

TEST_F(SceneGolden, PovEveryKind) {
    EXPECT_TRUE(testing::MatchesGolden("export/every_kind.pov",
                                       Export(SceneFormat::Pov, "every_kind.pov")));
}

TEST_F(SceneGolden, PolyrayEveryKind) {
    EXPECT_TRUE(testing::MatchesGolden("export/every_kind.pi",
                                       Export(SceneFormat::Polyray, "every_kind.pi")));
}

TEST_F(SceneGolden, PovWithTheCameraBlock) {
    t.app.exports.Camera.CameraStatus = true;
    EXPECT_TRUE(
        testing::MatchesGolden("export/camera.pov", Export(SceneFormat::Pov, "camera.pov")));
}

TEST_F(SceneGolden, PolyrayWithTheViewpointBlockAndADitherLine) {
    t.app.exports.Viewpoint.ViewpointStatus = true;
    // The dither value is a text, and it is set together with the status that switches the
    // viewpoint block on.
    t.app.exports.Viewpoint.viewpointditherrays = "2";
    EXPECT_TRUE(testing::MatchesGolden("export/viewpoint.pi",
                                       Export(SceneFormat::Polyray, "viewpoint.pi")));
}

}  // namespace
}  // namespace vexlor
