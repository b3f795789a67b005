/*
 * Drives CopyMoveAt with a scripted dialog button and scripted prompt replies, then checks the
 * object list, textures, selection, form texts and drawing. A test fills the list with Scene, sets
 * the dialog's answer with Press, queues the replies and only then calls CopyMoveAt, because the
 * dialog and its prompts run inside that call. The arguments are the pick point and the viewing
 * axis, which together decide which coordinates may change. Objects are numbered from 1 and their
 * textures are stored under the same number.
 */
#include "xform/copy_move.h"

#include <gtest/gtest.h>

#include "core/number_text.h"
#include "core/records.h"
#include "state/app.h"
#include "support/test_app.h"
#include "view/projection.h"

namespace vexlor {
namespace {

using testing::TestApp;

// Copies the list into a vector so that a whole scene can be compared at once. Object 1 lands at
// index 0 of the result.
std::vector<std::string> Records(const App& app) {
    std::vector<std::string> records;
    for (int i = 1; i <= app.objects.ObjectCount; ++i) records.push_back(app.objects.Record(i));
    return records;
}

// A scene of `records` whose object `current` is selected, with a texture on every object.
void Scene(TestApp& t, const std::vector<std::string>& records, int current) {
    for (const auto& r : records) AppendRecord(t.app, r);
    // Numbered textures show which object a copy took its texture from: a copy of object 1 must
    // carry "Tex1" wherever it lands.
    for (int i = 1; i <= t.app.objects.ObjectCount; ++i)
        t.app.objects.TextureEntries[static_cast<size_t>(i)] = "Tex" + std::to_string(i);
    // The selection is written directly, without a range check, so that a test can also select 0
    // or a number past the end.
    t.app.objects.CurrentObject = static_cast<int16_t>(current);
}

// The handler runs later, when the dialog is shown. It takes the button by value, since the
// parameter is gone by then, and the TestApp by reference, so t must still exist when CopyMoveAt
// is called.
void Press(TestApp& t, void (*button)(App&)) {
    t.platform.OnDialog(CopyMoveDialogName, [&t, button] { button(t.app); });
}

// What the user sees in one prompt. Comparing whole sequences of these shows which question a
// refused reply leads back to.
struct PromptStep {
    std::string message, title, defaultText;
};

// The sizes are asserted first because the loop indexes both lists. A failure there leaves only
// this helper, and the calling test goes on.
void ExpectPrompts(const TestApp& t, const std::vector<PromptStep>& expected) {
    ASSERT_EQ(t.platform.shownPrompts.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(t.platform.shownPrompts[i].message, expected[i].message) << i;
        EXPECT_EQ(t.platform.shownPrompts[i].title, expected[i].title) << i;
        EXPECT_EQ(t.platform.shownPrompts[i].defaultText, expected[i].defaultText) << i;
    }
}

// The defaults are fixed texts: a prompt that is asked again shows "30" once more, not the refused
// reply.
const PromptStep AnglePrompt{"Enter rotation angle (degrees)", "Copy/Rotate_angle", "30"};
const PromptStep RingCountPrompt{"Enter # of copies (>0)", "Copy/Rotate_copies", "1"};
const PromptStep DxPrompt{"Enter X displacement", "Copy/Translate_X", ".5"};
const PromptStep DyPrompt{"Enter Y displacement", "Copy/Translate_Y", ".5"};
const PromptStep DzPrompt{"Enter Z displacement", "Copy/Translate_Z", ".5"};
const PromptStep RowCountPrompt{"Enter # of copies (>0)", "Copy/Translate_copies", "1"};

// Compares two records field by field: the translation fields (counted from the end) within
// rounding noise, every other field as text.
void ExpectRecordNear(const std::string& expected, const std::string& actual) {
    // A record ends with three translation and three scale fields, while the number of fields
    // before them depends on the type. Counting from the end finds the translation in any of them:
    // in a record of 11 fields it is 6 to 8.
    const Fields want = SplitRecord(expected);
    const Fields got = SplitRecord(actual);
    const int n = FieldCount(want);
    ASSERT_EQ(FieldCount(got), n) << actual;
    for (int i = 1; i <= n; ++i) {
        if (i >= n - 5 && i <= n - 3)
            EXPECT_NEAR(NumberValue(Field(got, i)), NumberValue(Field(want, i)), 1e-6)
                << "field " << i << " of " << actual;
        else
            EXPECT_EQ(Field(got, i), Field(want, i)) << "field " << i << " of " << actual;
    }
}

// A move takes over two coordinates of the pick point and keeps the one along the viewing axis.
// With axis Z, the object at (2, 3, 4) and the pick at (1, 1, 0) give (1, 1, 4); taking over all
// three would flatten the object onto 0.
TEST(Move, OnlyTheTwoComponentsAcrossTheViewingAxisGoToThePickPoint) {
    struct Case {
        char axis;
        Vec3 pick;
        std::string moved;
    };
    // The pick point has 0 along the viewing axis, as the pointer gives it.
    const std::vector<Case> cases = {
        {'Z', {1, 1, 0}, "SPH 1 0.0 0.0 0.0 1 1 4 1 1 1"},
        {'X', {0, -1.5f, .25f}, "SPH 1 0.0 0.0 0.0 2 -1.5 .25 1 1 1"},
        {'Y', {7, 0, -3}, "SPH 1 0.0 0.0 0.0 7 3 -3 1 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axis);
        TestApp t;
        // The moved object is the second of two, so a change to the wrong record would show.
        Scene(t, {"PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "SPH 1 0.0 0.0 0.0 2 3 4 1 1 1"}, 2);
        Press(t, Command1);
        CopyMoveAt(t.app, c.pick, c.axis);
        EXPECT_EQ(Records(t.app),
                  (std::vector<std::string>{"PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", c.moved}));
        EXPECT_EQ(t.app.objects.CurrentObject, 2);
        EXPECT_EQ(t.app.objects.TextureEntries[2], "Tex2");
        EXPECT_EQ(t.app.form.Get("ObjectText"), c.moved);
        EXPECT_EQ(t.app.form.Get("TextureText"), "Tex2");
        EXPECT_TRUE(t.platform.shownPrompts.empty());
    }
}

TEST(Move, ErasesTheOldWireframeAndDrawsTheNewOne) {
    TestApp t;
    Scene(t, {"BOX 0.0 0.0 0.0 2 3 4 1 1 1"}, 1);
    Press(t, Command1);
    CopyMoveAt(t.app, {1, 1, 0}, 'Z');
    // The old wireframe is drawn over in white and the new one then drawn in black, 12 edges each.
    // Both are still recorded, so the surface was not cleared in between.
    ASSERT_EQ(t.surface.lines.size(), 24u);
    EXPECT_EQ(t.surface.LineCount(White), 12u);
    EXPECT_EQ(t.surface.LineCount(Black), 12u);
    EXPECT_EQ(t.surface.lines.front().color, White);
    EXPECT_EQ(t.surface.color, Black);
}

TEST(Copy, AppendsTheObjectAtThePickPointWithItsTextureAndLeavesTheSource) {
    TestApp t;
    // The source is not the last object, so the test can tell a copy added at the end from one
    // placed right after its source.
    Scene(t, {"CYL 1 2 30 0.0 0.0 2 3 4 1 1 1", "PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"}, 1);
    Press(t, Command2);
    CopyMoveAt(t.app, {-1, .5f, 0}, 'Z');
    EXPECT_EQ(Records(t.app), (std::vector<std::string>{"CYL 1 2 30 0.0 0.0 2 3 4 1 1 1",
                                                        "PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                                        "CYL 1 2 30 0.0 0.0 -1 .5 4 1 1 1"}));
    // The copy gets the texture of its source, object 1, and not that of its neighbour in the
    // list. The selection and the scroll bar move on to the copy.
    EXPECT_EQ(t.app.objects.TextureEntries[3], "Tex1");
    EXPECT_EQ(t.app.objects.CurrentObject, 3);
    EXPECT_EQ(t.app.form.VScroll1, 3);
    EXPECT_EQ(t.app.form.Get("TextureText"), "Tex1");
    EXPECT_EQ(t.surface.LineCount(Black), 72u);
}

TEST(CopyRotate, ARingOfCopiesAboutThePickPointTurnsEachCopyByTheAngle) {
    TestApp t;
    // The source lies at (1, 0, 0) with a Z rotation of 10. Copy k is turned by k * 90 degrees
    // about the pick point, in position and in its own rotation: (0, 1) with 100, (-1, 0) with 190
    // and (0, -1) with 280.
    const std::string source = "CON .5 2 0.0 0.0 10 1 0 0 1 2 1";
    Scene(t, {source}, 1);
    Press(t, Command4);
    t.platform.AnswerPrompts({"90", "3"});
    CopyMoveAt(t.app, {0, 0, 0}, 'Z');
    ExpectPrompts(t, {AnglePrompt, RingCountPrompt});
    ASSERT_EQ(t.app.objects.ObjectCount, 4);
    EXPECT_EQ(t.app.objects.Record(1), source);
    // The positions are compared with a tolerance because the sine and cosine of a
    // single-precision right angle miss 0 by a little.
    ExpectRecordNear("CON .5 2 0.0 0.0 100 0 1 0 1 2 1", t.app.objects.Record(2));
    ExpectRecordNear("CON .5 2 0.0 0.0 190 -1 0 0 1 2 1", t.app.objects.Record(3));
    ExpectRecordNear("CON .5 2 0.0 0.0 280 0 -1 0 1 2 1", t.app.objects.Record(4));
    // The texts are those of the rotated single-precision offsets.
    const Vec3 r = RotateAboutZ({1, 0, 0}, static_cast<float>(Rad(90.0f)));
    // Here the text must match exactly. It is built from the same rotation, since the coordinate
    // that should be 0 comes out as a tiny number.
    EXPECT_EQ(t.app.objects.Record(2),
              "CON .5 2 0.0 0.0 100 " + NumberText(r.x) + " " + NumberText(r.y) + " 0 1 2 1");
    for (int i = 2; i <= 4; ++i)
        EXPECT_EQ(t.app.objects.TextureEntries[static_cast<size_t>(i)], "Tex1");
    // After a ring the last copy is selected, and the scroll bar and the texts follow it.
    EXPECT_EQ(t.app.objects.CurrentObject, 4);
    EXPECT_EQ(t.app.form.VScroll1, 4);
    EXPECT_EQ(t.app.form.Get("ObjectText"), t.app.objects.Record(4));
    EXPECT_EQ(t.app.form.Get("TextureText"), "Tex1");
}

// Only the offset from the pick point is turned, and the coordinate along the axis stays. In the
// last case the offset in X is 0 - 1 = -1; half a turn makes it 1, so the copy lies at x = 1 + 1 =
// 2. Of the three rotation fields 5, 20 and 30, only the one for the viewing axis grows by 180.
TEST(CopyRotate, TheRingTurnsAboutTheViewingAxisAndGrowsThatAxisRotationField) {
    struct Case {
        char axis;
        Vec3 pick;
        std::string copy;
    };
    // The source at (0, 1, 1) is turned by 180 degrees about the pick point.
    const std::vector<Case> cases = {
        {'X', {0, 0, 1}, "TOR 1 .25 185 20 30 0 -1 1 1 1 1"},
        {'Y', {0, 0, 0}, "TOR 1 .25 5 200 30 0 1 -1 1 1 1"},
        {'Z', {0, 0, 0}, "TOR 1 .25 5 20 210 0 -1 1 1 1 1"},
        {'Z', {1, 1, 0}, "TOR 1 .25 5 20 210 2 1 1 1 1 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copy);
        TestApp t;
        Scene(t, {"TOR 1 .25 5 20 30 0 1 1 1 1 1"}, 1);
        Press(t, Command4);
        t.platform.AnswerPrompts({"180", "1"});
        CopyMoveAt(t.app, c.pick, c.axis);
        ASSERT_EQ(t.app.objects.ObjectCount, 2);
        ExpectRecordNear(c.copy, t.app.objects.Record(2));
    }
}

TEST(CopyRotate, AZeroAngleIsAskedAgainAndACountBelowOneGoesBackToTheAngle) {
    TestApp t;
    Scene(t, {"SPH 1 0.0 0.0 0.0 2 0 0 1 1 1"}, 1);
    Press(t, Command4);
    // "0" and "abc" are refused as angles. -90 is accepted, but the count 0.5 sends the user back
    // to the angle, so -90 is dropped and the copies turn by the 90 entered afterwards.
    t.platform.AnswerPrompts({"0", "abc", "-90", "0.5", "90", "-1.6"});
    CopyMoveAt(t.app, {0, 0, 0}, 'Z');
    ExpectPrompts(
        t, {AnglePrompt, AnglePrompt, AnglePrompt, RingCountPrompt, AnglePrompt, RingCountPrompt});
    // A negative count is used by its magnitude: 1.6 gives 2 copies, at 90 and 180 degrees.
    ASSERT_EQ(t.app.objects.ObjectCount, 3);
    ExpectRecordNear("SPH 1 0.0 0.0 90 0 2 0 1 1 1", t.app.objects.Record(2));
    ExpectRecordNear("SPH 1 0.0 0.0 180 -2 0 0 1 1 1", t.app.objects.Record(3));
}

// Copy k lies at the source position plus k times the displacement: 0.5 and 1 in X. The pick point
// (3, 3, 0) has no effect. Unlike a zero angle, a zero displacement is a valid reply, with or
// without blanks around it.
TEST(CopyTranslate, ARowOfCopiesStartsFromTheSourceNotThePickPoint) {
    TestApp t;
    const std::string source = "ELI 1 2 3 0.0 45 0.0 0.0 0.0 0.0 1 1 1";
    Scene(t, {source}, 1);
    Press(t, Command5);
    t.platform.AnswerPrompts({"0.5", "0", " 0 ", "2"});
    CopyMoveAt(t.app, {3, 3, 0}, 'Z');
    ExpectPrompts(t, {DxPrompt, DyPrompt, DzPrompt, RowCountPrompt});
    // The translation fields are written anew, so their "0.0" becomes "0", while the rotation
    // fields before them keep their text.
    EXPECT_EQ(Records(t.app), (std::vector<std::string>{source, "ELI 1 2 3 0.0 45 0.0 .5 0 0 1 1 1",
                                                        "ELI 1 2 3 0.0 45 0.0 1 0 0 1 1 1"}));
    EXPECT_EQ(t.app.objects.TextureEntries[2], "Tex1");
    EXPECT_EQ(t.app.objects.TextureEntries[3], "Tex1");
    EXPECT_EQ(t.app.objects.CurrentObject, 3);
    EXPECT_EQ(t.app.form.VScroll1, 3);
}

TEST(CopyTranslate, ACountBelowOneAsksTheCountAgain) {
    TestApp t;
    Scene(t, {"LTS 0.0 0.0 0.0 1 1 1 .25 .25 .25"}, 1);
    Press(t, Command5);
    // Three counts are refused before 1 is accepted. The displacements are kept meanwhile, whereas
    // the ring goes back to its first question.
    t.platform.AnswerPrompts({".5", ".5", ".5", "0", "abc", ".9", "1"});
    CopyMoveAt(t.app, {0, 0, 0}, 'Z');
    ExpectPrompts(t, {DxPrompt, DyPrompt, DzPrompt, RowCountPrompt, RowCountPrompt, RowCountPrompt,
                      RowCountPrompt});
    EXPECT_EQ(Records(t.app),
              (std::vector<std::string>{"LTS 0.0 0.0 0.0 1 1 1 .25 .25 .25",
                                        "LTS 0.0 0.0 0.0 1.5 1.5 1.5 .25 .25 .25"}));
}

// The outer loop picks the command and the inner one the prompt that gets the empty reply, so
// cancelling is tried at each of the 2 + 4 prompts.
TEST(CopyMove, CancelAtEveryPromptLeavesTheListUnchanged) {
    struct Case {
        const char* name;
        void (*button)(App&);
        std::vector<std::string> answers;
    };
    const std::vector<Case> cases = {
        {"ring", Command4, {"90", "3"}},
        {"row", Command5, {".5", ".5", ".5", "2"}},
    };
    const std::string source = "SPH 1 0.0 0.0 0.0 2 3 4 1 1 1";
    for (const Case& c : cases) {
        for (size_t cancelAt = 0; cancelAt < c.answers.size(); ++cancelAt) {
            SCOPED_TRACE(std::string(c.name) + " cancelled at prompt " + std::to_string(cancelAt));
            TestApp t;
            Scene(t, {source}, 1);
            Press(t, c.button);
            // The prompts before the cancelled one get valid replies, so the command really
            // reaches it.
            for (size_t i = 0; i < cancelAt; ++i) t.platform.AnswerPrompt(c.answers[i]);
            t.platform.AnswerPrompt("");
            CopyMoveAt(t.app, {0, 0, 0}, 'Z');
            // Exactly one prompt more than the valid replies means that nothing is asked after the
            // cancel. The list is unchanged as well, so no copy is made before the last reply is
            // in.
            EXPECT_EQ(t.platform.shownPrompts.size(), cancelAt + 1);
            EXPECT_EQ(Records(t.app), std::vector<std::string>{source});
            EXPECT_EQ(t.app.objects.CurrentObject, 1);
            EXPECT_EQ(t.app.form.Get("ObjectText"), source);
        }
    }
}

TEST(CopyMove, CancelInTheDialogChangesNothing) {
    TestApp t;
    const std::string source = "SPH 1 0.0 0.0 0.0 2 3 4 1 1 1";
    Scene(t, {source}, 1);
    Press(t, Command3);
    CopyMoveAt(t.app, {0, 0, 0}, 'Z');
    EXPECT_EQ(Records(t.app), std::vector<std::string>{source});
    // An empty operation is what the cancel button leaves behind; with it CopyMoveAt neither
    // changes the list nor draws.
    EXPECT_EQ(t.app.copyMove.CopyMoveOp, "");
    EXPECT_TRUE(t.surface.lines.empty());
}

TEST(CopyMove, GroupMarkersAndNoCurrentObjectOnlyRefreshTheReadOut) {
    struct Case {
        const char* name;
        std::vector<std::string> records;
        int current;
    };
    const std::vector<Case> cases = {
        {"union marker", {"UNION", "SPH 1 0.0 0.0 0.0 2 3 4 1 1 1", "ENDF"}, 1},
        {"end marker", {"UNION", "SPH 1 0.0 0.0 0.0 2 3 4 1 1 1", "ENDF"}, 3},
        {"no current object", {"SPH 1 0.0 0.0 0.0 2 3 4 1 1 1"}, 0},
        {"empty list", {}, 0},
        {"index past the last object", {"SPH 1 0.0 0.0 0.0 2 3 4 1 1 1"}, 5},
        {"record too short for a transform", {"BOX 1 2 3"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        Scene(t, c.records, c.current);
        // The text differs from every record, so the check at the end passes only if CopyMoveAt
        // writes the field again.
        t.app.form["ObjectText"] = "typed over";
        // No dialog is scripted: showing one would fail the test.
        CopyMoveAt(t.app, {1, 1, 0}, 'Z');
        EXPECT_EQ(Records(t.app), c.records);
        EXPECT_TRUE(t.platform.shownDialogs.empty());
        // The expected text comes from Record itself, which is also called here with 0 and with a
        // number past the end.
        EXPECT_EQ(t.app.form.Get("ObjectText"), t.app.objects.Record(c.current));
    }
}

TEST(CopyMove, ARingOrRowPastTheListsCapacityMakesTheCopiesThatFitThenSaysSo) {
    struct Case {
        const char* name;
        void (*button)(App&);
        std::vector<std::string> answers;
    };
    const std::vector<Case> cases = {
        {"ring", Command4, {"30", "5"}},
        {"row", Command5, {"1", "0", "0", "5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        // Two places are left in the list and both commands ask for five copies, so the first two
        // are made and the other three are dropped.
        std::vector<std::string> records(MaxObjects - 2, "PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        records.front() = "SPH 1 0.0 0.0 0.0 1 0 0 1 1 1";
        Scene(t, records, 1);
        Press(t, c.button);
        for (const auto& a : c.answers) t.platform.AnswerPrompt(a);
        CopyMoveAt(t.app, {0, 0, 0}, 'Z');
        EXPECT_EQ(t.app.objects.ObjectCount, MaxObjects);
        // The selection goes to the last copy that fitted, and the message appears once, not once
        // for each copy dropped.
        EXPECT_EQ(t.app.objects.CurrentObject, MaxObjects);
        EXPECT_EQ(t.app.objects.TextureEntries[MaxObjects], "Tex1");
        EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{ListFullMessage});
    }
}

TEST(CopyMove, ACopyIntoAFullListIsRefused) {
    TestApp t;
    Scene(t, std::vector<std::string>(MaxObjects, "SPH 1 0.0 0.0 0.0 1 0 0 1 1 1"), 1);
    Press(t, Command2);
    CopyMoveAt(t.app, {0, 0, 0}, 'Z');
    EXPECT_EQ(t.app.objects.ObjectCount, MaxObjects);
    // With no place left nothing is added, and the selection stays on the source instead of moving
    // to a new number.
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{ListFullMessage});
}

TEST(CopyMove, DeleteRunsEditDelOnTheCurrentObject) {
    TestApp t;
    Scene(t, {"PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "SPH 1 0.0 0.0 0.0 2 3 4 1 1 1"}, 2);
    Press(t, RBDel);
    // Deleting asks for confirmation, so the yes must be queued before CopyMoveAt runs. The
    // question names the object by its number in the list, here 2.
    t.platform.AnswerQuestion(true);
    CopyMoveAt(t.app, {0, 0, 0}, 'Z');
    EXPECT_EQ(Records(t.app), std::vector<std::string>{"PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"});
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{"Delete # 2?"});
}

}  // namespace
}  // namespace vexlor
