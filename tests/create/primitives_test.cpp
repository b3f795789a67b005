/*
 * Drives the commands that create single objects and compares the prompts, the appended record,
 * the form and the drawn lines with expected values. Answers are queued on the simulated platform
 * first, then the command runs and takes them in order. One shared table of creation cases feeds
 * the tests for normal use, for cancelling and for a full list, so a new row is checked by all
 * three. The remaining tests cover number limits and the height field, which asks for its file
 * through the open-file dialog instead of prompts.
 */
#include "create/primitives.h"

#include <gtest/gtest.h>

#include "core/records.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::TestApp;

struct PromptStep {
    std::string message;
    std::string title;
    std::string defaultText;
};

struct CreationCase {
    const char* name;
    void (*command)(App&);
    std::vector<PromptStep> prompts;
    std::vector<std::string> answers;
    std::string record;
};

const std::vector<PromptStep> NoPrompts;

const std::vector<CreationCase>& Cases() {
    // The rows also fix how answers become record text. Sizes lose their sign (-2 gives 2), the
    // zero before the point is dropped (0.5 gives .5) and seven significant digits are kept
    // (0.1234567891 gives .1234568). The torus asks for the minor radius first but stores the
    // major one first, so 0.25 and 1 become "1 .25". Box lengths go into the last three numbers,
    // while sphere centres and light positions go into the three before them.
    static const std::vector<CreationCase> cases = {
        {"PlaneX", PlaneXCMD, NoPrompts, {}, "PLN X 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"},
        {"PlaneY", PlaneYCMD, NoPrompts, {}, "PLN Y 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"},
        {"PlaneZ", PlaneZCMD, NoPrompts, {}, "PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"},
        {"Cylinder",
         CylinderCMD,
         {{"Radius", "", ""}, {"Length", "", ""}},
         {"-2", "3.5"},
         "CYL 2 3.5 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"},
        {"Cone",
         ConeCMD,
         {{"Radius", "", ""}, {"Height", "", ""}},
         {"0.5", "2"},
         "CON .5 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"},
        {"Sphere",
         SphereCMD,
         {{"Radius", "", ""},
          {"Xcenter", "", "0.0"},
          {"Ycenter", "", "0.0"},
          {"Zcenter", "", "0.0"}},
         {"1", "-1", "0", "2.5"},
         "SPH 1 0.0 0.0 0.0 -1 0 2.5 1 1 1"},
        {"Ellipsoid",
         EllipsoidCMD,
         {{"X Radius", "", ""}, {"Y Radius", "", ""}, {"Z Radius", "", ""}},
         {"1", "-0.25", "3E7"},
         "ELI 1 .25 3E+07 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"},
        {"Torus",
         TorusCMD,
         {{"Minor Radius", "", ""}, {"Major Radius", "", ""}},
         {"0.25", "1"},
         "TOR 1 .25 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"},
        {"Box",
         BoxCMD,
         {{"X Length", "", "1.0"}, {"Y Length", "", "1.0"}, {"Z Length", "", "1.0"}},
         {"1.0", "1.0", "1.0"},
         "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"},
        {"BoxSizes",
         BoxCMD,
         {{"X Length", "", "1.0"}, {"Y Length", "", "1.0"}, {"Z Length", "", "1.0"}},
         {"2", "-.5", "0.1234567891"},
         "BOX 0.0 0.0 0.0 0.0 0.0 0.0 2 .5 .1234568"},
        {"Light",
         LightCMD,
         {{"X position", "", ""}, {"Y position", "", ""}, {"Z position", "", ""}},
         {"10", "20", "-5"},
         "LTS 0.0 0.0 0.0 10 20 -5 .25 .25 .25"},
        {"LightAtOrigin",
         LightCMD,
         {{"X position", "", ""}, {"Y position", "", ""}, {"Z position", "", ""}},
         {"0", "abc", " -0.000001"},
         "LTS 0.0 0.0 0.0 0 0 -1E-06 .25 .25 .25"},
    };
    return cases;
}

void ExpectPrompts(const std::vector<testing::ShownPrompt>& shown,
                   const std::vector<PromptStep>& expected) {
    // A wrong count leaves this helper before the loop can index past the end of the shown
    // prompts; the calling test still goes on to its own checks.
    ASSERT_EQ(shown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].message, expected[i].message) << "prompt " << i;
        EXPECT_EQ(shown[i].title, expected[i].title) << "prompt " << i;
        EXPECT_EQ(shown[i].defaultText, expected[i].defaultText) << "prompt " << i;
    }
}

TEST(Primitives, EachCommandAsksItsPromptsAndAppendsItsRecordAsTheCurrentObject) {
    for (const CreationCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TestApp t;
        // One object already there: the new one goes after it and becomes current.
        AppendRecord(t.app, "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1");
        for (const auto& a : c.answers) t.platform.AnswerPrompt(a);
        c.command(t.app);
        ExpectPrompts(t.platform.shownPrompts, c.prompts);
        EXPECT_EQ(t.app.objects.ObjectCount, 2);
        EXPECT_EQ(t.app.objects.CurrentObject, 2);
        // The sphere added above holds slot 1, so the new record has to be in slot 2.
        EXPECT_EQ(t.app.objects.Records[2], c.record);
        EXPECT_EQ(t.app.objects.TextureEntries[2], "");
        EXPECT_EQ(t.app.form.Get("ObjectText"), c.record);
        EXPECT_EQ(t.app.form.Get("TextureText"), "");
        EXPECT_TRUE(t.platform.messages.empty());
        t.platform.ExpectAllAnswersUsed();
    }
}

TEST(Primitives, TheNewObjectIsDrawnOnceInTheCurrentColourAndNothingElseIsRedrawn) {
    struct Case {
        const char* name;
        size_t segments;
    };
    // Segment counts of each kind's wireframe.
    const std::vector<Case> counts = {{"PlaneX", 4},   {"Cylinder", 72}, {"Cone", 48},
                                      {"Sphere", 162}, {"Torus", 312},   {"Box", 12},
                                      {"Light", 3}};
    for (const Case& count : counts) {
        SCOPED_TRACE(count.name);
        // Pointing into the table is sound because Cases() returns a static vector. A name in
        // counts that matches no row stops the test at the assertion below, before the pointer is
        // used.
        const CreationCase* c = nullptr;
        for (const CreationCase& each : Cases())
            if (std::string(each.name) == count.name) c = &each;
        ASSERT_NE(c, nullptr);
        TestApp t;
        // Blue is set before the command runs, so a command that picked a colour of its own would
        // make the blue count differ from the total.
        t.surface.SetColor(Blue);
        for (const auto& a : c->answers) t.platform.AnswerPrompt(a);
        c->command(t.app);
        EXPECT_EQ(t.surface.lines.size(), count.segments);
        EXPECT_EQ(t.surface.LineCount(Blue), count.segments);
        EXPECT_EQ(t.surface.clears, 0);
    }
}

TEST(Primitives, CancelAtEveryPromptLeavesTheListUnchanged) {
    for (const CreationCase& c : Cases()) {
        // cancelAt is the number of prompts answered before the empty answer that cancels. For the
        // cone, 1 means a radius of 0.5 is given and the height is cancelled, so two prompts are
        // shown. Commands without prompts have no answers and skip this loop.
        for (size_t cancelAt = 0; cancelAt < c.answers.size(); ++cancelAt) {
            SCOPED_TRACE(std::string(c.name) + " cancelled at prompt " + std::to_string(cancelAt));
            TestApp t;
            AppendRecord(t.app, "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1");
            for (size_t i = 0; i < cancelAt; ++i) t.platform.AnswerPrompt(c.answers[i]);
            t.platform.AnswerPrompt("");
            c.command(t.app);
            EXPECT_EQ(t.platform.shownPrompts.size(), cancelAt + 1);
            EXPECT_EQ(t.app.objects.ObjectCount, 1);
            EXPECT_EQ(t.app.objects.CurrentObject, 1);
            // Slot 2 is where the new object would have gone; it must stay empty even when some of
            // the sizes were already entered.
            EXPECT_EQ(t.app.objects.Records[2], "");
            EXPECT_TRUE(t.surface.lines.empty());
            EXPECT_TRUE(t.platform.messages.empty());
        }
    }
}

TEST(Primitives, ASizeOfZeroOrNoNumberAsksTheSamePromptAgain) {
    TestApp t;
    // The radius refuses 0, abc and 0.000009 and takes -.5 as .5; the height refuses 0 and takes
    // 2. That makes four radius prompts and two height prompts, and a refused height does not lead
    // back to the radius.
    t.platform.AnswerPrompts({"0", "abc", "0.000009", "-.5", "0", "2"});
    ConeCMD(t.app);
    std::vector<std::string> messages;
    for (const auto& p : t.platform.shownPrompts) messages.push_back(p.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"Radius", "Radius", "Radius", "Radius", "Height",
                                                  "Height"}));
    EXPECT_EQ(t.app.objects.Records[1], "CON .5 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
}

TEST(Primitives, AnEmptyAnswerAfterARepromptEndsTheCommand) {
    TestApp t;
    // The first two answers are refused as sizes and the third ends the command, so the length is
    // never asked for.
    t.platform.AnswerPrompts({"0", "abc", ""});
    CylinderCMD(t.app);
    EXPECT_EQ(t.platform.shownPrompts.size(), 3u);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
}

TEST(Primitives, ASizeJustAboveTheToleranceIsTaken) {
    TestApp t;
    // Together with the refused 0.000009 above, this places the smallest accepted size between the
    // two values. The record shows it in exponent form, 2E-05.
    t.platform.AnswerPrompts({"0.00002", "5"});
    CylinderCMD(t.app);
    EXPECT_EQ(t.app.objects.Records[1], "CYL 2E-05 5 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
}

TEST(Primitives, PositionPromptsAcceptZeroAndTextAsZero) {
    TestApp t;
    // Only the radius has to be nonzero. The three centre answers all read as 0 and are written as
    // "0", unlike the fixed "0.0" fields in front of them.
    t.platform.AnswerPrompts({"1.5", "0", "abc", "0.0"});
    SphereCMD(t.app);
    EXPECT_EQ(t.platform.shownPrompts.size(), 4u);
    EXPECT_EQ(t.app.objects.Records[1], "SPH 1.5 0.0 0.0 0.0 0 0 0 1 1 1");
}

TEST(Primitives, ANumberBeyondASinglesRangeIsAskedForAgain) {
    TestApp t;
    // A single reaches about 3.4E38. The radius refuses 1e39 and takes 2; Xcenter refuses 1e400
    // and -1e39 and takes 1. -3.4E38 still fits, and 1E-50 is too small for a single, so it
    // becomes 0 and is accepted without another prompt.
    t.platform.AnswerPrompts({"1e39", "2", "1e400", "-1e39", "1", "-3.4E38", "1E-50"});
    SphereCMD(t.app);
    std::vector<std::string> messages;
    for (const auto& p : t.platform.shownPrompts) messages.push_back(p.message);
    EXPECT_EQ(messages, (std::vector<std::string>{"Radius", "Radius", "Xcenter", "Xcenter",
                                                  "Xcenter", "Ycenter", "Zcenter"}));
    EXPECT_EQ(t.app.objects.Records[1], "SPH 2 0.0 0.0 0.0 1 -3.4E+38 0 1 1 1");
}

TEST(Primitives, AFullListIsRefusedBeforeAnyPrompt) {
    for (const CreationCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        TestApp t;
        // No answers are queued, because the command has to report the full list before it asks
        // for anything.
        for (int i = 0; i < MaxObjects; ++i)
            AppendRecord(t.app, "PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        c.command(t.app);
        EXPECT_TRUE(t.platform.shownPrompts.empty());
        EXPECT_EQ(t.app.objects.ObjectCount, MaxObjects);
        EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{ListFullMessage});
    }
}

TEST(HeightField, TheChosenImageIsNamedAndTheGeometryFileStaysCurrent) {
    TestApp t;
    t.app.files.CurrentFile = "/home/user/scene.cad";
    t.app.files.PreviousFile = "/home/user/older.cad";
    // The handler plays the user's part while the command has its dialog open. Caption and pattern
    // are checked in here because the command puts the pattern back to *.cad before it returns.
    t.platform.OnDialog("OpenDialog", [&t] {
        EXPECT_EQ(t.app.files.Dialog.Caption, "Select Image File For HeightField");
        EXPECT_EQ(t.app.files.Dialog.Pattern, "*.*");
        t.app.files.Dialog.Directory = "/home/user/images";
        t.app.files.Dialog.SelectedFile = "hills.tga";
        OpenDialogOKCMD(t.app);
    });
    HeightFieldCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 1);
    EXPECT_EQ(t.app.objects.CurrentObject, 1);
    EXPECT_EQ(t.app.objects.Records[1],
              "HFL /home/user/images/hills.tga 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    // The image was chosen through the same dialog that opens geometry files, so its name must not
    // remain as the current file; a later save would otherwise be aimed at the image.
    EXPECT_EQ(t.app.files.CurrentFile, "/home/user/scene.cad");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
    EXPECT_TRUE(t.platform.shownPrompts.empty());
}

TEST(HeightField, ACancelledDialogAddsNothingAndKeepsTheFileNames) {
    TestApp t;
    t.app.files.CurrentFile = "/home/user/scene.cad";
    t.app.files.PreviousFile = "/home/user/older.cad";
    t.CancelFileDialog();
    HeightFieldCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.app.files.CurrentFile, "/home/user/scene.cad");
    EXPECT_EQ(t.app.files.PreviousFile, "/home/user/older.cad");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
}

TEST(HeightField, AFileNameWithABlankIsRefusedBecauseItWouldSplitTheRecord) {
    TestApp t;
    // Fields of a record are separated by blanks. This path would be read as the name
    // "/home/user/my" followed by "images/hills.tga" in the place of the first number, with all
    // later fields shifted by one. A blank in the directory counts as much as one in the file
    // name.
    t.ChooseFile("/home/user/my images/hills.tga");
    HeightFieldCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{BlankFileNameMessage});
    EXPECT_EQ(t.app.files.CurrentFile, "");
}

}  // namespace
}  // namespace vexlor
