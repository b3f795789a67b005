// File > Render Image through the fake platform: the output's default name, the job for each
// size and quality, and what happens to the picture when POV-Ray ends.

#include "export/final_render.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "commands/run_command.h"
#include "export/export_driver.h"
#include "state/app.h"
#include "support/fake_ray_trace.h"
#include "support/test_app.h"
#include "support/working_directory.h"
#include "undo/undo_commands.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Starts each test with one sphere in the scene, so that the render is not refused for lack of
// objects. dir must be declared before cwd, because members are initialised in that order and cwd
// is built from dir.
class FinalRender : public ::testing::Test {
  protected:
    FinalRender() : cwd(dir.Dir()) {
        // The final render and the preview get separate fakes, so a job sent to the wrong one can
        // be noticed.
        t.platform.finalRayTracing = &tracer;
        t.platform.rayTracing = &preview;
        AppendRecord(t.app, "SPH .5 0 0 0 0 0 0 1 1 1");
    }
    // Returns a reference into the job list, which is good until the list grows or is cleared. It
    // fits the point where exactly one job has been started since the last clear.
    const RayTraceJob& OnlyJob() {
        EXPECT_EQ(tracer.jobs.size(), 1u);
        return tracer.jobs.back();
    }

    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
    testing::FakeRayTrace tracer;
    testing::FakeRayTrace preview;
};

TEST_F(FinalRender, TheOutputIsNamedAfterTheSceneUntilTheUserNamesIt) {
    struct Case {
        std::string scene, expected;
    };
    // An empty scene name gives the default VEXLOR.png. Otherwise the folder is kept and the .cad
    // extension is replaced, whatever its case, while a name without an extension just gains .png.
    for (const Case& c : {Case{"", "VEXLOR.png"}, Case{"/home/u/house.cad", "/home/u/house.png"},
                          Case{"rel/ring.CAD", "rel/ring.png"}, Case{"noext", "noext.png"}}) {
        testing::TestApp fresh;
        fresh.app.files.CurrentFile = c.scene;
        RenderImageCMD(fresh.app);
        EXPECT_EQ(fresh.app.finalRender.output, c.expected) << c.scene;
        EXPECT_EQ(fresh.platform.shownDialogs, std::vector<std::string>{RenderImageDialogName});
    }
    t.app.files.CurrentFile = "a.cad";
    RenderImageCMD(t.app);
    // A name set by the user survives opening the dialog again for the same scene. Once
    // CurrentFile changes to b.cad the name is derived afresh, so a picture of the new scene does
    // not take the old one's name.
    t.app.finalRender.output = "mine.png";
    RenderImageCMD(t.app);
    EXPECT_EQ(t.app.finalRender.output, "mine.png");
    t.app.files.CurrentFile = "b.cad";
    RenderImageCMD(t.app);
    EXPECT_EQ(t.app.finalRender.output, "b.png");

    // The extension is added, not exchanged: x.jpg becomes x.jpg.png. An existing .PNG in capitals
    // is accepted as it stands.
    for (const auto& [typed, written] : std::vector<std::pair<std::string, std::string>>{
             {"x.png", "x.png"}, {"x.PNG", "x.PNG"}, {"x.jpg", "x.jpg.png"}, {"x", "x.png"}})
        EXPECT_EQ(WithPngExtension(typed), written) << typed;
}

TEST_F(FinalRender, EachQualityRendersWithItsOwnSettingsAtTheChosenSize) {
    struct Case {
        RenderQuality quality;
        std::vector<std::string> settings;
    };
    for (const Case& c :
         {Case{RenderQuality::Draft, {"-A", "+Q7"}}, Case{RenderQuality::Normal, {"+A0.3"}},
          Case{RenderQuality::High, {"+A0.1", "+AM2", "+R3", "+Q11"}}}) {
        // OnlyJob expects a single job, so those of the earlier qualities are dropped first.
        tracer.jobs.clear();
        t.app.finalRender.quality = c.quality;
        t.app.finalRender.width = 1280;
        t.app.finalRender.height = 720;
        RunNamedCommand(t.app, "RenderImageOKCMD");
        std::vector<std::string> expected = {
            "povray", "+Ipreview.pov", "+Opreview.png", "+W1280", "+H720", "+FN", "-D"};
        // The common arguments come first and the quality's own follow. Draft turns antialiasing
        // off with -A, while Normal and High turn it on, High with the smaller threshold of 0.1.
        expected.insert(expected.end(), c.settings.begin(), c.settings.end());
        EXPECT_EQ(OnlyJob().arguments, expected);
        EXPECT_TRUE(t.app.finalRender.rendering);
        EXPECT_EQ(t.app.finalRender.note, "Rendering 1280 x 720...");
        // Ending the job is part of each round: a second start during a running render would only
        // beep. Cancelling also shows that the working folder is removed when no picture was made.
        RayTraceResult cancelled;
        cancelled.end = RayTraceEnd::Cancelled;
        tracer.Finish(cancelled);
        EXPECT_EQ(t.app.finalRender.note, "The render was cancelled.");
        EXPECT_FALSE(std::filesystem::exists(OnlyJob().workingDirectory));
    }
    EXPECT_TRUE(preview.jobs.empty()) << "the final render leaves the preview alone";
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(FinalRender, TheFinishedPictureIsSavedUnderTheChosenNameAndShown) {
    // The name is relative and has no extension. The saved picture is expected as final.png under
    // the full path of the working directory.
    t.app.finalRender.output = "out/final";
    std::filesystem::create_directory(dir.Path("out"));
    RunNamedCommand(t.app, "RenderImageOKCMD");
    // The path is copied now because the folder is gone after Finish, and the check for that still
    // needs its name.
    const std::string folder = OnlyJob().workingDirectory;
    // The fake renders nothing, so the test puts the picture where POV-Ray would have written it.
    // It must be there before Finish, which moves on to saving it.
    WriteFile(folder + "/preview.png", "PNG bytes");
    tracer.Report(40);
    EXPECT_EQ(t.app.finalRender.percent, 40);
    // A default RayTraceResult stands for a render that ended normally.
    tracer.Finish({});
    const std::string saved = (dir.Dir() / "out" / "final.png").string();
    EXPECT_EQ(ReadFile(saved), "PNG bytes");
    EXPECT_EQ(t.app.finalRender.picturePath, saved);
    EXPECT_EQ(t.app.finalRender.pictureCount, 1);
    EXPECT_EQ(t.app.finalRender.note, "Saved " + saved + ".");
    EXPECT_FALSE(t.app.finalRender.rendering);
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_TRUE(t.platform.messages.empty());
    // The render was no edit of the scene.
    EXPECT_FALSE(CanUndo(t.app));
}

TEST_F(FinalRender, RefusalsAndFailuresAreTold) {
    // A width of 0 and a height of 9000 are each refused with a message, and no job is started.
    // Both values are put back to a valid size before the next step.
    t.app.finalRender.width = 0;
    RunNamedCommand(t.app, "RenderImageOKCMD");
    t.app.finalRender.width = 640;
    t.app.finalRender.height = 9000;
    RunNamedCommand(t.app, "RenderImageOKCMD");
    t.app.finalRender.height = 480;
    EXPECT_TRUE(tracer.jobs.empty());

    // The folder to save in is missing.
    t.app.finalRender.output = dir.Path("no/such/folder/x.png");
    RunNamedCommand(t.app, "RenderImageOKCMD");
    // The render itself succeeds here, so the message and the note below come from saving into the
    // missing folder.
    WriteFile(OnlyJob().workingDirectory + "/preview.png", "PNG");
    // This start is turned away without a message, which is why five messages are expected at the
    // end although the command is refused or fails in six places.
    RunNamedCommand(t.app, "RenderImageOKCMD");  // still running: a beep
    tracer.Finish({});
    EXPECT_EQ(t.app.finalRender.note, "The picture was not saved.");
    EXPECT_EQ(t.app.finalRender.pictureCount, 0);
    EXPECT_EQ(t.platform.beeps, 1);

    RayTraceResult failed;
    failed.exitStatus = 1;
    // The line break at the end is not part of the message shown, as the comparison with
    // messages[3] below tells.
    failed.messages = "Fatal error in parser: Cannot parse input.\n";
    RunNamedCommand(t.app, "RenderImageOKCMD");
    tracer.Finish(failed);
    EXPECT_EQ(t.app.finalRender.note, "POV-Ray could not render the scene.");

    // A platform without a ray tracer is reported by its own message, even though the scene and
    // the size are valid.
    t.platform.finalRayTracing = nullptr;
    RunNamedCommand(t.app, "RenderImageOKCMD");
    ASSERT_EQ(t.platform.messages.size(), 5u);
    EXPECT_EQ(t.platform.messages[0].text, RenderSizeMessage);
    EXPECT_EQ(t.platform.messages[1].text, RenderSizeMessage);
    EXPECT_EQ(t.platform.messages[1].title, RenderImageTitle);
    EXPECT_EQ(t.platform.messages[2].title, RenderImageTitle);
    EXPECT_EQ(t.platform.messages[3].text, "Fatal error in parser: Cannot parse input.");
    EXPECT_EQ(t.platform.messages[4].text, NoRayTracingMessage);

    // A second app without objects has a tracer, so the missing objects are the one reason left
    // for the refusal.
    testing::TestApp empty;
    empty.platform.finalRayTracing = &tracer;
    RenderImageOKCMD(empty.app);
    EXPECT_EQ(empty.platform.MessageTexts(), std::vector<std::string>{NoObjectsMessage});
}

}  // namespace
}  // namespace vexlor
