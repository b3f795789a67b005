// Which commands make steps, what a step is called, the modified flag and the refresh after
// Undo and Redo.

#include <gtest/gtest.h>

#include "bezier/bezier_editor.h"
#include "commands/run_command.h"
#include "files/data_file_cache.h"
#include "script/script_runner.h"
#include "shell/status_texts.h"
#include "support/failing_writes.h"
#include "support/fake_ray_trace.h"
#include "support/private_mount.h"
#include "undo/undo_commands.h"
#include "undo/undo_history.h"
#include "undo/undo_test_support.h"
#include "xform/xform_dialog.h"

namespace vexlor {
namespace {

using testing::UndoSession;

// Runs scripted sessions and named commands, then compares undo and redo depth, captions, the
// modified flag, the scene and the bytes of files on disk. Most tests go through UndoSession,
// which starts on an opened scene with an undo depth of 0; the others use a bare TestApp and call
// commands by name. Run calls within a session build on one another, so a later expectation
// depends on the history the earlier scripts left. The failure tests make a write-back fail once,
// check that nothing moved, and then repeat the same Undo or Redo without the fault to show that
// the step survived.
TEST(UndoSteps, CommandsThatChangeNoRecordRecordNothingAndKeepTheRedoStep) {
    // Each entry is a complete script. Lines that supply an answer, a file, a button or dialog
    // input stand before the command that consumes them.
    const char* scripts[] = {
        "answer \nSphereCMD",
        "answer 1\nanswer \nBoxCMD",
        "button No\nDelCMD",
        "button No\nDeleteALLCMD",
        "dialog XformDialog XformTranslateX=4 XformCancelCMD\nXformCMD",
        "file \nOpenCMD",
        "file missing.cad\nOpenCMD",
        "file \nMergeCMD",
        "file \nHeightFieldCMD",
        "dialog CopyMoveDialog Command3\npress right 7500 5000",
        "answer \ndialog CopyMoveDialog Command4\npress right 7500 5000",
        "press left 5000 5000",
        "set VScroll1 3",
        "SessionCMD\nset SessionList 2\nSessionOKCMD",
        "CloseCMD",
        "YZCMD\nZXCMD\nIsoCMD\nZoomInCMD\nZoomOutCMD\nLeftIcon\nUpIcon\nRedrawCMD\nClearScreenCMD",
        "GridCMD\nSnapCMD\nAutoRedrawIcon\nanswer 10\nGridSpaceCMD\nset PanValueText .5",
        "answer -3\nanswer -3\nanswer 3\nanswer 3\nWorldCMD",
        "PointONOFF\npress left 5000 5000\npress left 6000 5000\nDelPointsCMD",
        "answer copy\nSaveAsCMD\nSaveCMD",
        "answer out.pov\nPOVCMD\nanswer out.pi\nPolyrayCMD",
        "answer out37.pov\nPOV37CMD",
        "file \nLoadPathCMD",
        "answer \nCircularCMD",
        "answer ring.dat\nanswer 0\nCircularCMD",
        "answer helix.dat\nanswer 1\nanswer 2\nanswer 0\nHelixCMD",
        "FreehandCMD",
        "answer \nBezierFlatCMD",
        "file \nFlipDataCMD",
        "file \nRawCMD",
        "file pts.dat\nanswer \nSweepDataFileCMD",
        "file square.dat\nfile \nPolyPerforatedCMD",
        "file \nBezierFileReadCMD",
        "BezierEditStatus",
        "BezierSetupCMD\nset MeshStatus 1\nset MeshLines 6\nBezierOptionsOKCMD",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        // A new session for each script keeps files and settings left by one entry from changing
        // the outcome of the next.
        UndoSession s;
        // Leaves one step on the Redo side. A script that recorded anything would drop it, so the
        // Redo caption exposes a step even where the undo depth happens to come out equal.
        s.Run("PlaneXCMD\nUndoCMD");
        const int depth = History(s.app).UndoDepth();
        s.Run(script);
        EXPECT_EQ(History(s.app).UndoDepth(), depth);
        EXPECT_EQ(RedoCaption(s.app), "Redo Plane X") << "a command that is no step keeps Redo";
    }
}

TEST(UndoSteps, TheRenderPreviewWritesItsSceneButIsNoStep) {
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    testing::TestApp t;
    testing::FakeRayTrace tracer;
    t.platform.rayTracing = &tracer;
    // The record is appended directly and not by a command, so it adds no step and the depth below
    // can be compared with 0.
    AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    RunNamedCommand(t.app, "RenderPreviewCMD");
    ASSERT_EQ(tracer.jobs.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(tracer.jobs[0].workingDirectory + "/preview.pov"));
    EXPECT_EQ(History(t.app).UndoDepth(), 0);
}

TEST(UndoSteps, ACommandThatRewritesAFileWithTheSameBytesIsNoStep) {
    UndoSession s;
    const int depth = History(s.app).UndoDepth();
    // The first save makes the one step. The second produces identical bytes, so the depth grows
    // by 1 and not by 2.
    s.Run("SavePathCMD\nSavePathCMD");
    EXPECT_EQ(History(s.app).UndoDepth(), depth + 1);
}

TEST(UndoSteps, ADialogButtonRunInsideItsCommandMakesOneStepWithTheCommandsName) {
    testing::TestApp t;
    AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    // The window runs a dialog's buttons by name while the command that showed it waits.
    t.platform.OnDialog(XformDialogName, [&] {
        t.app.xform.Boxes[3] = "2";
        // This is a nested call: XformCMD is still running when the OK command changes the record.
        // The change has to be folded into the outer command, giving depth 1 and the outer
        // command's name in the caption.
        RunNamedCommand(t.app, "XformOKCMD");
    });
    EXPECT_TRUE(RunNamedCommand(t.app, "XformCMD"));
    EXPECT_EQ(History(t.app).UndoDepth(), 1);
    EXPECT_EQ(UndoCaption(t.app), "Undo Xform");
    EXPECT_FALSE(RunNamedCommand(t.app, "NoSuchCMD"));
}

TEST(UndoSteps, UndoAndRedoDoNothingWhileACommandRuns) {
    testing::TestApp t;
    RunNamedCommand(t.app, "PlaneXCMD");
    RunNamedCommand(t.app, "PlaneYCMD");
    // Leaves one object, one step to undo and one to redo, so both nested commands below would
    // have something to act on if they were let through.
    RunNamedCommand(t.app, "UndoCMD");
    for (const char* inside : {"UndoCMD", "RedoCMD"}) {
        t.platform.OnDialog(XformDialogName, [&] {
            RunNamedCommand(t.app, inside);
            // Cancelling makes the outer XformCMD no step. Otherwise it would drop the Redo step
            // that the loop checks, and the second pass would start from a different history.
            XformCancelCMD(t.app);
        });
        RunNamedCommand(t.app, "XformCMD");
        // A nested Undo that took effect would leave 0 objects, a nested Redo 2.
        EXPECT_EQ(t.app.objects.ObjectCount, 1) << inside;
        EXPECT_EQ(RedoCaption(t.app), "Redo Plane Y") << inside;
    }
}

TEST(UndoSteps, TheModifiedFlagFollowsTheSavedState) {
    // The rows run in order in one session, each starting where the last one stopped. Saving after
    // PlaneX marks depth 1 as saved, so Undo sets the flag and Redo clears it. Undo followed by
    // PlaneY is at depth 1 again but with another scene, so comparing depths alone would wrongly
    // report it as saved.
    struct Case {
        const char* script;
        bool modified;
    } cases[] = {
        {"", false},  // just opened
        {"PlaneXCMD", true},
        {"UndoCMD", false},
        {"RedoCMD", true},
        {"answer saved\nSaveAsCMD", false},
        {"ZoomInCMD\nset VScroll1 2", false},
        {"UndoCMD", true},
        {"RedoCMD", false},
        {"UndoCMD\nPlaneYCMD", true},
        {"UndoCMD", true},  // the opened scene, which is not what saved.cad holds
        {"file base.cad\nOpenCMD", false},
        {"PlaneZCMD", true},
        {"answer nodir/x\nSaveAsCMD", true},  // the write fails
        {"SaveCMD", false},
        {"button Yes\nDeleteALLCMD", true},
    };
    UndoSession s;
    for (const Case& c : cases) {
        s.Run(c.script);
        EXPECT_EQ(SceneModified(s.app), c.modified) << c.script;
        EXPECT_EQ(ModifiedStatus(s.app), c.modified ? "Unsaved changes" : "") << c.script;
    }
    const std::string dump = DumpState(s.app);
    // The three steps are the last Open, PlaneZ and DeleteALL; the saves and the zoom add none.
    // Cutting at the last "UndoDepth" also checks that these three lines end the dump.
    EXPECT_EQ(dump.substr(dump.rfind("UndoDepth")), "UndoDepth 3\nRedoDepth 0\nModified 1\n");
}

TEST(UndoSteps, UndoAndRedoRedrawAndMakeCurrentTheObjectTheStepTouched) {
    UndoSession s;
    s.Run("dialog XformDialog XformTranslateX=1 XformOKCMD\nXformCMD");
    const std::string moved = s.app.objects.Record(1);
    // Moves the selection away from object 1, so that finding it current after Undo proves that
    // Undo selected it.
    s.Run("set VScroll1 3");
    // The clear count keeps running, so it is compared with this starting value: Undo must redraw
    // once, not twice. The recorded lines can simply be emptied.
    const int clears = s.surface.clears;
    s.surface.lines.clear();
    s.Run("UndoCMD");
    EXPECT_EQ(s.app.objects.CurrentObject, 1);
    EXPECT_EQ(s.app.form.VScroll1, 1);
    EXPECT_EQ(s.app.form.Get("ObjectText"), "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    EXPECT_EQ(s.surface.clears, clears + 1);
    EXPECT_FALSE(s.surface.lines.empty());
    s.Run("set VScroll1 3\nRedoCMD");
    EXPECT_EQ(s.app.objects.CurrentObject, 1);
    EXPECT_EQ(s.app.form.Get("ObjectText"), moved);
}

TEST(UndoSteps, UndoOfOpenGivesBackTheWindowAndTheFileTheSceneBelongsTo) {
    UndoSession s;
    // Zooming is no step, so the Undo below reverts Open. It must still restore the zoomed window,
    // which means the step has to keep the window as it was just before Open and not as base.cad
    // stores it.
    s.Run("ZoomInCMD\nfile other.cad\nOpenCMD");
    EXPECT_EQ(s.app.form.Get("XminText"), "-5.");
    s.Run("UndoCMD");
    EXPECT_EQ(s.app.form.Get("XminText"), "-1.") << "the zoomed window before Open";
    EXPECT_EQ(s.app.files.CurrentFile, s.Path("base.cad"));
    EXPECT_EQ(s.app.form.Caption, s.Path("base.cad"));
}

TEST(UndoSteps, AFileThatCannotBeWrittenBackIsNamedWithItsReasonAndTheStepStays) {
    UndoSession s;
    std::filesystem::create_directory(s.Path("sub"));
    testing::WriteFile(s.Path("sub/p.dat"), " 1 2 3\r\n");
    // SavePathCMD creates p.pth, which did not exist before, so undoing it deletes the file
    // instead of restoring older bytes.
    s.Run("file sub/p.dat\nLoadPathCMD\nSavePathCMD\nUndoCMD");
    EXPECT_FALSE(std::filesystem::exists(s.Path("sub/p.pth")));
    std::filesystem::remove_all(s.Path("sub"));
    // Taken after the folder is removed, so the comparison below sees only what the failed Redo
    // did.
    const std::string before = s.State();
    s.Run("RedoCMD");
    EXPECT_NE(s.log.str().find("message Redo | Could not write " + s.Path("sub/p.pth") +
                               " back: The directory does not exist. Nothing was redone."),
              std::string::npos)
        << s.log.str();
    EXPECT_TRUE(testing::SameText(before, s.State()));
    EXPECT_EQ(History(s.app).RedoDepth(), 1);
    EXPECT_EQ(RedoCaption(s.app), "Redo Save Paths");
}

// A full disk during Undo: the data file keeps its bytes, the scene and the history stay where
// they were (the step can be undone once there is room), and the message names file and reason.
TEST(UndoSteps, AFailedWriteBackChangesNothingAndKeepsTheStep) {
    struct Case {
        const char* edit;
        const char* undo;
        const char* nothing;
    };
    // The first case fails while undoing the flip. The second has already undone it and fails
    // while redoing it, so both directions are covered.
    const Case cases[] = {
        {"file pts.dat\nFlipDataCMD", "UndoCMD", "Nothing was undone."},
        {"file pts.dat\nFlipDataCMD\nUndoCMD", "RedoCMD", "Nothing was redone."},
    };
    for (const Case& c : cases) {
        UndoSession s;
        s.Run(c.edit);
        const std::string before = s.State();
        const int undoDepth = History(s.app).UndoDepth(), redoDepth = History(s.app).RedoDepth();
        const bool modified = SceneModified(s.app);
        {
            // The fault lasts only for this block. The retry further down needs writes to work
            // again.
            testing::FailingWrites full(ENOSPC);
            s.Run(c.undo);
        }
        EXPECT_TRUE(testing::SameText(before, s.State())) << c.edit;
        EXPECT_EQ(History(s.app).UndoDepth(), undoDepth) << c.edit;
        EXPECT_EQ(History(s.app).RedoDepth(), redoDepth) << c.edit;
        EXPECT_EQ(SceneModified(s.app), modified) << c.edit;
        const std::string title = std::string(c.undo) == "UndoCMD" ? "Undo" : "Redo";
        EXPECT_NE(s.log.str().find("message " + title + " | Could not write " + s.Path("pts.dat") +
                                   " back: The disk is full. " + c.nothing),
                  std::string::npos)
            << s.log.str();
        // An edit after a failed Undo must not drop the step that holds the only other copy
        // of the bytes.
        if (title == "Undo") s.Run("PlaneXCMD\nUndoCMD");
        // Holds the file as it is just before the retry. In the Redo case that is the unflipped
        // content, despite the name, so the check below asks only that the bytes change.
        const std::string flipped = testing::ReadFile(s.Path("pts.dat"));
        s.Run(c.undo);
        EXPECT_NE(testing::ReadFile(s.Path("pts.dat")), flipped) << c.edit;
    }
}

// A step that rewrote two files, of which the second cannot be put back: the first keeps its
// new bytes too, so that the files never mix versions.
TEST(UndoSteps, AStepsFilesArePutBackAllTogetherOrNotAtAll) {
    UndoSession s;
    testing::WriteFile(s.Path("a.dat"), " 1 0 0\r\n");
    testing::WriteFile(s.Path("b.dat"), " 0 1 0\r\n");
    s.Run("file a.dat\nLoadPathCMD\nfile b.dat\nLoadPathCMD\nSavePathCMD");
    testing::WriteFile(s.Path("a.dat"), " 2 0 0\r\n");
    testing::WriteFile(s.Path("b.dat"), " 0 2 0\r\n");
    // The .dat files have changed since the first save, so this one command rewrites both .pth
    // files and its step holds two earlier versions.
    s.Run("SavePathCMD");
    const std::string a = testing::ReadFile(s.Path("a.pth"));
    const std::string b = testing::ReadFile(s.Path("b.pth"));
    const std::string before = s.State();
    const std::string bPath = s.Path("b.pth");
    // Returning an error number makes placing that one file fail, and 0 lets the others through.
    // Only b.pth fails, so a.pth would show its old bytes if the files were put back one by one.
    file_write_testing::TestHooks().beforePlacing = [bPath](const std::string& path) {
        return path == bPath ? EROFS : 0;
    };
    s.Run("UndoCMD");
    // The hooks belong to no session, so they must be reset here or the second Undo, and later
    // tests, would fail as well.
    file_write_testing::TestHooks() = {};
    EXPECT_EQ(testing::ReadFile(s.Path("a.pth")), a);
    EXPECT_EQ(testing::ReadFile(s.Path("b.pth")), b);
    EXPECT_TRUE(testing::SameText(before, s.State()));
    EXPECT_NE(s.log.str().find("message Undo | Could not write " + bPath +
                               " back: The file system is read-only. Nothing was undone."),
              std::string::npos)
        << s.log.str();
    s.Run("UndoCMD");
    EXPECT_NE(testing::ReadFile(s.Path("a.pth")), a);
    EXPECT_NE(testing::ReadFile(s.Path("b.pth")), b);
}

TEST(UndoSteps, UndoAfterABezierEditGivesBackThePatchFileAndTheEditorStaysOn) {
    UndoSession s;
    s.Run("answer cyl.bez\nBezier2PatchCMD\nBezierEditStatus");
    const std::string original = testing::ReadFile(s.Path("cyl.bez"));
    const int depth = History(s.app).UndoDepth();
    s.Run("press left 7500 1250");
    EXPECT_EQ(History(s.app).UndoDepth(), depth) << "a picking press is no step";
    s.Run("press left 8750 1250");
    ASSERT_NE(testing::ReadFile(s.Path("cyl.bez")), original);
    EXPECT_EQ(UndoCaption(s.app), "Undo Bezier Edit");
    // The press picks points again without adding a step, so Undo meets a non-empty selection and
    // still reverts the edit.
    s.Run("press left 7500 1250\nUndoCMD");
    EXPECT_EQ(testing::ReadFile(s.Path("cyl.bez")), original);
    // The picture is the patch as the file now holds it, whatever was read before.
    auto picture = [&] {
        // Copies each line into a plain array so that two whole drawings can be compared with ==.
        std::vector<std::array<float, 5>> lines;
        for (const auto& l : s.surface.lines)
            lines.push_back({static_cast<float>(l.color), l.x1, l.y1, l.x2, l.y2});
        return lines;
    };
    const auto shown = picture();
    // Emptying the shared cache forces the next drawing to read the patch from disk. If Undo had
    // redrawn from a stale cached patch, the two pictures would differ.
    SharedDataFiles().Clear();
    DrawEditView(s.app);
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown, picture());
    EXPECT_EQ(s.app.form.Get("BezierEditStatus"), "Bezier Edit ON");
    EXPECT_TRUE(s.app.bezierEdit.BezSelection.empty()) << "the picked points are dropped";
    s.Run("press left 7500 1250");
    EXPECT_FALSE(s.app.bezierEdit.BezSelection.empty()) << "the next press picks again";
    // Undoing the template leaves no patch to edit: the editor switches off.
    s.Run("UndoCMD");
    EXPECT_EQ(s.app.form.Get("BezierEditStatus"), "Bezier Edit OFF");
    // The template command created this file, so undoing it removes the file.
    EXPECT_FALSE(std::filesystem::exists(s.Path("cyl.bez")));
}

TEST(UndoSteps, EmptyHistoryUndoAndRedoDoNothing) {
    testing::TestApp t;
    EXPECT_EQ(UndoCaption(t.app), "Undo");
    EXPECT_EQ(RedoCaption(t.app), "Redo");
    EXPECT_FALSE(CanUndo(t.app));
    EXPECT_FALSE(CanRedo(t.app));
    RunNamedCommand(t.app, "UndoCMD");
    RunNamedCommand(t.app, "RedoCMD");
    // With nothing to undo or redo, even the refresh is skipped.
    EXPECT_EQ(t.surface.clears, 0);
    EXPECT_FALSE(SceneModified(t.app));
}

std::string PointLines(int count) {
    std::string text;
    // A line takes 7 bytes plus the digits of its index, so 3000 points give 31890 bytes and 20000
    // give 228890.
    for (int i = 0; i < count; ++i) text += " " + std::to_string(i) + " 1 0\r\n";
    return text;
}

// A large rewrite keeps its earlier bytes in the cache folder, and Undo gives them back exactly.
TEST(UndoSteps, ALargeRewriteIsUndoneFromTheCacheFolder) {
    UndoSession s;
    testing::TempDir cache;
    // Both store settings must be in place before the first rewrite. The 31890 bytes of the point
    // file are well over this limit, so its versions go to the cache folder.
    History(s.app).Store().SetSpillBytes(16384);
    History(s.app).Store().SetCacheParent(cache.Dir().string());
    const std::string points = PointLines(3000);
    testing::WriteFile(s.Path("pts.dat"), points);
    const size_t held = History(s.app).HeldBytes();
    s.Run("file pts.dat\nFlipDataCMD");
    EXPECT_NE(testing::ReadFile(s.Path("pts.dat")), points);
    // Both the earlier and the new version are spilled, so at least 2 * 31890 - 64 = 63716 bytes
    // are expected. The 64 leaves slack for a flipped version of slightly different length.
    EXPECT_GE(History(s.app).SpilledBytes(), 2 * points.size() - 64);
    EXPECT_LT(History(s.app).HeldBytes() - held, points.size()) << "neither version in memory";
    s.Run("UndoCMD");
    EXPECT_EQ(testing::ReadFile(s.Path("pts.dat")), points);
}

// No room in the cache folder: the command runs without Undo and says so; no earlier step is
// left to be given back over it.
TEST(UndoSteps, WithoutRoomForALargeVersionTheCommandRunsWithoutUndo) {
    testing::TempDir outer;
    const std::string mount = outer.Path("cache");
    std::filesystem::create_directory(mount);
    auto report = testing::RunOnPrivateTmpfs(mount, 64, [&] {
        UndoSession s;
        // An ordinary step recorded first, so that the final undo depth of 0 shows that it was
        // discarded too.
        s.Run("PlaneXCMD");
        History(s.app).Store().SetSpillBytes(16384);
        History(s.app).Store().SetCacheParent(mount);
        const std::string points = PointLines(20000);
        testing::WriteFile(s.Path("pts.dat"), points);
        s.Run("file pts.dat\nFlipDataCMD");
        const bool flipped = testing::ReadFile(s.Path("pts.dat")) != points;
        // The findings are joined into one text and compared outside the lambda. If the message is
        // missing, the whole log takes the place of "said so" and appears in the mismatch.
        return std::string(flipped ? "flipped" : "not flipped") + "\n" +
               std::to_string(History(s.app).UndoDepth()) + " " +
               std::to_string(History(s.app).RedoDepth()) + " " +
               (SceneModified(s.app) ? "modified" : "saved") + "\n" +
               (s.log.str().find("message Undo | There is no room to keep the earlier content of " +
                                 s.Path("pts.dat") +
                                 " for Undo: this command cannot be undone, and the steps before "
                                 "it are gone.") != std::string::npos
                    ? "said so"
                    : s.log.str()) +
               "\n" + testing::Listing(History(s.app).Store().CacheFolder());
    });
    if (!report) GTEST_SKIP() << "no private mounts here";
    // The depths are both 0 and yet the scene counts as modified, so the flag cannot rest on an
    // empty history. Nothing follows "said so", because the cache folder must hold no partly
    // written version.
    EXPECT_TRUE(testing::SameText("flipped\n0 0 modified\nsaid so\n", *report));
}

}  // namespace
}  // namespace vexlor
