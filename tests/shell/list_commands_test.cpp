/*
 * Calls the commands for the object list directly on a test app and checks the records, the
 * current object, the form's texts and the messages. Records and texture entries are numbered from
 * 1 and move together, and a current object of 0 means that none is selected. The answer to a
 * question must be set with AnswerQuestion before the command that asks it, and a dialog's handler
 * before the command that opens it.
 */
#include "shell/list_commands.h"

#include <gtest/gtest.h>

#include "create/csg.h"
#include "shell/session.h"
#include "support/test_app.h"
#include "xform/xform_dialog.h"

namespace vexlor {
namespace {

using testing::TestApp;

// The three records differ, so a comparison also shows which of them has moved into a slot.
const std::string A = "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1";
const std::string B = "BOX 0.0 0.0 0.0 2 0 0 1 1 1";
const std::string C = "CYL 1 2 0.0 0.0 0.0 0 3 0 1 1 1";

// The last record appended decides the current object: a primitive becomes current, while a group
// marker such as UNION leaves none.
void Fill(TestApp& t, std::initializer_list<std::string> records) {
    for (const auto& r : records) AppendRecord(t.app, r);
}

TEST(Delete, AsksWithTheIndexAndShiftsTheRest) {
    TestApp t;
    Fill(t, {A, B, C});
    t.app.objects.TextureEntries[3] = "Gold";
    t.app.objects.CurrentObject = 2;
    t.platform.AnswerQuestion(true);
    DelCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Delete # 2?");
    EXPECT_EQ(t.platform.messages[0].title, "Delete Object");
    EXPECT_EQ(t.platform.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(t.app.objects.ObjectCount, 2);
    // C and its texture move from slot 3 to slot 2, and slot 3 is cleared so that nothing of the
    // old entry remains past the count.
    EXPECT_EQ(t.app.objects.Record(2), C);
    EXPECT_EQ(t.app.objects.TextureEntry(2), "Gold");
    EXPECT_EQ(t.app.objects.Record(3), "");
    EXPECT_EQ(t.app.objects.TextureEntry(3), "");
    EXPECT_EQ(t.app.objects.CurrentObject, 0) << "two objects remain: none is current";
    EXPECT_GT(t.surface.LineCount(White), 0u) << "the deleted object is erased";
}

// No object is chosen here, so the question names the last one appended. A number of two digits
// must appear without extra spaces.
TEST(Delete, TheQuestionForObjectTwelve) {
    TestApp t;
    for (int i = 0; i < 12; ++i) AppendRecord(t.app, A);
    t.platform.AnswerQuestion(false);
    DelCMD(t.app);
    EXPECT_EQ(t.platform.messages[0].text, "Delete # 12?");
    EXPECT_EQ(t.app.objects.ObjectCount, 12);
}

TEST(Delete, CurrentObjectAfterwardsDependsOnWhatRemains) {
    struct Case {
        int objects;
        int16_t expectedCurrent;
    } cases[] = {{1, 0}, {2, 1}, {3, 0}};
    // Each case deletes the last object. From 2 objects one remains and becomes current; from 1 or
    // 3 none is current, although two objects remain in the latter case.
    for (const auto& c : cases) {
        TestApp t;
        for (int i = 0; i < c.objects; ++i) AppendRecord(t.app, A);
        // Switched on by hand to show that edit mode survives only while there is still a current
        // object.
        t.app.form["BezierEditStatus"] = "Bezier Edit ON";
        t.platform.AnswerQuestion(true);
        DelCMD(t.app);
        EXPECT_EQ(t.app.objects.CurrentObject, c.expectedCurrent) << c.objects << " objects";
        EXPECT_EQ(t.app.form.Get("ObjectText"), c.expectedCurrent ? A : "");
        EXPECT_EQ(t.app.form.Get("BezierEditStatus"),
                  c.expectedCurrent ? "Bezier Edit ON" : "Bezier Edit OFF");
    }
}

// The marker appended last leaves no current object, so the command must return before it asks.
TEST(Delete, WithoutACurrentObjectAsksNothing) {
    TestApp t;
    Fill(t, {A, "UNION"});
    DelCMD(t.app);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.app.objects.ObjectCount, 2);
}

TEST(DeleteAll, EmptiesTheListAndForgetsTheFile) {
    TestApp t;
    Fill(t, {A, B});
    t.app.files.CurrentFile = "/x/scene.cad";
    t.app.form.Caption = "/x/scene.cad";
    t.app.points.PointCount = 3;
    t.platform.AnswerQuestion(true);
    DeleteALLCMD(t.app);
    EXPECT_EQ(t.platform.messages[0].text, "Are you Sure?");
    EXPECT_EQ(t.platform.messages[0].title, "Delete ALL");
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
    EXPECT_EQ(t.app.objects.Record(1), "");
    EXPECT_EQ(t.app.files.CurrentFile, "");
    EXPECT_EQ(t.app.form.Caption, "VEXLOR 2.0b");
    EXPECT_EQ(t.app.points.PointCount, 3) << "the point list is kept";
}

TEST(DeleteAll, NoKeepsEverything) {
    TestApp t;
    Fill(t, {A});
    t.platform.AnswerQuestion(false);
    DeleteALLCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 1);
}

TEST(Copy, DuplicatesWithTextureAndOpensTheTransformDialog) {
    TestApp t;
    Fill(t, {A, B});
    t.app.objects.TextureEntries[1] = "Red";
    t.app.objects.CurrentObject = 1;
    // The handler runs while CopyCMD has the dialog open. By then the copy is already object 3 and
    // current, so the transform applies to it and not to its source.
    t.platform.OnDialog(XformDialogName, [&] {
        EXPECT_EQ(t.app.objects.CurrentObject, 3);
        // Boxes[3] is the X translation: the fifth number of the record goes from 0 to 5.
        t.app.xform.Boxes[3] = "5";
        XformOKCMD(t.app);
    });
    CopyCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 3);
    EXPECT_EQ(t.app.objects.Record(3), "SPH 1 0.0 0.0 0.0 5 0 0 1 1 1");
    EXPECT_EQ(t.app.objects.TextureEntry(3), "Red");
    EXPECT_EQ(t.app.objects.Record(1), A);
}

// A marker is a bare word without numbers to transform, so the copy ends without the dialog.
TEST(Copy, AGroupMarkerIsCopiedWithoutADialog) {
    TestApp t;
    Fill(t, {"UNION"});
    t.app.objects.CurrentObject = 1;
    CopyCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 2);
    EXPECT_EQ(t.app.objects.Record(2), "UNION");
    EXPECT_TRUE(t.platform.shownDialogs.empty());
}

TEST(Copy, AFullListIsRefused) {
    TestApp t;
    for (int i = 0; i < MaxObjects; ++i) AppendRecord(t.app, A);
    CopyCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, MaxObjects);
    // The one message is the refusal, so filling the list up to MaxObjects must not raise any
    // itself.
    EXPECT_EQ(t.platform.messages.size(), 1u);
}

TEST(ExitAndAbout, AskAndTell) {
    TestApp t;
    t.platform.AnswerQuestion(false);
    ExitCMD(t.app);
    EXPECT_FALSE(t.platform.quit);
    t.platform.AnswerQuestion(true);
    ExitCMD(t.app);
    EXPECT_TRUE(t.platform.quit);
    EXPECT_EQ(t.platform.messages[0].text, "Exit program now?");
    EXPECT_EQ(t.platform.messages[0].title, "EXIT");
    AboutCMD(t.app);
    // Messages add up over the test: 0 and 1 are the two exit questions, 2 is the about text.
    EXPECT_EQ(t.platform.messages[2].text,
              "VEXLOR is a small CAD program to create scene files for raytracers.");
    EXPECT_EQ(t.platform.messages[2].title, "About VEXLOR");
    EXPECT_EQ(t.platform.messages[2].icon, MessageIcon::None);
}

TEST(Session, OKSelectsTheChosenLine) {
    TestApp t;
    Fill(t, {A, B, C});
    ShowSessionList(t.app);
    EXPECT_TRUE(t.platform.visibleDialogs.count(SessionDialogName));
    // Lines counts from 0 but Selected from 1: the second object is Lines[1] and is chosen with
    // Selected = 2. Lines past the last record are empty, up to the fixed 100.
    EXPECT_EQ(t.app.session.Lines[1], B);
    EXPECT_EQ(t.app.session.Lines[3], "");
    EXPECT_EQ(t.app.session.Lines.size(), 100u);
    t.app.session.Selected = 2;
    SessionOKCMD(t.app);
    EXPECT_EQ(t.app.objects.CurrentObject, 2);
    EXPECT_EQ(t.app.form.VScroll1, 2);
    EXPECT_EQ(t.app.form.Get("ObjectText"), B);
    EXPECT_FALSE(t.platform.visibleDialogs.count(SessionDialogName));
}

TEST(Session, AnEmptyLineOrScrollPositionMeansNoCurrentObject) {
    TestApp t;
    Fill(t, {A, B});
    ShowSessionList(t.app);
    t.app.session.Selected = 50;
    SessionOKCMD(t.app);
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
    VScroll1Change(t.app, 1);
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    EXPECT_EQ(t.app.form.Get("ObjectText"), A);
    VScroll1Change(t.app, 7);
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
    EXPECT_EQ(t.app.form.Get("ObjectText"), "");
}

}  // namespace
}  // namespace vexlor

namespace vexlor {
namespace {

// UnionCMD raises GroupDepth to 1, and emptying the list does not reset it. CloseCMD therefore
// still has a group to close and writes ENDF as the only record.
TEST(DeleteAll, AGroupOpenedBeforeStaysOpenForClose) {
    TestApp t;
    UnionCMD(t.app);
    AppendRecord(t.app, A);
    t.platform.AnswerQuestion(true);
    DeleteALLCMD(t.app);
    EXPECT_EQ(t.app.create.GroupDepth, 1);
    CloseCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 1);
    EXPECT_EQ(t.app.objects.Record(1), "ENDF");
}

}  // namespace
}  // namespace vexlor
