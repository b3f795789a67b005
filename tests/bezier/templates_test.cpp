/*
 * Checks the commands that put Bezier patches into a scene, either by writing a template to a file
 * or by reading a file that exists. A template command asks for a name, writes the file, and then
 * appends a BEZ record that holds the path; the drawing comes from the file. The tests follow that
 * order and check that a stop at any tested step leaves no record behind. Prompts and dialogs are
 * answered by the fake platform, so the answer is scripted before the command runs.
 */
#include "bezier/templates.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "create/primitives.h"
#include "files/data_files.h"
#include "files/geometry_files.h"
#include "files/open_file_dialog.h"
#include "shell/startup.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::SameText;
using testing::TempDir;
using testing::TestApp;

// A new scene without objects, so the object counts below start from 0.
struct Fresh : TestApp {
    Fresh() { NewScene(app); }
};

// The macro is a string literal made known by the build, so the fixtures are found whatever the
// working directory is.
std::string Expected(const std::string& name) {
    return ReadFile(std::string(VEXLOR_FIXTURES_DIR) + "/bezier/" + name);
}

// One row per template command. The file name serves both as the fixture to compare with and as
// the name given at the prompt.
struct TemplateCase {
    void (*command)(App&);
    const char* title;
    const char* expectedFile;
    // Number of groups of 16 control points in the file, which also sets how many lines are drawn.
    size_t patches;
};

const TemplateCase Templates[] = {
    {BezierFlatCMD, "Create Bezier Patch", "flat.bez", 1},
    {Bezier2PatchCMD, "Create Bezier 2-Patch", "cylinder2.bez", 2},
    {Bezier4PatchCMD, "Create Bezier 4-Patch", "cylinder4.bez", 4},
    {BezierSphereCMD, "Create Bezier Patch", "ellipsoid.bez", 4},
    {BezierConeCMD, "Create Bezier Cone", "cone.bez", 2},
    {BezierTorusCMD, "Create Bezier Patch", "torus.bez", 4},
};

TEST(BezierTemplates, EachWritesItsWholeFileAndAppendsItsRecord) {
    for (const TemplateCase& c : Templates) {
        SCOPED_TRACE(c.expectedFile);
        Fresh t;
        TempDir dir;
        const std::string path = dir.Path(c.expectedFile);
        t.platform.AnswerPrompt(path);
        // Forgets earlier drawing, so that the line count below belongs to the command alone.
        t.surface.Clear();
        c.command(t.app);
        ASSERT_EQ(t.platform.shownPrompts.size(), 1u);
        EXPECT_EQ(t.platform.shownPrompts[0].message, "File Name:");
        EXPECT_EQ(t.platform.shownPrompts[0].title, c.title);
        EXPECT_EQ(t.platform.shownPrompts[0].defaultText, "");

        const std::string text = ReadFile(path);
        EXPECT_TRUE(SameText(Expected(c.expectedFile), text));
        // Reads the file back through the program's own reader: the text must match the fixture
        // and also parse into whole patches.
        auto patches = ReadPatchFile(path);
        ASSERT_TRUE(patches);
        EXPECT_EQ(patches->size(), c.patches);

        EXPECT_EQ(t.app.objects.ObjectCount, 1);
        EXPECT_EQ(t.app.objects.CurrentObject, 1);
        // Path and numbers are separated by single blanks and the path has no quotes, which is why
        // a name with a blank cannot be recorded.
        EXPECT_EQ(t.app.objects.Record(1), "BEZ " + path + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        EXPECT_EQ(t.app.form.Get("ObjectText"), t.app.objects.Record(1));
        // Drawn from its file: the control net of every patch, 24 segments each.
        EXPECT_EQ(t.surface.LineCount(Black), 24 * c.patches);
        EXPECT_EQ(t.platform.beeps, 0);
    }
}

TEST(BezierTemplates, TheQuotedLinesOpenTheirFiles) {
    // The lines as they have always been written, spacing included.
    const std::string flat = "-1.0   0   -1.0\r\n-0.3   0  -1.0\r\n0.3   0  -1.0\r\n1.0 0 -1.0\r\n";
    EXPECT_EQ(BezierTemplateText(BezierTemplate::Flat).substr(0, flat.size()), flat);
    const std::string cylinder = "-1   0   0\r\n";
    EXPECT_EQ(BezierTemplateText(BezierTemplate::Cylinder2).substr(0, cylinder.size()), cylinder);
    // The cone's second row: the profile turned by 60 degrees.
    const std::string cone = BezierTemplateText(BezierTemplate::Cone);
    // Worked for the last point: the base radius .5 gives x = .5 * cos 60 = .250 and z = .5 * sin
    // 60 = .433, with y unchanged at 0.
    EXPECT_NE(cone.find("0.000  1.000  0.000\r\n0.100  0.600  0.173\r\n0.190  0.240  0.329\r\n"
                        "0.250  0.000  0.433\r\n"),
              std::string::npos);
}

TEST(BezierTemplates, TheEllipsoidStartsAtTheTopAndItsThirdPatchLiesBelow) {
    TempDir dir;
    testing::WriteFile(dir.Path("e.bez"), BezierTemplateText(BezierTemplate::Ellipsoid));
    auto patches = ReadPatchFile(dir.Path("e.bez"));
    ASSERT_TRUE(patches);
    ASSERT_EQ(patches->size(), 4u);
    const Patch& first = (*patches)[0];
    // The first row is a quarter of the outline in the plane z = 0. Its first two points share y =
    // .5 and its last two share x = .5, so the curve leaves the top level and arrives at the side
    // upright.
    EXPECT_EQ(first[0], (Vec3{0, 0.5f, 0}));
    EXPECT_EQ(first[1], (Vec3{0.28f, 0.5f, 0}));
    EXPECT_EQ(first[2], (Vec3{0.5f, 0.28f, 0}));
    EXPECT_EQ(first[3], (Vec3{0.5f, 0, 0}));
    for (const Vec3& p : (*patches)[2]) EXPECT_LE(p.y, 0);
    // The fourth row of every revolved patch lies at 180 degrees: (-r, y, 0).
    for (const Patch& patch : *patches)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(patch[static_cast<size_t>(12 + j)].z, 0);
}

TEST(BezierTemplates, AnExistingFileIsReplacedWithoutAQuestion) {
    Fresh t;
    TempDir dir;
    const std::string path = dir.Path("flat.bez");
    testing::WriteFile(path, "old contents that are much longer than nothing\r\n");
    t.platform.AnswerPrompt(path);
    BezierFlatCMD(t.app);
    // The whole text is compared, so a remainder of the old contents would show.
    EXPECT_TRUE(SameText(Expected("flat.bez"), ReadFile(path)));
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(BezierTemplates, ACancelledPromptChangesNothing) {
    Fresh t;
    // An empty answer is how a cancelled prompt reaches the command.
    t.platform.AnswerPrompt("");
    BezierConeCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(BezierTemplates, ANameThatCannotBeCreatedLeavesNoRecord) {
    TempDir dir;
    // A directory under the wanted name, so that the name is taken by something that cannot be
    // written as a file.
    std::filesystem::create_directory(dir.Path("taken.bez"));
    // The message names the system's reason.
    const std::pair<std::string, std::string> cases[] = {
        {dir.Path("no-such-folder/flat.bez"), "The directory does not exist"},
        {dir.Path("taken.bez"), "It is a directory"},
    };
    for (const auto& [name, reason] : cases) {
        SCOPED_TRACE(name);
        // A new app for each name, so that the count of one message holds for each case by itself.
        Fresh t;
        t.platform.AnswerPrompt(name);
        BezierFlatCMD(t.app);
        ASSERT_EQ(t.platform.messages.size(), 1u);
        EXPECT_EQ(t.platform.messages[0].text,
                  "Could not write " + name + ": " + reason + ". No patch was added.");
        EXPECT_EQ(t.platform.messages[0].title, "Open File");
        EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
        // The file is written before the record is appended, so a failed write leaves the list as
        // it was.
        EXPECT_EQ(t.app.objects.ObjectCount, 0);
        EXPECT_EQ(t.app.form.Get("ObjectText"), "");
    }
    // Nothing was written into the directory that held the name.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path("taken.bez")));
}

TEST(BezierTemplates, ANameWithABlankIsRefusedBeforeAnythingIsWritten) {
    Fresh t;
    TempDir dir;
    const std::string name = dir.Path("my patch.bez");
    t.platform.AnswerPrompt(name);
    Bezier2PatchCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].title, "Create Bezier 2-Patch");
    // The refusal must come before the write, or a file without a record would be left behind.
    EXPECT_FALSE(std::filesystem::exists(name));
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
}

TEST(BezierTemplates, AFullListAsksNoNameAndWritesNothing) {
    Fresh t;
    // Fills the list to its limit; one more record would not fit.
    for (int i = 0; i < MaxObjects; ++i) AppendRecord(t.app, "LTS 0.0 0.0 0.0 0 0 0 1 1 1");
    BezierTorusCMD(t.app);
    // The list is checked before the prompt, so the user does not type a name in vain. No answer
    // is scripted here for that reason.
    EXPECT_TRUE(t.platform.shownPrompts.empty());
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].title, "Object List Full");
}

struct ReadAFile : ::testing::Test, Fresh {
    TempDir dir;
    void Read(const std::string& path) {
        // Scripts the dialog's choice first, because the command shows the dialog while it runs.
        ChooseFile(path);
        BezierFileReadCMD(app);
    }
};

TEST_F(ReadAFile, AddsTheChosenFileAndKeepsTheGeometryFileName) {
    const std::string path = dir.Path("two.bez");
    testing::WriteFile(path, BezierTemplateText(BezierTemplate::Cylinder2));
    // A recognisable name, so that a change of the scene's own file name by the patch dialog would
    // show.
    app.files.CurrentFile = "/scenes/garden.cad";
    surface.Clear();
    Read(path);
    EXPECT_EQ(app.files.Dialog.Caption, "Load Bezier Data File");
    EXPECT_EQ(app.objects.ObjectCount, 1);
    EXPECT_EQ(app.objects.Record(1), "BEZ " + path + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    EXPECT_EQ(app.files.CurrentFile, "/scenes/garden.cad");
    EXPECT_EQ(app.files.Dialog.Pattern, "*.cad") << "the next Merge lists geometry files";
    // Two patches of 24 lines each.
    EXPECT_EQ(surface.LineCount(Black), 48u);
}

TEST_F(ReadAFile, TheDialogShowsPatchFiles) {
    std::string pattern;
    platform.OnDialog(OpenDialogName, [this, &pattern] {
        // Taken while the dialog is open, because the pattern is back at *.cad once the command
        // has ended.
        pattern = app.files.Dialog.Pattern;
        OpenDialogCancelCMD(app);
    });
    BezierFileReadCMD(app);
    EXPECT_EQ(pattern, "*.bez");
    EXPECT_EQ(app.objects.ObjectCount, 0);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ReadAFile, AMissingFileIsReportedAndAddsNothing) {
    app.files.CurrentFile = "/scenes/garden.cad";
    Read(dir.Path("gone.bez"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, OpenErrorMessage);
    EXPECT_EQ(platform.messages[0].title, "Open File");
    EXPECT_EQ(platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(app.objects.ObjectCount, 0);
    // The failed read puts the scene's file name back too, not just the successful one.
    EXPECT_EQ(app.files.CurrentFile, "/scenes/garden.cad");
}

TEST_F(ReadAFile, AFileWhoseNameHasABlankIsRefused) {
    const std::string path = dir.Path("my patch.bez");
    testing::WriteFile(path, BezierTemplateText(BezierTemplate::Flat));
    Read(path);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, BlankFileNameMessage);
    // The title is that of the reading command; the same refusal while creating a template has the
    // title of its prompt.
    EXPECT_EQ(platform.messages[0].title, "Load Bezier Data File");
    EXPECT_EQ(app.objects.ObjectCount, 0);
}

TEST_F(ReadAFile, ThirtyTwoPointsAreTwoPatchesAndPointSeventeenStartsTheSecond) {
    std::string text;
    // Point k has x = k, so a coordinate read back tells which line of the file it came from.
    for (int k = 0; k < 32; ++k) text += std::to_string(k) + " 0 0\r\n";
    const std::string path = dir.Path("count.bez");
    testing::WriteFile(path, text);
    Read(path);
    auto patches = ReadPatchFile(path);
    ASSERT_TRUE(patches);
    ASSERT_EQ(patches->size(), 2u);
    // Counted from 0, point 16 is the seventeenth: the first patch takes 0 to 15.
    EXPECT_EQ((*patches)[1][0], (Vec3{16, 0, 0}));
}

}  // namespace
}  // namespace vexlor
