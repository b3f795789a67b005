/*
 * Tests the transform dialog end to end: a record is appended, a handler is registered for the
 * dialog, and XformCMD runs the handler while the dialog is up. The handler plays the user by
 * editing the Boxes texts and calling the OK or Cancel command. Results are then read from the
 * record, the form, the recorded messages and the lines drawn, so the handler must be registered
 * before XformCMD.
 */
#include "xform/xform_dialog.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::TestApp;

const std::string Sphere = "SPH 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";

TEST(Xform, ShowsTheNineFieldTextsAsStored) {
    TestApp t;
    // The nine fields are the last nine tokens, here those after "CYL 1 2". Odd spellings such as
    // "-0", ".5" and "x" show that texts are neither parsed nor reformatted.
    AppendRecord(t.app, "CYL 1 2 30 0.0 -0 .5 1E-05 x 1 1 2");
    std::array<std::string, 9> shown;
    t.platform.OnDialog(XformDialogName, [&] {
        shown = t.app.xform.Boxes;
        XformCancelCMD(t.app);
    });
    XformCMD(t.app);
    EXPECT_EQ(shown,
              (std::array<std::string, 9>{"30", "0.0", "-0", ".5", "1E-05", "x", "1", "1", "2"}));
    EXPECT_EQ(t.app.objects.Record(1), "CYL 1 2 30 0.0 -0 .5 1E-05 x 1 1 2");
}

TEST(Xform, OKReplacesTheFieldsWithTheTrimmedTexts) {
    TestApp t;
    AppendRecord(t.app, Sphere);
    // The second round starts from a record whose last field is already empty, so the trailing
    // blank must still count as a ninth field or the others would shift.
    for (int round = 0; round < 2; ++round) {
        t.platform.OnDialog(XformDialogName, [&] {
            t.app.xform.Boxes[2] = "45";
            t.app.xform.Boxes[3] = "  1.5 ";
            t.app.xform.Boxes[8] = "";
            XformOKCMD(t.app);
        });
        XformCMD(t.app);
    }
    EXPECT_EQ(t.app.objects.Record(1), "SPH 1 0.0 0.0 45 1.5 0.0 0.0 1 1 ");
    EXPECT_EQ(t.app.form.Get("ObjectText"), "SPH 1 0.0 0.0 45 1.5 0.0 0.0 1 1 ");
    EXPECT_GT(t.surface.LineCount(White), 0u) << "the old wireframe is erased";
}

TEST(Xform, ABlankInsideABoxIsRefusedAndTheDialogStaysOpen) {
    TestApp t;
    AppendRecord(t.app, Sphere);
    t.platform.OnDialog(XformDialogName, [&] {
        t.app.xform.Boxes[0] = "1 2";
        XformOKCMD(t.app);
        EXPECT_TRUE(t.platform.visibleDialogs.count(XformDialogName));
        t.app.xform.Boxes[0] = "12";
        XformOKCMD(t.app);
    });
    XformCMD(t.app);
    // One message for two OK calls: the corrected text "12" raised none.
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(t.app.objects.Record(1), "SPH 1 12 0.0 0.0 0.0 0.0 0.0 1 1 1");
}

TEST(Xform, GroupMarkersOpenNoDialogAndNoObjectBeeps) {
    TestApp t;
    AppendRecord(t.app, Sphere);
    AppendRecord(t.app, "UNION");
    t.app.objects.CurrentObject = 2;
    XformCMD(t.app);
    EXPECT_TRUE(t.platform.shownDialogs.empty());
    t.app.objects.CurrentObject = 0;
    XformCMD(t.app);
    // Counted over both calls, so the group marker neither beeped nor showed a message.
    EXPECT_EQ(t.platform.beeps, 1);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Select an object first!");
    EXPECT_EQ(t.platform.messages[0].title, "");
}

TEST(Xform, RedrawsTheSceneOnlyWhenAutoRedrawIsOff) {
    auto blackLinesAfterOK = [](bool autoRedraw) {
        TestApp t;
        t.app.form["AutoRedrawIcon"] = autoRedraw ? "AutoRedraw ON" : "AutoRedraw OFF";
        // A second object gives a whole-scene redraw more black lines than the sphere alone.
        AppendRecord(t.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        AppendRecord(t.app, Sphere);
        t.platform.OnDialog(XformDialogName, [&] { XformOKCMD(t.app); });
        XformCMD(t.app);
        return t.surface.LineCount(Black);
    };
    const size_t withAutoRedraw = blackLinesAfterOK(true);
    const size_t without = blackLinesAfterOK(false);
    EXPECT_GT(withAutoRedraw, 0u) << "the new wireframe is drawn";
    EXPECT_GT(without, withAutoRedraw) << "without auto-redraw the whole scene is drawn again";
}

}  // namespace
}  // namespace vexlor
