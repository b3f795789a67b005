/*
 * Tests the dialog that rotates, scales and moves the control points of the current patch object
 * by rewriting its data file. The record in the object list keeps its text; the change is in the
 * file. The nine boxes are read as numbers, each point is transformed, and the file is replaced
 * before the view is redrawn. The fixture drives this path through a dialog handler, while plain
 * tests cover the arithmetic and the box parsing alone. Other tests check that a failed read or
 * write leaves the file untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "bezier/bezier_editor.h"
#include "bezier/bezier_xform.h"
#include "bezier/templates.h"
#include "core/number_text.h"
#include "files/data_files.h"
#include "shell/startup.h"
#include "support/failing_writes.h"
#include "support/test_app.h"
#include "view/view_commands.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::SameText;
using testing::TempDir;
using testing::TestApp;

// The scene holds a box as record 1 and the flat patch as record 2, which is current because it
// was appended last. The members depend on their order: file needs dir, and record needs file.
struct BezierXform : ::testing::Test, TestApp {
    TempDir dir;
    std::string file = dir.Path("flat.bez");
    std::string record = BezierRecord(file);

    BezierXform() {
        NewScene(app);
        AppendRecord(app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        testing::WriteFile(file, BezierTemplateText(BezierTemplate::Flat));
        AppendRecord(app, record);
    }
    // Opens the dialog, sets the boxes by name and presses OK.
    void Apply(std::vector<std::pair<size_t, std::string>> boxes) {
        // The boxes are set inside the handler because opening the dialog resets them to their
        // defaults; values set earlier would be lost. Boxes left out of the list therefore keep
        // 0.0 for rotation and translation and 1 for scale.
        platform.OnDialog(BezierXformDialogName, [this, boxes] {
            for (const auto& [i, text] : boxes) app.bezierXform.Boxes[i] = text;
            BezXformOKCMD(app);
        });
        BezierXformCMD(app);
    }
};

// The flat template's points P(i, j) = (X(j), 0, Z(i)) after f, in the zone layout.
std::string FlatZoneText(Vec3 (*f)(float x, float z)) {
    // The outer loop runs over z and the inner over x, matching the order of the 16 points in the
    // file. Both directions use the same four values.
    const float values[] = {-1, -0.3f, 0.3f, 1};
    std::string text;
    for (float z : values)
        for (float x : values) text += ZoneLayout(f(x, z)) + "\r\n";
    return text;
}

TEST_F(BezierXform, RotateYNinetyTurnsTheFlatSheetAndKeepsTheRecord) {
    // Boxes 0 to 2 hold the rotation about x, y and z, 3 to 5 the scale and 6 to 8 the
    // translation.
    Apply({{1, "90"}});
    // (x, 0, z) turns to (z, 0, -x): the corner (-1, 0, -1) goes to (-1, 0, 1).
    EXPECT_TRUE(SameText(FlatZoneText([](float x, float z) {
                             return Vec3{z, 0, -x};
                         }),
                         ReadFile(file)));
    // Each number starts a zone of 14 columns: two for the sign or blank and the digit, then 12
    // blanks up to the next zone. The last number is followed by a single blank.
    const std::string blanks(12, ' ');
    const std::string corner = "-1" + blanks + " 0" + blanks + " 1 \r\n";
    EXPECT_EQ(ReadFile(file).substr(0, corner.size()), corner);
    EXPECT_EQ(app.objects.Record(2), record);
    EXPECT_FALSE(platform.visibleDialogs.count(BezierXformDialogName));
}

TEST_F(BezierXform, ScaleTwoDoublesEveryCoordinate) {
    Apply({{3, "2"}, {4, "2"}, {5, "2"}});
    EXPECT_TRUE(SameText(FlatZoneText([](float x, float z) {
                             return Vec3{2 * x, 0, 2 * z};
                         }),
                         ReadFile(file)));
}

// Each case separates one order from another. In the last one (1, 1, 1) scales to (2, 3, 4) and
// moves to (3, 4, 5); moving first would give (4, 6, 8).
TEST(TransformControlPoint, RotatesThenScalesThenTranslates) {
    struct Case {
        PatchTransform t;
        Vec3 p, expected;
    } cases[] = {
        {{{90, 0, 0}, {1, 1, 1}, {0, 0, 0}}, {0, 1, 0}, {0, 0, 1}},
        {{{0, 0, 90}, {1, 1, 1}, {0, 0, 0}}, {1, 0, 0}, {0, 1, 0}},
        // Scaled after the turn: (1, 0, 0) turns to (0, 0, -1), which x 2 does not touch.
        {{{0, 90, 0}, {2, 1, 1}, {0, 0, 3}}, {1, 0, 0}, {0, 0, 2}},
        // X before Y: (0, 1, 0) about X to (0, 0, 1), about Y to (1, 0, 0).
        {{{90, 90, 0}, {1, 1, 1}, {0, 0, 0}}, {0, 1, 0}, {1, 0, 0}},
        {{{0, 0, 0}, {2, 3, 4}, {1, 1, 1}}, {1, 1, 1}, {3, 4, 5}},
    };
    for (const Case& c : cases) {
        const Vec3 q = TransformControlPoint(c.p, c.t);
        // The tolerance is needed because the cosine of 90 degrees does not come out as exactly
        // zero in floating point.
        EXPECT_NEAR(q.x, c.expected.x, 1e-6);
        EXPECT_NEAR(q.y, c.expected.y, 1e-6);
        EXPECT_NEAR(q.z, c.expected.z, 1e-6);
    }
}

// Text after the number is dropped, so "90deg" is 90 and "2x" is 2. A box with no leading number
// counts as 0, even for a scale: "abc" gives a y scale of 0, not 1. Exponents are read, so "-1E1"
// is -10.
TEST(ReadBezXformBoxes, TakesEachBoxsNumericPrefix) {
    BezierXformState s;
    s.Boxes = {"90deg", "", "-45", "2x", "abc", "1", ".5", "0.0", "-1E1"};
    const PatchTransform t = ReadBezXformBoxes(s);
    EXPECT_EQ(t.rotationDeg, (std::array<float, 3>{90, 0, -45}));
    EXPECT_EQ(t.scale, (Vec3{2, 0, 1}));
    EXPECT_EQ(t.translation, (Vec3{0.5f, 0, -10}));
}

TEST_F(BezierXform, TheBoxesStartFromTheirDefaultsAtEveryOpening) {
    // Leftover sevens stand for an earlier use of the dialog; the opening must overwrite all nine.
    app.bezierXform.Boxes.fill("7");
    std::array<std::string, 9> shown;
    platform.OnDialog(BezierXformDialogName, [this, &shown] {
        shown = app.bezierXform.Boxes;
        BezXformCancelCMD(app);
    });
    BezierXformCMD(app);
    EXPECT_EQ(shown, (std::array<std::string, 9>{"0.0", "0.0", "0.0", "1", "1", "1", "0.0", "0.0",
                                                 "0.0"}));
    EXPECT_TRUE(SameText(BezierTemplateText(BezierTemplate::Flat), ReadFile(file)))
        << "Cancel changes nothing";
}

TEST(BezierXformCMD, NeedsACurrentPatchObject) {
    TestApp t;
    NewScene(t.app);
    BezierXformCMD(t.app);
    EXPECT_EQ(t.platform.beeps, 1);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Select an object first!");
    EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);

    // The appended sphere becomes the current object, so the second call gets past the first check
    // and is stopped by the kind of object.
    AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    BezierXformCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 2u);
    EXPECT_EQ(t.platform.messages[1].text, "Current Object Is Not A Bezier Patch");
    EXPECT_EQ(t.platform.messages[1].title, "BEZIER XFORM");
    EXPECT_TRUE(t.platform.shownDialogs.empty());
}

TEST_F(BezierXform, AFileThatCannotBeReadIsNotWrittenAndTheViewIsRedrawn) {
    struct Case {
        const char* what;
        std::string content;  // empty: no file at all
        bool directory;
        int beeps;  // the two redraws beep for a file they cannot open
    } cases[] = {
        {"missing", "", false, 2},
        {"a directory", "", true, 2},
        {"malformed", "1 2 3\r\nnot numbers\r\n", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the previous case left at this path, be it a file, a directory or
        // nothing.
        std::filesystem::remove_all(file);
        if (c.directory) std::filesystem::create_directory(file);
        if (!c.content.empty()) testing::WriteFile(file, c.content);
        // The three cases share one application, so the counters are compared with their values
        // before this pass.
        const int clears = surface.clears;
        const int beeps = platform.beeps;
        Apply({{3, "2"}});
        EXPECT_FALSE(platform.visibleDialogs.count(BezierXformDialogName));
        EXPECT_EQ(surface.clears, clears + 1);
        // The surface is cleared once and the scene is drawn twice over it, so the box's 12 edges
        // are counted as 24.
        EXPECT_EQ(surface.LineCount(Black), 2 * 12u) << "the box twice; the patch is skipped";
        EXPECT_TRUE(platform.messages.empty());
        EXPECT_EQ(platform.beeps - beeps, c.beeps);
        if (!c.content.empty())
            EXPECT_EQ(ReadFile(file), c.content);
        else
            EXPECT_EQ(std::filesystem::exists(file), c.directory);
    }
}

TEST(BezierXformOK, ARewriteThatFailsSaysSoAndLeavesTheFileAsItWas) {
    TestApp t;
    TempDir dir;
    NewScene(t.app);
    const std::string file = dir.Path("cone.bez");
    testing::WriteFile(file, BezierTemplateText(BezierTemplate::Cone));
    ASSERT_FALSE(ReadFile(file).empty());
    AppendRecord(t.app, BezierRecord(file));
    t.platform.OnDialog(BezierXformDialogName, [&t] {
        t.app.bezierXform.Boxes[3] = "2";
        BezXformOKCMD(t.app);
    });
    // Created after the patch file is in place, since the setup itself has to write. From here to
    // the end of the test the rewrite meets an input/output error.
    testing::FailingWrites failing;
    BezierXformCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(
        t.platform.messages[0].text,
        "Could not write " + file + ": Input/output error. The control points are unchanged.");
    EXPECT_EQ(t.platform.messages[0].title, "BEZIER XFORM");
    // The error must leave the old points complete, not an empty or half-written file.
    EXPECT_EQ(ReadFile(file), BezierTemplateText(BezierTemplate::Cone));
}

TEST_F(BezierXform, OutsideEditingTheWholeSceneIsDrawnInEditingThePatchAlone) {
    Apply({{6, "1"}});
    // One pass draws 12 box edges and 24 net segments, so two passes give 72 lines.
    EXPECT_EQ(surface.LineCount(Black), 2 * (12u + 24u)) << "drawn twice with auto-redraw off";
    BezierEditStatus(app);
    Apply({{6, "1"}});
    EXPECT_EQ(surface.LineCount(Black), 24u);
    EXPECT_EQ(app.form.Get("BezierEditStatus"), "Bezier Edit ON");
    // The first point starts at x = -1, and the two runs move it to 0 and then to 1.
    EXPECT_EQ(ReadPointFile(file)->front(), (Vec3{1, 0, -1})) << "translated twice by 1";
}

TEST_F(BezierXform, OkOnAnotherKindLeavesTheDialogOpen) {
    // The dialog cannot open for another kind, but its OK still refuses one.
    app.form.VScroll1 = 1;
    // Record 1 is the box, so OK meets a current object that is not a patch.
    app.objects.CurrentObject = 1;
    platform.visibleDialogs.insert(BezierXformDialogName);
    BezXformOKCMD(app);
    EXPECT_TRUE(platform.visibleDialogs.count(BezierXformDialogName));
    BezXformCancelCMD(app);
    EXPECT_FALSE(platform.visibleDialogs.count(BezierXformDialogName));
}

}  // namespace
}  // namespace vexlor
