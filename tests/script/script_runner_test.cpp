/*
 * Feeds whole scripts to RunScript on a fresh application and checks the status, the error text,
 * the application's state and the log. Status 2 means the script was refused while being read,
 * before any command ran; status 1 means a line failed while running or an answer was left over;
 * status 0 means success. Answers to questions, prompts and dialogs stand in the script ahead of
 * the command that asks for them. The last test pins the text of DumpState, which shows the same
 * state one item per line.
 */
#include "script/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>

#include "script/script_platform.h"
#include "shell/startup.h"
#include "support/recording_surface.h"
#include "support/test_app.h"
#include "undo/undo_recorder.h"

namespace vexlor {
namespace {

using testing::SameText;

// The order of the members matters: they are built as declared, the platform takes a reference to
// out, and app takes both the platform and the surface.
struct Session {
    std::ostringstream out;
    ScriptPlatform platform{out};
    testing::RecordingSurface surface;
    App app{platform, surface};
    Session() {
        // The platform exists before the app it serves, so it can only be given the app here,
        // ahead of the first use in NewScene.
        platform.Attach(app);
        NewScene(app);
    }
    // State carries over between calls on one Session, while line numbers in errors start again at
    // 1.
    ScriptResult Run(const std::string& script) { return RunScript(script, app, platform, out); }
};

TEST(ScriptReader, MalformedLinesAreRefusedBeforeAnythingRuns) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"YXCMD\nNoSuchCMD\n", "line 2: no command named NoSuchCMD"},
        {"YXCMD extra\n", "line 1: unknown line \"YXCMD extra\""},
        {"button Maybe\n", "line 1: button takes Yes, No, Save, Don't Save or Cancel"},
        {"dialog XformDialog\n", "line 1: dialog takes a dialog name, its settings and a button"},
        {"dialog XformDialog XformRotateX XformOKCMD\n",
         "line 1: \"XformRotateX\" is not CONTROL=TEXT"},
        {"set PanValueText\n", "line 1: set takes a control and a value"},
        {"set Nothing 3\n", "line 1: no control Nothing to set"},
        {"set VScroll1 x\n", "line 1: VScroll1 takes a number"},
        {"set MeshLines 14\n", "line 1: MeshLines takes 3 to 13"},
        {"set MeshLines 4.5\n", "line 1: MeshLines takes 3 to 13"},
        {"set MeshStatus yes\n", "line 1: MeshStatus takes 0 or 1"},
        {"press middle 1 2\n", "line 1: press takes left or right, X, Y and an optional shift"},
        {"press left 1 2 ctrl\n", "line 1: press takes left or right, X, Y and an optional shift"},
        {"drag right 1 2 3 4\n",
         "line 1: drag takes left, X1, Y1, X2, Y2 and an optional shift or ctrl"},
        {"drag left 1 2 3\n",
         "line 1: drag takes left, X1, Y1, X2, Y2 and an optional shift or ctrl"},
        {"drag left 1 2 3 x\n",
         "line 1: drag takes left, X1, Y1, X2, Y2 and an optional shift or ctrl"},
        {"drag left 1 2 3 4 alt\n",
         "line 1: drag takes left, X1, Y1, X2, Y2 and an optional shift or ctrl"},
        {"move 1\n", "line 1: move takes X and Y"},
        {"# fine\n\ndump now\n", "line 3: dump takes nothing"},
    };
    for (const auto& c : cases) {
        Session s;
        // A valid command goes in front of each bad line. If lines ran as they were read, YZCMD
        // would already have changed the view when the error came up.
        ScriptResult r = s.Run(std::string("YZCMD\n") + c.script);
        EXPECT_EQ(r.status, 2) << c.script;
        // The error counts the extra first line.
        std::string expected = c.error;
        const int line = std::stoi(expected.substr(5)) + 1;
        expected = "line " + std::to_string(line) + expected.substr(expected.find(':'));
        EXPECT_EQ(r.error, expected) << c.script;
        EXPECT_EQ(s.app.view.ViewB, 0.4f) << "nothing ran";
    }
}

TEST(ScriptReader, EveryLineFormRunsAndIsLogged) {
    testing::TempDir dir;
    testing::WriteFile(dir.Path("a.cad"), "\"SPH 1 0.0 0.0 0.0 0 0 0 1 1 1\"\r\n");
    testing::WriteFile(dir.Path("a.tex"), "\"\"\r\n");
    Session s;
    // Each `file`, `dialog`, `button` and `answer` line comes before the command that uses it up.
    // Every answer must be used, since one left over would fail the run.
    const std::string script =
        "# comment\n"
        "\n"
        "file " +
        dir.Path("a.cad") +
        "\n"
        "OpenCMD\n"
        "dialog XformDialog XformTranslateX=2 XformScaleZ= XformOKCMD\n"
        "XformCMD\n"
        "button No\n"
        "DelCMD\n"
        "set PanValueText .5\n"
        "YXCMD\n"
        "move 7500 5000\n"
        "PointONOFF\n"
        "press right 5000 5000 shift\n"
        "answer\n"
        "GridSpaceCMD\n"
        "SessionCMD\n"
        "set SessionList 1\n"
        "SessionOKCMD\n"
        "set VScroll1 1\n"
        "AboutCMD\n";
    ScriptResult r = s.Run(script);
    EXPECT_EQ(r.status, 0) << r.error;
    // The 2 is XformTranslateX. `XformScaleZ=` sets an empty text, so the last field is blank and
    // the record ends in a space. That the record is still there also shows that `button No`
    // stopped DelCMD.
    EXPECT_EQ(s.app.objects.Record(1), "SPH 1 0.0 0.0 0.0 2 0 0 1 1 ");
    EXPECT_EQ(s.app.view.PanStep, 0.5f);
    EXPECT_EQ(s.app.points.PointCount, 1);
    EXPECT_EQ(s.app.objects.CurrentObject, 1);
    // Only messages, buttons and prompts reach the log; the file and dialog answers leave no line.
    // The bare `answer` is an empty reply, so nothing follows the arrow after the offered 20.
    EXPECT_TRUE(SameText(
        "message Delete Object | Delete # 1?\n"
        "button No\n"
        "prompt Grid Definition  | Enter # of rows and columns ( must be 2 or more ) |  20 -> \n"
        "message About VEXLOR | VEXLOR is a small CAD program to create scene files for "
        "raytracers.\n",
        s.out.str()));
}

TEST(ScriptReader, AMissingAnswerNamesTheLineAndThePrompt) {
    Session s;
    ScriptResult r = s.Run("YXCMD\nGridSpaceCMD\nIsoCMD\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(
        r.error,
        "line 2: no answer for the prompt \"Enter # of rows and columns ( must be 2 or more )\"");
    // YXCMD set ViewA to 0, and IsoCMD, which would have changed it again, was not reached.
    EXPECT_EQ(s.app.view.ViewA, 0) << "the script stops at the failing line";
}

// These scripts read without error, so the status is 1 and not 2: the lack shows only when the
// command asks. Each kind of question has its own wording.
TEST(ScriptReader, MissingQuestionsFilesAndDialogsAreReported) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"DeleteALLCMD\n", "line 1: no button for the question \"Are you Sure?\""},
        {"OpenCMD\n", "line 1: no file for the dialog \"Load Geometry File\""},
        {"CameraCMD\n", "line 1: no answer for the dialog CameraDialog"},
    };
    for (const auto& c : cases) {
        Session s;
        ScriptResult r = s.Run(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_EQ(r.error, c.error) << c.script;
    }
}

TEST(ScriptReader, LeftOverAnswersFailTheRun) {
    Session s;
    ScriptResult r = s.Run("answer 5\nbutton Yes\nIsoCMD\n");
    EXPECT_EQ(r.status, 1);
    // Both answers are left over, as IsoCMD asks nothing, but the error names just the first.
    EXPECT_EQ(r.error, "not used: line 1: answer 5");
}

TEST(ScriptReader, BadDialogSettingsAreReported) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"dialog CameraDialog Nothing=1 CameraOKCMD\nCameraCMD\n",
         "line 1: CameraDialog has no control Nothing"},
        {"dialog CameraDialog CameraStatus=2 CameraOKCMD\nCameraCMD\n",
         "line 1: the control CameraStatus takes 0 or 1, not 2"},
        {"dialog CameraDialog CameraStatus=1 NoButton\nCameraCMD\n",
         "line 1: CameraDialog has no button NoButton"},
    };
    for (const auto& c : cases) {
        Session s;
        ScriptResult r = s.Run(c.script);
        EXPECT_EQ(r.status, 1) << c.script;
        EXPECT_EQ(r.error, c.error) << c.script;
    }
}

TEST(ScriptReader, DialogControlsAreSetBeforeTheButton) {
    Session s;
    ScriptResult r =
        s.Run("dialog CameraDialog CameraLocationZ=-5 CameraStatus=1 CameraOKCMD\nCameraCMD\n");
    EXPECT_EQ(r.status, 0) << r.error;
    // The location is kept as the text that was typed, while the check box's 1 becomes a bool.
    EXPECT_EQ(s.app.exports.Camera.CameraLocationZ, "-5");
    EXPECT_TRUE(s.app.exports.Camera.CameraStatus);
}

TEST(ScriptReader, ExitEndsTheRun) {
    Session s;
    ScriptResult r = s.Run("button Yes\nExitCMD\nYXCMD\n");
    EXPECT_EQ(r.status, 0) << r.error;
    // YXCMD would have made ViewA 0, so the start-up .4 shows that it was skipped.
    EXPECT_EQ(s.app.view.ViewA, 0.4f) << "nothing runs after Exit";
}

TEST(ScriptReader, TheSaveQuestionTakesItsOwnButtons) {
    const struct {
        const char* button;
        int status;
        bool quits;
        const char* error;
    } cases[] = {
        {"Save", 0, true, ""},
        {"Don't Save", 0, true, ""},
        {"Cancel", 0, false, ""},
        {"Yes", 1, false,
         "line 1: the question \"Save the changes to FILE before exiting?\" has no button Yes"},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        const std::string f = dir.Path("s.cad");
        Session s;
        s.app.files.CurrentFile = f;
        // The change goes through RecordCommand so that the scene counts as modified; ExitCMD then
        // asks about saving instead of the plain question that `button Yes` answers in the test
        // above.
        RecordCommand(s.app, "SphereCMD",
                      [&] { AppendRecord(s.app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1"); });
        ScriptResult r = s.Run(std::string("button ") + c.button + "\nExitCMD\nYXCMD\n");
        EXPECT_EQ(r.status, c.status) << c.button << ": " << r.error;
        std::string error = c.error;
        // The temporary path is known only at run time, so FILE in the table stands for it.
        if (const size_t at = error.find("FILE"); at != std::string::npos) error.replace(at, 4, f);
        EXPECT_EQ(r.error, error) << c.button;
        // Cancel is a valid answer and the run succeeds with status 0, but the application must
        // not quit. Yes fails the run and must not quit either.
        EXPECT_EQ(s.platform.QuitRequested(), c.quits) << c.button;
        // The file does not exist beforehand, so text in it can only come from saving: it must be
        // empty for every button but Save.
        EXPECT_EQ(testing::ReadFile(f).empty(), std::string(c.button) != "Save") << c.button;
    }
}

TEST(ScriptRunner, TheBezierOptionsAreSetWhileTheirDialogIsOpen) {
    Session closed;
    ScriptResult r = closed.Run("set MeshLines 9\n");
    // The value 9 is in range and the line reads well, so this fails with status 1 at run time,
    // unlike `set MeshLines 14`, which is refused with status 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.error, "line 1: the Bezier options are not open");

    Session s;
    r = s.Run(
        "BezierSetupCMD\nset MeshLines 9\nset MeshStatus 1\nset ControlGridStatus 0\n"
        "BezierOptionsOKCMD\n");
    EXPECT_EQ(r.status, 0) << r.error;
    EXPECT_EQ(s.app.view.Bezier.MeshLines, 9);
    // The label beside the value follows it, with a leading blank before the number.
    EXPECT_EQ(s.app.form.Get("MeshLinesText"), " 9");
    EXPECT_TRUE(s.app.view.Bezier.MeshStatus);
    EXPECT_FALSE(s.app.view.Bezier.ControlGridStatus);
    EXPECT_FALSE(s.platform.DialogVisible("BezierDialog"));
}

TEST(ScriptRunner, TheBezierTransformDialogTakesItsBoxesByName) {
    testing::TempDir dir;
    testing::WriteFile(dir.Path("p.bez"), "1 2 3\r\n");
    Session s;
    AppendRecord(s.app, "BEZ " + dir.Path("p.bez") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    ScriptResult r = s.Run(
        "dialog BezierXformDialog BezXformScaleX=2 BezXformTranslateZ=1 BezXformOKCMD\n"
        "BezierXformCMD\n");
    EXPECT_EQ(r.status, 0) << r.error;
    // The command rewrites the data file itself. The point 1 2 3 becomes 2 2 4: X is doubled, Y is
    // left alone and Z moves by 1. Each of the first two numbers is padded to 14 characters.
    EXPECT_EQ(testing::ReadFile(dir.Path("p.bez")),
              " 2" + std::string(12, ' ') + " 2" + std::string(12, ' ') + " 4 \r\n");
    // The names must carry this dialog's own BezXform prefix; XformScaleX without it is refused.
    r = s.Run("dialog BezierXformDialog XformScaleX=2 BezXformOKCMD\nBezierXformCMD\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.error, "line 1: BezierXformDialog has no control XformScaleX");
}

TEST(DumpState, ListsTheStateOneItemPerLine) {
    Session s;
    AppendRecord(s.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    // Set directly in the array, whose index starts at 1 like the object numbers. The dump
    // therefore shows "T 1 Red" while the TextureText control stays empty.
    s.app.objects.TextureEntries[1] = "Red";
    s.app.create.GroupDepth = 2;
    s.app.bezierEdit.BezSelection = {3, 16};
    const std::string dump = DumpState(s.app);
    // UndoDepth and Modified are 0 although an object was added, because AppendRecord ran outside
    // RecordCommand. The selection is dumped as its count, 2, and then its members 3 and 16.
    EXPECT_TRUE(SameText(
        "ObjectCount 1\nCurrentObject 1\nGroupDepth 2\nR 1 BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\nT 1 "
        "Red\nPointCount 0\n"
        "Window -1 -1 1 1\nView .4 .4 0\nCaption VEXLOR 2.0b\nControl AutoRedrawIcon AutoRedraw "
        "OFF\n"
        "Control GridCMD GridOff\nControl SnapCMD SnapOff\nControl PointONOFF PointOff\n"
        "Control BezierEditStatus Bezier Edit OFF\nControl ObjectText BOX 0.0 0.0 0.0 0.0 0.0 0.0 "
        "1 1 1\n"
        "Control TextureText \nControl PointWXText \nControl PointWYText \nControl XminText -1.\n"
        "Control YminText -1.\nControl XmaxText 1.\nControl YmaxText 1.\nControl PanValueText  "
        ".25\n"
        "Control ZoomFactor 2.0\nControl VScroll1 1\nBezSelectionCount 2\nBezSelection 3 16\n"
        "UndoDepth 0\nRedoDepth 0\nModified 0\n",
        dump));
}

}  // namespace
}  // namespace vexlor
