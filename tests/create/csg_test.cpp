/*
 * Runs the group commands on a simulated program and checks the marker records they append, the
 * group depth and the fields on the form. A table of command sequences covers nesting and surplus
 * closes, a second test creates objects between two markers, and a third fills the list to its
 * limit. Every state comes from a new TestApp, so no open group carries over from one case to the
 * next.
 */
#include "create/csg.h"

#include <gtest/gtest.h>

#include "create/primitives.h"
#include "state/app.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::TestApp;

// Object numbers start at 1, so slot 0 is left out and the last number equals ObjectCount.
std::vector<std::string> Records(const App& app) {
    std::vector<std::string> records;
    for (int i = 1; i <= app.objects.ObjectCount; ++i)
        records.push_back(app.objects.Records[static_cast<size_t>(i)]);
    return records;
}

struct CsgCase {
    const char* name;
    std::vector<void (*)(App&)> commands;
    std::vector<std::string> records;
    int16_t depth;
};

// A close writes END while an outer group is still open and ENDF for the outermost one, so three
// nested groups end in END, END, ENDF. With no group open, a close appends nothing and the depth
// stays at 0.
TEST(Csg, MarkerSequences) {
    const std::vector<CsgCase> cases = {
        {"union difference close close",
         {UnionCMD, DifferenceCMD, CloseCMD, CloseCMD},
         {"UNION", "DIFFR", "END", "ENDF"},
         0},
        {"intersection composite", {IntersectionCMD, CompositeCMD}, {"INTRS", "COMPS"}, 2},
        {"empty group", {UnionCMD, CloseCMD}, {"UNION", "ENDF"}, 0},
        {"close without a group", {CloseCMD}, {}, 0},
        {"one close too many", {UnionCMD, CloseCMD, CloseCMD}, {"UNION", "ENDF"}, 0},
        {"three deep",
         {UnionCMD, UnionCMD, IntersectionCMD, CloseCMD, CloseCMD, CloseCMD},
         {"UNION", "UNION", "INTRS", "END", "END", "ENDF"},
         0},
        {"two groups in a row",
         {CompositeCMD, CloseCMD, DifferenceCMD, CloseCMD},
         {"COMPS", "ENDF", "DIFFR", "ENDF"},
         0},
    };
    for (const CsgCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        for (auto command : c.commands) command(t.app);
        EXPECT_EQ(Records(t.app), c.records);
        EXPECT_EQ(t.app.create.GroupDepth, c.depth);
        EXPECT_TRUE(t.platform.shownPrompts.empty());
        EXPECT_TRUE(t.platform.messages.empty());
        EXPECT_TRUE(t.surface.lines.empty());
    }
}

TEST(Csg, MembersAreTheObjectsCreatedBetweenTheMarkersAndMarkersLeaveNoCurrentObject) {
    TestApp t;
    UnionCMD(t.app);
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
    t.platform.AnswerPrompts({"1.0", "1.0", "1.0"});
    BoxCMD(t.app);
    EXPECT_EQ(t.app.objects.CurrentObject, 2);
    EXPECT_EQ(t.app.form.Get("ObjectText"), "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    PlaneYCMD(t.app);
    CloseCMD(t.app);
    EXPECT_EQ(Records(t.app),
              (std::vector<std::string>{"UNION", "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                        "PLN Y 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "ENDF"}));
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
    EXPECT_EQ(t.app.form.Get("ObjectText"), "");
    EXPECT_EQ(t.app.form.Get("TextureText"), "");
}

TEST(Csg, AFullListRefusesMarkersAndKeepsTheDepth) {
    TestApp t;
    UnionCMD(t.app);
    // The union marker already takes one slot, so MaxObjects - 1 planes fill the list exactly.
    for (int i = 1; i < MaxObjects; ++i) PlaneZCMD(t.app);
    ASSERT_EQ(t.app.objects.ObjectCount, MaxObjects);
    CloseCMD(t.app);
    UnionCMD(t.app);
    // The refused close must not lower the depth, nor the refused union raise it: 1 is left from
    // the first marker.
    EXPECT_EQ(t.app.create.GroupDepth, 1);
    EXPECT_EQ(t.app.objects.ObjectCount, MaxObjects);
    EXPECT_EQ(t.platform.MessageTexts(),
              (std::vector<std::string>{ListFullMessage, ListFullMessage}));
}

}  // namespace
}  // namespace vexlor
