/*
 * Checks the object list at its limits, the appending of records, and the reading of numbers from
 * prompts. The append tests look at the list and the form's text boxes together, since one call
 * has to keep both in step.
 */
#include "state/app.h"

#include <gtest/gtest.h>

#include "support/test_app.h"

namespace vexlor {
namespace {

TEST(ObjectList, IndexZeroAndEntriesAboveTheCountReadEmpty) {
    ObjectList list;
    EXPECT_EQ(list.Record(0), "");
    EXPECT_EQ(list.Record(-1), "");
    EXPECT_EQ(list.Record(MaxObjects + 1), "");
    list.ObjectCount = 2;
    list.Records[1] = "A";
    list.Records[2] = "B";
    list.TextureEntries[2] = "Red";
    // Lowering the count leaves the old texts in slot 2. ClearAboveCount then has to empty both
    // the record and its texture entry.
    list.ObjectCount = 1;
    list.ClearAboveCount();
    EXPECT_EQ(list.Record(1), "A");
    EXPECT_EQ(list.Record(2), "");
    EXPECT_EQ(list.TextureEntry(2), "");
}

TEST(AppendRecord, ObjectsBecomeCurrentAndMarkersLeaveNone) {
    testing::TestApp t;
    ASSERT_TRUE(AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1"));
    EXPECT_EQ(t.app.objects.ObjectCount, 1);
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    EXPECT_EQ(t.app.form.Get("ObjectText"), "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1");
    EXPECT_EQ(t.app.form.Get("TextureText"), "");

    // A marker takes a slot, so the count rises to 2, but the current object drops to 0 and the
    // text box is emptied with it.
    ASSERT_TRUE(AppendRecord(t.app, "UNION"));
    EXPECT_EQ(t.app.objects.ObjectCount, 2);
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
    EXPECT_EQ(t.app.form.Get("ObjectText"), "");
}

TEST(AppendRecord, AFullListIsRefusedWithAMessageAndNothingChanges) {
    testing::TestApp t;
    for (int i = 0; i < MaxObjects; ++i)
        ASSERT_TRUE(AppendRecord(t.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"));
    // Set away from the last object, so that a refused append which moved or reset the current
    // object would be noticed.
    t.app.objects.CurrentObject = 7;
    EXPECT_FALSE(AppendRecord(t.app, "SPH 1 0.0 0.0 0.0 0 0 0 1 1 1"));
    EXPECT_EQ(t.app.objects.ObjectCount, MaxObjects);
    EXPECT_EQ(t.app.objects.CurrentObject, 7);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, ListFullMessage);
    EXPECT_EQ(t.platform.messages[0].title, ListFullTitle);
    EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
}

TEST(Prompts, NumberAndIntegerPromptsReadTheAnswer) {
    testing::TestApp t;
    // Text that is no number and an empty answer both read as 0. Integers are rounded with ties
    // going to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -7.6 gives -8 where truncation
    // would give -7.
    t.platform.AnswerPrompts({"2.5", "abc", "", "2.5", "3.5", "-7.6"});
    EXPECT_EQ(PromptNumber(t.platform, "Radius:"), 2.5);
    EXPECT_EQ(PromptNumber(t.platform, "Radius:"), 0);
    EXPECT_EQ(PromptNumber(t.platform, "Radius:"), 0);
    EXPECT_EQ(PromptInteger(t.platform, "Count:"), 2);
    EXPECT_EQ(PromptInteger(t.platform, "Count:"), 4);
    EXPECT_EQ(PromptInteger(t.platform, "Count:"), -8);
    // Six calls, six prompts: an unreadable answer is not asked for again.
    ASSERT_EQ(t.platform.shownPrompts.size(), 6u);
    EXPECT_EQ(t.platform.shownPrompts[0].message, "Radius:");
    EXPECT_EQ(t.platform.shownPrompts[0].title, "");
    EXPECT_EQ(t.platform.shownPrompts[0].defaultText, "");
}

}  // namespace
}  // namespace vexlor
