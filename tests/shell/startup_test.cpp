/*
 * Puts an app through start-up and scene reset and compares it with one shared description of a
 * fresh scene. The first test calls StartUp and the others call NewScene on an app that already
 * holds something; each then runs ExpectStartUpState before checking what lies outside that shared
 * state. The last test also goes through OpenCMD and SaveCMD with real files in a temporary
 * directory.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include "commands/file_commands.h"
#include "files/geometry_files.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::TestApp;

void ExpectStartUpState(const App& app) {
    EXPECT_EQ(app.objects.ObjectCount, 0);
    EXPECT_EQ(app.objects.CurrentObject, 0);
    // The bound is inclusive because records count from 1, so stale text in any slot from 0 to
    // MaxObjects fails.
    for (int i = 0; i <= MaxObjects; ++i) {
        EXPECT_EQ(app.objects.Record(i), "");
        EXPECT_EQ(app.objects.TextureEntry(i), "");
    }
    EXPECT_EQ(app.view.ViewA, 0.4f);
    EXPECT_EQ(app.view.ViewB, 0.4f);
    EXPECT_EQ(app.view.WXmin, -1);
    EXPECT_EQ(app.view.WYmax, 1);
    EXPECT_EQ(app.files.CurrentFile, "");
    EXPECT_EQ(app.form.Caption, "VEXLOR 2.0b");
    EXPECT_EQ(app.form.Get("ZoomFactor"), "2.0");
    EXPECT_EQ(app.form.Get("PanValueText"), " .25");
    EXPECT_EQ(app.form.Get("GridCMD"), "GridOff");
    EXPECT_EQ(app.form.Get("SnapCMD"), "SnapOff");
    EXPECT_EQ(app.form.Get("PointONOFF"), "PointOff");
    EXPECT_EQ(app.form.Get("AutoRedrawIcon"), "AutoRedraw OFF");
    EXPECT_EQ(app.form.Get("BezierEditStatus"), "Bezier Edit OFF");
    EXPECT_EQ(app.form.Get("ObjectText"), "");
    EXPECT_EQ(app.form.Get("TextureText"), "");
    EXPECT_EQ(app.points.PointCount, 0);
    EXPECT_EQ(app.view.GridDivisions, 20);
}

TEST(StartUp, ResetsMaximisesAndAsksForTheRayTracerOnce) {
    TestApp t;
    // The action must be queued before StartUp, since the platform runs it while the modal dialog
    // is being shown. SelRayTracerOKCMD also has to hide the dialog, or the platform reports it as
    // left open.
    t.platform.OnDialog(RayTracerDialogName, [&] {
        t.app.exports.RayTracerChoice = RayTracer::Polyray;
        SelRayTracerOKCMD(t.app);
    });
    StartUp(t.app);
    ExpectStartUpState(t.app);
    EXPECT_TRUE(t.platform.maximised);
    EXPECT_EQ(t.app.exports.RayTracerChoice, RayTracer::Polyray);
    EXPECT_EQ(t.app.startup.FirstActivation, 1);
    StartUp(t.app);  // a second activation does nothing
    EXPECT_EQ(t.platform.shownDialogs.size(), 1u);
}

TEST(NewScene, ForgetsTheSceneButKeepsWhatItDoesNotReset) {
    TestApp t;
    // Where these values overlap with the start-up state they differ from it, so a skipped reset
    // shows up.
    AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    t.app.objects.TextureEntries[1] = "Red";
    t.app.files.CurrentFile = "/s/scene.cad";
    t.app.files.PreviousFile = "/s/previous.cad";
    t.app.form.Caption = "/s/scene.cad";
    t.app.form["GridCMD"] = "GridOn";
    t.app.view.GridOn = 1;
    t.app.view.Bezier.MeshLines = 9;
    t.app.form["BezierEditStatus"] = "Bezier Edit ON";
    t.app.bezierEdit.BezSelection = {3, 4};
    t.app.exports.RayTracerChoice = RayTracer::Polyray;
    t.app.points.PointCount = 4;
    NewScene(t.app);
    ExpectStartUpState(t.app);
    EXPECT_EQ(t.app.view.Bezier.MeshLines, 9);
    // The text follows the kept value 9 instead of a default.
    EXPECT_EQ(t.app.form.Get("MeshLinesText"), " 9");
    EXPECT_TRUE(t.app.bezierEdit.BezSelection.empty());
    EXPECT_EQ(t.app.exports.RayTracerChoice, RayTracer::Polyray);
    EXPECT_EQ(t.app.files.PreviousFile, "/s/previous.cad");
    // The new record lands in slot 1 again, where "Red" stood, so a leftover entry would be
    // inherited by it.
    AppendRecord(t.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(t.app.objects.TextureEntry(1), "") << "a new object has no texture";
}

}  // namespace
}  // namespace vexlor

namespace vexlor {
namespace {

TEST(NewScene, AfterOpenTheNextSaveAsksForAFile) {
    testing::TempDir dir;
    testing::WriteFile(dir.Path("s.cad"), "\"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    testing::WriteFile(dir.Path("s.tex"), "\"Red\"\r\n");
    TestApp t;
    NewScene(t.app);
    t.ChooseFile(dir.Path("s.cad"));
    OpenCMD(t.app);
    // Stops here if the open failed, as the checks after the reset would then prove nothing.
    ASSERT_EQ(t.app.form.Caption, dir.Path("s.cad"));
    NewScene(t.app);
    ExpectStartUpState(t.app);
    // SaveCMD must reach the file dialog, which its caption proves, and the cancel must leave
    // s.cad with its BOX record instead of the emptied scene.
    t.CancelFileDialog();
    SaveCMD(t.app);
    EXPECT_EQ(t.app.files.Dialog.Caption, "Save A Geometry File");
    EXPECT_EQ(testing::ReadFile(dir.Path("s.cad")), "\"BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
}

}  // namespace
}  // namespace vexlor
