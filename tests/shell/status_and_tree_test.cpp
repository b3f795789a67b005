/*
 * Checks the status texts and the scene tree rows against literal expected strings. The status
 * tests run real commands on a fresh app and then read the texts back, so they cover the state
 * that the commands leave behind. The tree test needs no app: it fills an ObjectList by hand and
 * compares the whole tree as one text, one line per row.
 */
#include <gtest/gtest.h>

#include "create/csg.h"
#include "shell/scene_tree.h"
#include "shell/status_texts.h"
#include "state/app.h"
#include "support/test_app.h"
#include "view/pointer_input.h"
#include "view/view_commands.h"

namespace vexlor {
namespace {

using testing::TestApp;

// Takes App& and returns void like the commands, so it can stand in the same list of function
// pointers.
void AddSphere(App& app) { ASSERT_TRUE(AppendRecord(app, "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1")); }

struct StatusCase {
    const char* after;
    std::vector<void (*)(App&)> commands;
    const char* object;
    const char* group;
    const char* count;
};

// Group markers count as objects but do not become current. In "union, intersection, close" the
// two openers and the closer make 3 objects, and the depth goes from 2 back to 1, so the group
// named is UNION again.
TEST(StatusTexts, ObjectGroupAndCountFollowTheCommands) {
    const StatusCase cases[] = {
        {"start", {}, "No current object", "", "0 objects out of 100"},
        {"a sphere", {AddSphere}, "Object 1: SPH", "", "1 object out of 100"},
        {"union", {UnionCMD}, "No current object", "In UNION, depth 1", "1 object out of 100"},
        {"union, sphere",
         {UnionCMD, AddSphere},
         "Object 2: SPH",
         "In UNION, depth 1",
         "2 objects out of 100"},
        {"union, intersection",
         {UnionCMD, IntersectionCMD},
         "No current object",
         "In INTRS, depth 2",
         "2 objects out of 100"},
        {"union, intersection, close",
         {UnionCMD, IntersectionCMD, CloseCMD},
         "No current object",
         "In UNION, depth 1",
         "3 objects out of 100"},
        {"union, sphere, close",
         {UnionCMD, AddSphere, CloseCMD},
         "No current object",
         "",
         "3 objects out of 100"},
    };
    for (const StatusCase& c : cases) {
        TestApp t;
        for (auto command : c.commands) command(t.app);
        EXPECT_EQ(CurrentObjectStatus(t.app), c.object) << c.after;
        EXPECT_EQ(OpenGroupStatus(t.app), c.group) << c.after;
        EXPECT_EQ(ObjectCountStatus(t.app), c.count) << c.after;
    }
}

TEST(StatusTexts, AGroupOpenedBeforeDeleteAllIsStillOpen) {
    TestApp t;
    UnionCMD(t.app);
    // Clear removes the UNION record but not the open depth. With no opener left to take a name
    // from, the text falls back to "In a group".
    t.app.objects.Clear();
    EXPECT_EQ(OpenGroupStatus(t.app), "In a group, depth 1");
}

TEST(StatusTexts, ThePointerIsNamedByTheAxesOfTheView) {
    // The horizontal axis comes first. The same pointer value, 7500, gives 0.5 across and -0.5
    // down, so the differing signs would reveal swapped axes.
    const struct {
        void (*view)(App&);
        const char* text;
    } cases[] = {{YXCMD, "x 0.5  y -0.5"},
                 {YZCMD, "z 0.5  y -0.5"},
                 {ZXCMD, "x 0.5  z -0.5"},
                 {IsoCMD, "Horz 0.5  Vert -0.5"}};
    for (const auto& c : cases) {
        TestApp t;
        c.view(t.app);
        // Until a pointer position has been shown, the text is empty rather than a pair of zeros.
        EXPECT_EQ(PointerStatus(t.app), "");
        ShowPointerPosition(t.app, 7500, 7500);
        EXPECT_EQ(PointerStatus(t.app), c.text);
    }
}

TEST(StatusTexts, TheFieldsInOrder) {
    TestApp t;
    AddSphere(t.app);
    std::vector<std::string> names, texts;
    for (const StatusField& f : StatusFields(t.app)) {
        names.push_back(f.name);
        texts.push_back(f.text);
    }
    // Comparing whole vectors catches a missing, added or moved field, which separate lookups by
    // name would not.
    EXPECT_EQ(names, (std::vector<std::string>{"StatusObject", "StatusGroup", "StatusCount",
                                               "StatusPointer", "StatusModified", "StatusMissing",
                                               "StatusNote"}));
    EXPECT_EQ(texts, (std::vector<std::string>{"Object 1: SPH", "", "1 object out of 100", "", "",
                                               "", ""}));
}

// Two blanks per depth level, then the columns in brackets so that an empty one stays visible. A
// sphere in slot 3 at depth 1 gives "  3 SPH [2] [1 -2 3] [Red]".
std::string RowText(const SceneTreeRow& r) {
    return std::string(static_cast<size_t>(r.depth) * 2, ' ') + std::to_string(r.index) + " " +
           r.type + " [" + r.numbers + "] [" + r.translation + "] [" + r.texture + "]";
}

TEST(SceneTree, NestedGroupsAreBranchesThatHoldTheirCloser) {
    ObjectList list;
    // END closes INTRS and the first ENDF closes UNION, each shown at the depth of the group's
    // contents. The second ENDF has no open group and must stay at depth 0. For CYL, "1 4" are the
    // numbers, "30 0 0" is left out and the next three form the translation. The unknown XYZ puts
    // what follows its name under numbers.
    const std::vector<std::pair<std::string, std::string>> records = {
        {"LTS 0.0 0.0 0.0 10 20 -5 1 1 1", "White"},
        {"UNION", ""},
        {"SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1", "Red"},
        {"INTRS", ""},
        {"CYL 1 4 30 0 0 0 0 0 1 1 1", ""},
        {"END", ""},
        {"ENDF", "Jade"},
        {"ELI 1 2 3 0.0 0.0 0.0 .5 0.0 0.0 1 1 1", ""},
        {"SWP mesh.tri 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "Blue"},
        {"ENDF", ""},
        {"XYZ 1 2", ""},
    };
    for (const auto& [record, texture] : records) {
        // Raised before it is used as the index, because the first object lives in slot 1.
        ++list.ObjectCount;
        list.Records[static_cast<size_t>(list.ObjectCount)] = record;
        list.TextureEntries[static_cast<size_t>(list.ObjectCount)] = texture;
    }
    std::string text;
    for (const SceneTreeRow& r : SceneTreeRows(list)) text += RowText(r) + "\n";
    EXPECT_EQ(text,
              "1 LTS [] [10 20 -5] [White]\n"
              "2 UNION [] [] []\n"
              "  3 SPH [2] [1 -2 3] [Red]\n"
              "  4 INTRS [] [] []\n"
              "    5 CYL [1 4] [0 0 0] []\n"
              "    6 END [] [] []\n"
              "  7 ENDF [] [] [Jade]\n"
              "8 ELI [1 2 3] [.5 0.0 0.0] []\n"
              "9 SWP [mesh.tri] [0.0 0.0 0.0] [Blue]\n"
              "10 ENDF [] [] []\n"
              "11 XYZ [1 2] [] []\n");
}

}  // namespace
}  // namespace vexlor
