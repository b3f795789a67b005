// Render Preview through the fake platform and a ray tracer that only records its jobs.

#include "export/render_preview.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "export/export_driver.h"
#include "export/pov37_export.h"
#include "state/app.h"
#include "support/fake_ray_trace.h"
#include "support/test_app.h"
#include "support/working_directory.h"
#include "view/projection.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// What POV-Ray 3.7 writes for a scene that names an unknown texture (its banner shortened).
const std::string ParseFailure =
    "Persistence of Vision(tm) Ray Tracer Version 3.7.0.10.unofficial\n"
    "  Warning Stream to console.......On \n"
    "==== [Parsing...] ==========================================================\n"
    "File 'preview.pov' line 22: Parse Error: Expected 'texture identifier', undeclared\n"
    " identifier 'Jadee' found instead\n"
    "Fatal error in parser: Cannot parse input.\n"
    "Render failed\n";

class RenderPreview : public ::testing::Test {
  protected:
    RenderPreview() : cwd(dir.Dir()) { t.platform.rayTracing = &tracer; }

    // The count is checked at every call, so Scene and WritePicture, which come through here, also
    // fail once a test has started a second render. ASSERT_EQ can't be used in a function that
    // returns a value.
    const RayTraceJob& OnlyJob() {
        EXPECT_EQ(tracer.jobs.size(), 1u);
        return tracer.jobs.back();
    }
    std::string Scene() { return ReadFile(OnlyJob().workingDirectory + "/preview.pov"); }
    // POV-Ray's picture, as it would write it.
    void WritePicture() { WriteFile(OnlyJob().workingDirectory + "/preview.png", "PNG"); }

    // Declared before cwd, whose constructor takes this folder's path: members are built in the
    // order of declaration and destroyed in reverse.
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
    testing::FakeRayTrace tracer;
};

TEST_F(RenderPreview, WithoutObjectsItSaysSoAndRunsNothing) {
    RenderPreviewCMD(t.app);
    // Stops the test here, so that messages[0] isn't read from an empty list.
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, NoObjectsMessage);
    EXPECT_EQ(t.platform.messages[0].title, RenderTitle);
    EXPECT_EQ(t.platform.beeps, 1);
    EXPECT_TRUE(tracer.jobs.empty());
}

TEST_F(RenderPreview, APlatformWithoutARayTracerSaysSo) {
    t.platform.rayTracing = nullptr;
    // With an object in the scene, the message about missing objects can't be the one that comes.
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    RenderPreviewCMD(t.app);
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{NoRayTracingMessage});
}

TEST_F(RenderPreview, RunsPovRayInAFolderOfItsOwnAndShowsTheWindow) {
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    t.app.render.width = 160;
    t.app.render.height = 120;
    RenderPreviewCMD(t.app);
    const RayTraceJob& job = OnlyJob();
    // The order of the arguments counts too. The file names have no folder, so they hold only
    // relative to the job's working directory; the width of 160 set above becomes +W160.
    EXPECT_EQ(job.arguments, (std::vector<std::string>{"povray", "+Ipreview.pov", "+Opreview.png",
                                                       "+W160", "+H120", "+FN", "-D", "+A0.3"}));
    EXPECT_NE(job.workingDirectory, dir.Dir().string());
    EXPECT_TRUE(std::filesystem::is_directory(job.workingDirectory));
    EXPECT_TRUE(t.app.render.rendering);
    EXPECT_EQ(t.platform.shownDialogs, std::vector<std::string>{RenderPreviewDialogName});
    // No light in the scene: a key light and a fill light beside the camera.
    const std::string scene = Scene();
    EXPECT_NE(scene.find("// The scene has no light: a key light above and to the right of the "
                         "camera, a fill light from the left\r\nlight_source { "),
              std::string::npos)
        << scene;
    // A second F5 while POV-Ray works starts nothing.
    RenderPreviewCMD(t.app);
    // The tracer never reported an end, so the first render still holds the place. The single beep
    // belongs to the second call; the first one makes none.
    EXPECT_EQ(tracer.jobs.size(), 1u);
    EXPECT_EQ(t.platform.beeps, 1);
}

TEST_F(RenderPreview, ASceneWithALightGetsNoOtherAndTheExportIsLitAsThePreview) {
    // The second group of three numbers, 1 2 3, is the light's position in the scene text checked
    // below.
    AppendRecord(t.app, "LTS 0 0 0 1 2 3 .25 .25 .25");
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    RenderPreviewCMD(t.app);
    const std::string scene = Scene();
    EXPECT_EQ(scene.find("The scene has no light"), std::string::npos);
    EXPECT_NE(scene.find("light_source { <1, 2, 3> color White }"), std::string::npos);

    // Without a light, the exported file carries the preview's lights: it renders alike.
    t.app.objects.Records[1] = "BOX 0 0 0 0 0 0 1 1 1";
    // Records count from 1: the box has just taken the light's place at 1 and the sphere stays at
    // 2, so there are still two objects but no light.
    t.app.objects.Records[2] = "SPH 1 0 0 0 0 0 0 1 1 1";
    // The preview's text is made directly, because the render started above is still running and
    // another RenderPreviewCMD would start nothing.
    Pov37Options options = Pov37OptionsFor(t.app, "preview.pov");
    options.preview = true;
    const std::string preview = Pov37SceneText(t.app.objects, options).text;
    t.platform.AnswerPrompt("plain.pov");
    ASSERT_EQ(ExportPov37(t.app), ExportResult::Written);
    const std::string plain = ReadFile("plain.pov");
    // Cuts out the part from the comment line up to the first "shadowless }" after it, or gives an
    // empty text when the comment isn't there.
    const auto lights = [](const std::string& text) {
        const size_t from = text.find("// The scene has no light");
        return from == std::string::npos ? std::string()
                                         : text.substr(from, text.find("shadowless }") - from);
    };
    // Without this check, two scenes that both lack the lights would compare as equal.
    EXPECT_NE(lights(plain), "");
    EXPECT_EQ(lights(plain), lights(preview));
}

TEST_F(RenderPreview, AFinishedRenderShowsThePictureOfTheStateItStartedFrom) {
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    RenderPreviewCMD(t.app);
    tracer.Report(42);
    EXPECT_EQ(t.app.render.percent, 42);
    // Changes after the start belong to the next render.
    SetViewAngles(t.app.view, 0, 0, 0);
    AppendRecord(t.app, "BOX 0 0 0 0 0 0 1 1 1");
    WritePicture();
    // The view and the records have changed by now, yet the state below must still hold the one
    // sphere and the angle from before SetViewAngles.
    tracer.Finish({RayTraceEnd::Finished, 0, "POV-Ray finished"});
    const RenderPreviewState& r = t.app.render;
    EXPECT_FALSE(r.rendering);
    EXPECT_EQ(r.imageCount, 1);
    EXPECT_EQ(r.imagePath, OnlyJob().workingDirectory + "/preview.png");
    EXPECT_EQ(r.imageRecords, std::vector<std::string>{"SPH 1 0 0 0 0 0 0 1 1 1"});
    EXPECT_EQ(r.imageView.ViewA, 0.4f);
    EXPECT_EQ(r.note, "");
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(RenderPreview, WarningsOfAFinishedRenderGoToTheNoteLine) {
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    RenderPreviewCMD(t.app);
    WritePicture();
    // The warning runs over two lines, the second starting with a space. The note keeps both and
    // drops the closing "POV-Ray finished" and the last line break.
    tracer.Finish({RayTraceEnd::Finished, 0,
                   "File 'preview.pov' line 3: Parse Warning: Should have at least 2 objects in\n"
                   " csg.\nPOV-Ray finished\n"});
    EXPECT_EQ(t.app.render.note,
              "File 'preview.pov' line 3: Parse Warning: Should have at least 2 objects in\n csg.");
    EXPECT_EQ(t.app.render.imageCount, 1);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(RenderPreview, PovRaysOwnErrorTextIsTheMessage) {
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    RenderPreviewCMD(t.app);
    // Finished with 1 instead of 0 is a failed run: the message starts at the line with the parse
    // error, leaving out the banner, and no picture is counted.
    tracer.Finish({RayTraceEnd::Finished, 1, ParseFailure});
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].title, RayTracerErrorTitle);
    EXPECT_TRUE(testing::SameText(
        "File 'preview.pov' line 22: Parse Error: Expected 'texture identifier', undeclared\n"
        " identifier 'Jadee' found instead\n"
        "Fatal error in parser: Cannot parse input.\n"
        "Render failed",
        t.platform.messages[0].text));
    EXPECT_EQ(t.app.render.imageCount, 0);
    EXPECT_FALSE(t.app.render.rendering);
}

TEST_F(RenderPreview, AMissingPovRaySaysHowToInstallIt) {
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    RenderPreviewCMD(t.app);
    // NotStarted has a message of its own, and rendering must go back to false here as well, or
    // the next F5 would only beep.
    tracer.Finish({RayTraceEnd::NotStarted, 0, ""});
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{NoPovRayMessage});
    EXPECT_FALSE(t.app.render.rendering);
}

TEST_F(RenderPreview, CancelStopsTheRunningRenderOnly) {
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    // No render is running yet, so the tracer must not be asked to cancel.
    RenderCancelCMD(t.app);
    EXPECT_EQ(tracer.cancels, 0);
    RenderPreviewCMD(t.app);
    RenderCancelCMD(t.app);
    EXPECT_EQ(tracer.cancels, 1);
    // Cancelling only asks the tracer to stop; the note about it is checked after the tracer has
    // reported the end as Cancelled.
    tracer.Finish({RayTraceEnd::Cancelled, 0, ""});
    EXPECT_EQ(t.app.render.note, "The render was cancelled.");
    EXPECT_EQ(t.app.render.imageCount, 0);
    EXPECT_TRUE(t.platform.messages.empty());
}

// One missing image doesn't stop the render: its object becomes a comment in the scene, and the
// note names the file at the end. The image that exists is copied under a new name, hills.png as
// image1.png, which the scene refers to without a folder.
TEST_F(RenderPreview, HeightFieldImagesAreCopiedBesideTheSceneAndMissingOnesNamed) {
    WriteFile("hills.png", "image bytes");
    AppendRecord(t.app, "HFL hills.png 0 0 0 0 0 0 1 1 1");
    AppendRecord(t.app, "HFL gone.gif 0 0 0 0 0 0 1 1 1");
    RenderPreviewCMD(t.app);
    const std::string scene = Scene();
    EXPECT_NE(scene.find("height_field { png \"image1.png\"\r\n"), std::string::npos) << scene;
    EXPECT_NE(scene.find("// HEIGHT_FIELD \"gone.gif\" left out: the image file is missing\r\n"),
              std::string::npos)
        << scene;
    EXPECT_EQ(ReadFile(OnlyJob().workingDirectory + "/image1.png"), "image bytes");
    WritePicture();
    tracer.Finish({RayTraceEnd::Finished, 0, ""});
    EXPECT_EQ(t.app.render.note, MissingImagesMessage({"gone.gif"}));
}

TEST_F(RenderPreview, AFolderThatCannotBeWrittenNamesTheReason) {
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    const std::string folder = dir.Path("no-such-folder");
    // Called directly to choose the folder, since RenderPreviewCMD makes one of its own.
    const PreparedRender render = PrepareRender(t.app, folder, 64, 64);
    EXPECT_EQ(render.problem, "Could not write " + folder +
                                  "/preview.pov: The directory does not exist. Nothing was "
                                  "rendered.");
}

TEST_F(RenderPreview, ParsingUntilTheFirstPercentageAndCancelClearsThePicture) {
    AppendRecord(t.app, "SPH 1 0 0 0 0 0 0 1 1 1");
    RenderPreviewCMD(t.app);
    // Has to come before the second render, as WritePicture accepts only a single job.
    WritePicture();
    tracer.Finish({RayTraceEnd::Finished, 0, ""});
    // Makes sure there is a picture to clear, otherwise the empty path checked at the end would
    // prove nothing.
    ASSERT_FALSE(t.app.render.imagePath.empty());
    RenderPreviewCMD(t.app);
    EXPECT_TRUE(t.app.render.parsing);
    EXPECT_EQ(t.app.render.note, "Parsing...");
    // The first percentage, whatever its value, ends the parsing stage and changes the note.
    tracer.Report(7);
    EXPECT_FALSE(t.app.render.parsing);
    EXPECT_EQ(t.app.render.note, "Rendering...");
    tracer.Finish({RayTraceEnd::Cancelled, 0, ""});
    EXPECT_EQ(t.app.render.imagePath, "");
    EXPECT_EQ(t.app.render.note, "The render was cancelled.");
}

// The word "Warning" alone isn't enough: the "Warning Stream" line is left out, while "Possible
// Parse Error" counts as a warning. A following line that starts with a space belongs to the
// warning, and "Parser Statistics" ends it.
TEST(RayTracerMessages, WarningsKeepTheirWrappedLinesAndNothingElse) {
    const std::string messages =
        "  Warning Stream to console.......On \n"
        "==== [Parsing...] ==========================================================\n"
        "File 'w.pov' line 3: Parse Warning: Illegal Value: Scale Y by 0.0. Changed to\n"
        " 1.0.\n"
        "Parser Statistics\n"
        "Possible Parse Error: assumed_gamma not specified in this POV-Ray 3.7 or later\n"
        " scene.\n"
        "Render Options\n";
    EXPECT_TRUE(testing::SameText(
        "File 'w.pov' line 3: Parse Warning: Illegal Value: Scale Y by 0.0. Changed to\n"
        " 1.0.\n"
        "Possible Parse Error: assumed_gamma not specified in this POV-Ray 3.7 or later\n"
        " scene.",
        RayTracerWarnings(messages)));
    EXPECT_EQ(RayTracerWarnings("  Warning Stream to console.......On \nPOV-Ray finished\n"), "");
}

TEST(RayTracerMessages, WithoutAnErrorLineTheLastLinesAreTheText) {
    std::string messages;
    for (int i = 1; i <= 15; ++i) messages += "line " + std::to_string(i) + "\n";
    std::string expected;
    // Twelve of the 15 lines are expected, 4 to 15, with line breaks only between them. The
    // brackets around the right side make it a std::string first, so the two parts can be joined.
    for (int i = 4; i <= 15; ++i) expected += (i > 4 ? "\n" : "") + ("line " + std::to_string(i));
    EXPECT_TRUE(testing::SameText(expected, RayTracerErrorText(messages)));
}

TEST(LastPercentage, TakesTheLastPercentageInBrackets) {
    // Only digits followed by % inside their own brackets count, and -1 means none were found.
    // "(trailing%" is unfinished, so the 100 before it stands; in "(12% (x%) 5%)" the 12 isn't
    // closed, x is no number and 5 has no opening bracket.
    const std::pair<std::string, int> cases[] = {
        {"", -1},
        {"Rendered 1024 of 3072 pixels (33%)\rRendered 2048 of 3072 pixels (66%)\r", 66},
        {"Rendered 3072 of 3072 pixels (100%)\r(trailing%", 100},
        {"(12% (x%) 5%)", -1},
        {"%)", -1},
    };
    for (const auto& [text, percent] : cases) EXPECT_EQ(LastPercentage(text), percent) << text;
}

}  // namespace
}  // namespace vexlor
