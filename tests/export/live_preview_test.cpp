// "Update automatically" through the fake platform: which changes start a render, the quick pass
// and the full picture after it, and a newer change ending the render still running.

#include <gtest/gtest.h>

#include <filesystem>

#include "commands/run_command.h"
#include "export/render_preview.h"
#include "shell/startup.h"
#include "state/app.h"
#include "support/fake_ray_trace.h"
#include "support/test_app.h"
#include "support/working_directory.h"
#include "xform/copy_move.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::WriteFile;

// Drops the first argument, the program itself, so that a test compares just the options. The list
// must hold at least one entry, since begin() + 1 on an empty one is undefined.
std::vector<std::string> WithoutProgram(const RayTraceJob& job) {
    return {job.arguments.begin() + 1, job.arguments.end()};
}

// 100 by 100 without antialiasing (-A) is 10,000 pixels, a sixteenth of the 160,000 of the 400 by
// 400 picture. Whole lists are compared, so the order of the options counts too.
const std::vector<std::string> QuickArguments = {
    "+Ipreview.pov", "+Opreview.png", "+W100", "+H100", "+FN", "-D", "-A"};
const std::vector<std::string> FullArguments = {
    "+Ipreview.pov", "+Opreview.png", "+W400", "+H400", "+FN", "-D", "+A0.3"};

// The tests play POV-Ray by hand: a started render lands in tracer.jobs and stays running until
// the test hands its end to the tracer. That lets a test place a change, a cancel or a
// half-written picture at an exact point of a render. jobs grows with each start, cancels with
// each request to end.
class LivePreview : public ::testing::Test {
  protected:
    LivePreview() : cwd(dir.Dir()) {
        t.platform.rayTracing = &tracer;
        NewScene(t.app);
        AppendRecord(t.app, "SPH .5 0 0 0 -1 0 0 1 1 1");
        AppendRecord(t.app, "BOX 0 0 0 0 1 0 0 .5 .5 .5");
    }
    // POV-Ray wrote the picture of the running job and ended.
    void FinishRunning() {
        ASSERT_TRUE(tracer.running);
        // The picture has to be on disk before the end is reported. These three letters are
        // enough: after an ordinary end the picture is taken without PNG's end chunk.
        WriteFile(tracer.jobs.back().workingDirectory + "/preview.png", "PNG");
        tracer.Finish({});
    }
    // Delivers the end that follows a request. The request shows in tracer.cancels at once, but no
    // new render starts until this result arrives.
    void EndCancelled() {
        RayTraceResult cancelled;
        cancelled.end = RayTraceEnd::Cancelled;
        tracer.Finish(cancelled);
    }
    // The quick pass and the full picture of one change.
    void FinishBothPasses() {
        // The second call finds a running job because the end of the quick pass starts the full
        // one before the first call returns.
        FinishRunning();
        FinishRunning();
    }

    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    testing::TestApp t;
    testing::FakeRayTrace tracer;
};

TEST_F(LivePreview, AChangeRendersAQuickPassAndThenTheFullPictureAndNothingMore) {
    // Turning the switch on starts a quick pass by itself; the scene need not change first.
    SetAutomaticPreview(t.app, true);
    ASSERT_EQ(tracer.jobs.size(), 1u);
    EXPECT_EQ(WithoutProgram(tracer.jobs[0]), QuickArguments);
    // A change renders where the preview is; it does not bring the window up.
    EXPECT_TRUE(t.platform.shownDialogs.empty());
    FinishRunning();
    EXPECT_EQ(t.app.render.imageCount, 1);
    EXPECT_TRUE(t.app.render.imageQuick);
    ASSERT_EQ(tracer.jobs.size(), 2u);
    EXPECT_EQ(WithoutProgram(tracer.jobs[1]), FullArguments);
    EXPECT_EQ(ReadFile(tracer.jobs[0].workingDirectory + "/preview.pov"),
              ReadFile(tracer.jobs[1].workingDirectory + "/preview.pov"));
    // The quick picture's folder goes once the full picture replaces it.
    FinishRunning();
    EXPECT_EQ(t.app.render.imageCount, 2);
    EXPECT_FALSE(t.app.render.imageQuick);
    EXPECT_FALSE(std::filesystem::exists(tracer.jobs[0].workingDirectory));
    EXPECT_TRUE(std::filesystem::exists(t.app.render.imagePath));

    // Commands that change nothing POV-Ray sees render nothing: a redraw, the same view again.
    for (const char* control : {"RedrawCMD", "IsoCMD", "YXCMD", "YXCMD"})
        RunNamedCommand(t.app, control);
    // Two jobs came from the switch and one from the first YXCMD. IsoCMD keeps the view the new
    // scene already has, and the second YXCMD repeats the view whose quick pass is still running,
    // so it neither starts nor cancels a render.
    ASSERT_EQ(tracer.jobs.size(), 3u) << "only YXCMD turns the view, once";
    FinishBothPasses();
    RunNamedCommand(t.app, "RedrawCMD");
    RunNamedCommand(t.app, "YXCMD");
    EXPECT_EQ(tracer.jobs.size(), 4u);
    EXPECT_FALSE(tracer.running);
    EXPECT_EQ(tracer.cancels, 0);
}

TEST_F(LivePreview, ChangesOfTheViewAndWindowEachRenderOnce) {
    SetAutomaticPreview(t.app, true);
    FinishBothPasses();
    // Each row changes what the camera sees.
    for (const char* control : {"YXCMD", "ZoomInCMD", "LeftIcon", "YZCMD", "ZoomOutCMD"}) {
        const size_t before = tracer.jobs.size();
        RunNamedCommand(t.app, control);
        ASSERT_EQ(tracer.jobs.size(), before + 1) << control;
        EXPECT_EQ(WithoutProgram(tracer.jobs.back()), QuickArguments) << control;
        FinishBothPasses();
    }
    EXPECT_EQ(tracer.cancels, 0);
}

TEST_F(LivePreview, ANewerChangeEndsTheRunningRenderAndOnlyTheNewestStateIsRendered) {
    SetAutomaticPreview(t.app, true);
    const std::string firstFolder = tracer.jobs[0].workingDirectory;
    RunNamedCommand(t.app, "YXCMD");
    EXPECT_EQ(tracer.cancels, 1);
    EXPECT_EQ(tracer.jobs.size(), 1u) << "the cancelled POV-Ray must end before the next starts";
    // Changes made while the end is awaited queue no renders of their own; they just alter the
    // state that the next render will take.
    RunNamedCommand(t.app, "ZXCMD");
    RunNamedCommand(t.app, "YZCMD");
    EXPECT_EQ(tracer.cancels, 1) << "one request to end is enough";
    EndCancelled();
    EXPECT_FALSE(std::filesystem::exists(firstFolder));
    ASSERT_EQ(tracer.jobs.size(), 2u);
    EXPECT_EQ(WithoutProgram(tracer.jobs[1]), QuickArguments);
    EXPECT_EQ(t.app.render.renderView.ViewA, t.app.view.ViewA);
    EXPECT_EQ(t.app.render.renderView.ViewB, t.app.view.ViewB);
    EXPECT_EQ(t.app.render.imageCount, 0);

    // A change during the full pass ends it too.
    FinishRunning();
    ASSERT_EQ(tracer.jobs.size(), 3u);
    RunNamedCommand(t.app, "IsoCMD");
    EXPECT_EQ(tracer.cancels, 2);
    EndCancelled();
    ASSERT_EQ(tracer.jobs.size(), 4u);
    EXPECT_EQ(WithoutProgram(tracer.jobs[3]), QuickArguments);
    FinishBothPasses();
    // Five jobs gave 3 pictures: the quick one after YZCMD, then the quick and the full one after
    // IsoCMD. The two cancelled jobs gave none.
    EXPECT_EQ(t.app.render.imageCount, 3);
    EXPECT_EQ(t.app.render.note, "");
}

TEST_F(LivePreview, ARingOfFiftyCopiesRendersOnceAndUndoAndRedoEachRenderOnce) {
    SetAutomaticPreview(t.app, true);
    FinishBothPasses();
    t.app.objects.CurrentObject = 1;
    // A right press copies the current object: the dialog asks how, then the prompts.
    t.platform.OnDialog(CopyMoveDialogName, [this] { RunNamedCommand(t.app, "Command4"); });
    // The answers are queued first because the press runs the whole command, dialog and prompts
    // included, before it returns.
    t.platform.AnswerPrompts({"7", "50"});
    PressPicture1(t.app, PointerButton::Right, false, 200, 200);
    ASSERT_EQ(t.app.objects.ObjectCount, 52);
    ASSERT_EQ(tracer.jobs.size(), 3u) << "the choice inside the command renders nothing";
    EXPECT_EQ(tracer.cancels, 0);
    // Read now, since the folder of this quick pass is deleted once its full picture arrives.
    const std::string ring = ReadFile(tracer.jobs[2].workingDirectory + "/preview.pov");
    FinishBothPasses();

    RunNamedCommand(t.app, "UndoCMD");
    ASSERT_EQ(t.app.objects.ObjectCount, 2);
    ASSERT_EQ(tracer.jobs.size(), 5u);
    EXPECT_EQ(WithoutProgram(tracer.jobs[4]), QuickArguments);
    FinishBothPasses();
    RunNamedCommand(t.app, "RedoCMD");
    ASSERT_EQ(tracer.jobs.size(), 7u);
    EXPECT_EQ(ReadFile(tracer.jobs[6].workingDirectory + "/preview.pov"), ring);
    FinishBothPasses();
    // Two jobs each for the switch, the ring, the undo and the redo make 8.
    EXPECT_EQ(tracer.jobs.size(), 8u);
}

TEST_F(LivePreview, WithTheSwitchOffNothingRendersUntilF5) {
    for (const char* control : {"YXCMD", "ZoomInCMD", "UndoCMD", "IsoCMD"})
        RunNamedCommand(t.app, control);
    EXPECT_TRUE(tracer.jobs.empty());
    RunNamedCommand(t.app, "RenderPreviewCMD");
    ASSERT_EQ(tracer.jobs.size(), 1u);
    EXPECT_EQ(WithoutProgram(tracer.jobs[0]), FullArguments);
    EXPECT_EQ(t.platform.shownDialogs, std::vector<std::string>{RenderPreviewDialogName});
    FinishRunning();
    EXPECT_EQ(tracer.jobs.size(), 1u) << "F5 renders no quick pass";

    // Switched on, F5's picture is the current state: the next change renders, F5's state not.
    SetAutomaticPreview(t.app, true);
    // The switch starts both passes although nothing has changed since F5's picture; otherwise
    // FinishRunning would find no running job.
    FinishBothPasses();
    RunNamedCommand(t.app, "RenderPreviewCMD");
    FinishRunning();
    const size_t before = tracer.jobs.size();
    RunNamedCommand(t.app, "RedrawCMD");
    EXPECT_EQ(tracer.jobs.size(), before);
    SetAutomaticPreview(t.app, false);
    RunNamedCommand(t.app, "YXCMD");
    EXPECT_EQ(tracer.jobs.size(), before);
}

TEST_F(LivePreview, AFailingSceneIsToldOnTheNoteLineAndAnEmptySceneRendersNothing) {
    t.app.objects.TextureEntries[1] = "NoSuchTexture";
    SetAutomaticPreview(t.app, true);
    RayTraceResult failed;
    failed.exitStatus = 1;
    failed.messages =
        "File 'preview.pov' line 22: Parse Error: Expected 'texture identifier'\n"
        "Fatal error in parser: Cannot parse input.\n";
    tracer.Finish(failed);
    // A failed automatic render opens no message box. The note carries POV-Ray's output instead,
    // without its last line break.
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.app.render.note,
              "POV-Ray could not render the scene.\n"
              "File 'preview.pov' line 22: Parse Error: Expected 'texture identifier'\n"
              "Fatal error in parser: Cannot parse input.");
    EXPECT_EQ(tracer.jobs.size(), 1u) << "no full picture after a failed quick pass";

    t.app.objects.CurrentObject = 1;
    t.platform.AnswerQuestion(true);
    RunNamedCommand(t.app, "DelCMD");
    ASSERT_EQ(tracer.jobs.size(), 2u);
    FinishBothPasses();
    t.platform.AnswerQuestion(true);
    RunNamedCommand(t.app, "DeleteALLCMD");
    ASSERT_EQ(t.app.objects.ObjectCount, 0);
    // One failed quick pass and two passes after the first deletion make 3; the emptied scene adds
    // none.
    EXPECT_EQ(tracer.jobs.size(), 3u);
    EXPECT_EQ(t.platform.MessageTexts(),
              (std::vector<std::string>{"Delete # 1?", "Are you Sure?"}));
}

TEST_F(LivePreview, WithoutPovRayTheSwitchTurnsItselfOffAfterSayingSo) {
    SetAutomaticPreview(t.app, true);
    RayTraceResult missing;
    // NotStarted is told apart from a failed scene: it opens a message box and clears the switch,
    // so the next change neither tries nor complains again.
    missing.end = RayTraceEnd::NotStarted;
    tracer.Finish(missing);
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{NoPovRayMessage});
    EXPECT_FALSE(t.app.render.automatic);
    RunNamedCommand(t.app, "YXCMD");
    EXPECT_EQ(tracer.jobs.size(), 1u);
}

}  // namespace
}  // namespace vexlor

namespace vexlor {
namespace {

// The length is given because the text begins with zero bytes: without it the constructor would
// stop at the first one and leave an empty string. Four zeros, IEND and four more bytes make 12.
const std::string PngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);

TEST(PngComplete, OnlyAFileThatEndsWithItsEndChunkIsWhole) {
    testing::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        bool whole;
    };
    // The cut file holds 11 of the 12 end bytes, the short one just 8 and the empty one none, so
    // files smaller than the end chunk are covered as well as a wrong ending.
    for (const Case& c :
         {Case{"whole.png", "\x89PNG\r\n\x1a\n...." + PngEnd, true},
          Case{"cut.png", "\x89PNG\r\n\x1a\n...." + PngEnd.substr(0, 11), false},
          Case{"short.png", PngEnd.substr(4), false}, Case{"empty.png", "", false}}) {
        WriteFile(dir.Path(c.name), c.bytes);
        EXPECT_EQ(PngComplete(dir.Path(c.name)), c.whole) << c.name;
    }
    EXPECT_FALSE(PngComplete(dir.Path("missing.png")));
}

TEST_F(LivePreview, TheWholePictureIsTakenAtOnceAndPovRayEndedWithoutWaitingForItsExit) {
    SetAutomaticPreview(t.app, true);
    const std::string picture = tracer.jobs[0].workingDirectory + "/preview.png";
    WriteFile(picture, "\x89PNG half");
    // A progress of 100 is no proof that the file is written out; the end chunk decides.
    tracer.Report(100);
    EXPECT_EQ(tracer.cancels, 0) << "the picture is not whole yet";
    WriteFile(picture, "\x89PNG" + PngEnd);
    tracer.Report(100);
    EXPECT_EQ(tracer.cancels, 1);
    tracer.Report(100);
    EXPECT_EQ(tracer.cancels, 1);
    EndCancelled();
    // A cancelled end brings no picture when a newer change caused it. Here it does, because the
    // picture was whole before the request was sent.
    EXPECT_EQ(t.app.render.imageCount, 1);
    EXPECT_TRUE(t.app.render.imageQuick);
    ASSERT_EQ(tracer.jobs.size(), 2u) << "the full picture follows the quick one";
    EXPECT_EQ(WithoutProgram(tracer.jobs[1]), FullArguments);
    FinishRunning();
    EXPECT_EQ(t.app.render.imageCount, 2);
    EXPECT_EQ(t.app.render.note, "");
}

}  // namespace
}  // namespace vexlor

namespace vexlor {
namespace {

TEST_F(LivePreview, ADragRendersOnceWhenItEndsAndEscRendersTheSceneItPutsBack) {
    t.app.objects.Clear();
    AppendRecord(t.app, "BOX 0.0 0.0 0.0 .3 -.2 .1 1 1 1");
    t.app.objects.CurrentObject = 0;
    RunNamedCommand(t.app, "YXCMD");
    SetAutomaticPreview(t.app, true);
    FinishBothPasses();
    const size_t before = tracer.jobs.size();
    PressPicture1(t.app, PointerButton::Left, PointerKeys::None, 5000, 5000);
    EXPECT_EQ(tracer.jobs.size(), before) << "picking changes nothing POV-Ray sees";
    for (int i = 1; i <= 8; ++i) DragPicture1(t.app, 5000.0f + 125.0f * i, 5000.0f - 125.0f * i);
    EXPECT_EQ(tracer.jobs.size(), before) << "the steps of a drag render nothing";
    ReleasePicture1(t.app, 6000, 4000);
    // A drag of 1000 units each way moved the box by .2: x from .3 to .5, y from -.2 to 0. The
    // picture's y runs downward, so a falling pointer value raises the box.
    ASSERT_EQ(t.app.objects.Record(1), "BOX 0.0 0.0 0.0 .5 0 .1 1 1 1");
    EXPECT_EQ(tracer.jobs.size(), before + 1);
    FinishBothPasses();

    PressPicture1(t.app, PointerButton::Left, PointerKeys::None, 6000, 4000);
    DragPicture1(t.app, 7000, 3000);
    CancelDragPicture1(t.app);
    // The 2 are the quick and the full pass of the first drag; the cancelled drag adds no render.
    EXPECT_EQ(tracer.jobs.size(), before + 2) << "the scene is as the last render saw it";
    EXPECT_EQ(tracer.cancels, 0);
}

// The quick pass's picture was whole and its POV-Ray was being ended when the user cancelled, or
// turned the switch off: nothing follows it.
TEST_F(LivePreview, CancelOrTheSwitchOffRightAfterTheQuickPictureStartsNoFullPicture) {
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "Cancel" : "switch off");
        // Each round starts with an empty job list, while pictures and cancels count on and are
        // compared with values taken in the round.
        tracer.jobs.clear();
        const int images = t.app.render.imageCount;
        SetAutomaticPreview(t.app, true);
        ASSERT_EQ(tracer.jobs.size(), 1u);
        WriteFile(tracer.jobs[0].workingDirectory + "/preview.png", "\x89PNG" + PngEnd);
        const int cancels = tracer.cancels;
        tracer.Report(100);
        ASSERT_EQ(tracer.cancels, cancels + 1) << "the whole picture is taken";
        if (cancel)
            RenderCancelCMD(t.app);
        else
            SetAutomaticPreview(t.app, false);
        // The end arrives after the user's choice, and that order is the point: without the choice
        // this end would start the full picture.
        EndCancelled();
        EXPECT_EQ(tracer.jobs.size(), 1u);
        EXPECT_FALSE(tracer.running);
        // Cancel drops the picture; turning the switch off keeps the one that came.
        EXPECT_EQ(t.app.render.imageCount, images + (cancel ? 0 : 1));
        // Both rounds leave the switch off, so that turning it on in the next round starts a
        // render again.
        SetAutomaticPreview(t.app, false);
    }
}

}  // namespace
}  // namespace vexlor
