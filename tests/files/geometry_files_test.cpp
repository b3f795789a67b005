/*
 * Runs Save As, Save, Open and Merge on a TestApp, whose platform gives prepared answers to
 * prompts and dialogs and records the messages shown. A scene is a set of three files with one
 * base name: .cad holds a quoted record per line, .tex the texture entry for the record on the
 * same line, and .wrl the window. A test prepares the answer first, then runs the command, and
 * then compares the files on disk with the state of the app. Open replaces the scene and takes
 * over the file name and window, while Merge just appends records and entries.
 */
#include "files/geometry_files.h"

#include <gtest/gtest.h>

#include "commands/file_commands.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::SameText;
using testing::TempDir;
using testing::TestApp;
using testing::WriteFile;

const std::string Sphere = "SPH 2 0.0 0.0 0.0 1 -2 3 1 1 1";
const std::string Box = "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 2 3";
const std::string Cone = "CON 1 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";

// Entries are counted from 1, so "Red" belongs to the box, and the sphere and the cone keep empty
// entries. The gap before and after it shows whether entries stay with their records through a
// save and a load.
void AddThreeObjects(TestApp& t) {
    AppendRecord(t.app, Sphere);
    AppendRecord(t.app, Box);
    AppendRecord(t.app, Cone);
    t.app.objects.TextureEntries[2] = "Red";
}

// The cut looks only at the part after the last slash, so periods in folder names do not count. A
// period that begins the file name does not count either: ".hidden.cad" gives ".hidden", and
// "dir/.." stays whole.
TEST(BaseName, CutsAtTheFirstPeriodOfTheFileName) {
    const struct {
        const char* path;
        const char* base;
    } cases[] = {
        {"/home/me/scene.cad", "/home/me/scene"},
        {"/home/me.v2/scene.cad", "/home/me.v2/scene"},
        {"/home/j.doe/my.project/scene.v2.cad", "/home/j.doe/my.project/scene"},
        {"/home/me/scene", "/home/me/scene"},
        {"my.project/scene", "my.project/scene"},
        {"scene.cad", "scene"},
        {"a.b.c", "a"},
        {"../scene.cad", "../scene"},
        {".hidden.cad", ".hidden"},
        {"dir/.hidden.cad", "dir/.hidden"},
        {"dir/..", "dir/.."},
    };
    for (const auto& c : cases) EXPECT_EQ(BaseName(c.path), c.base) << c.path;
}

TEST(SaveAs, WritesTheThreeFilesOfTheSet) {
    TempDir dir;
    TestApp t;
    AddThreeObjects(t);
    // The answer is a bare name; the command adds the three extensions itself and makes the .cad
    // path the current file.
    t.platform.AnswerPrompt(dir.Path("scene"));
    SaveAsCMD(t.app);

    ASSERT_EQ(t.platform.shownPrompts.size(), 1u);
    EXPECT_EQ(t.platform.shownPrompts[0].message,
              "Enter new file name as [Drive:\\dir1\\dir2\\..\\]name (no extension)");
    EXPECT_EQ(t.platform.shownPrompts[0].title, "Save As...");
    EXPECT_EQ(t.platform.shownPrompts[0].defaultText, "");

    EXPECT_TRUE(SameText("\"" + Sphere + "\"\r\n\"" + Box + "\"\r\n\"" + Cone + "\"\r\n",
                         ReadFile(dir.Path("scene.cad"))));
    // An empty entry still takes a line, written as two quotes. Without it "Red" would move up to
    // the first record when the set is loaded.
    EXPECT_TRUE(SameText("\"\"\r\n\"Red\"\r\n\"\"\r\n", ReadFile(dir.Path("scene.tex"))));
    // The window of a new TestApp runs from -1 to 1. It is written as two lines of two numbers,
    // the first number of each line filling 14 columns: "-1" and 12 blanks.
    EXPECT_TRUE(
        SameText("-1" + std::string(12, ' ') + "-1 \r\n" + " 1" + std::string(12, ' ') + " 1 \r\n",
                 ReadFile(dir.Path("scene.wrl"))));
    EXPECT_EQ(t.app.files.CurrentFile, dir.Path("scene.cad"));
    EXPECT_EQ(t.app.files.TexFileName, dir.Path("scene.tex"));
    EXPECT_EQ(t.app.form.Caption, dir.Path("scene.cad"));
}

TEST(SaveAs, AnAnswerWithAPeriodIsAskedAgainWithItselfAsDefault) {
    TempDir dir;
    TestApp t;
    t.app.files.CurrentFile = dir.Path("old.cad");
    // The first answer has a period in its file name and is turned down, so the second is used up
    // by a second prompt. That prompt offers the refused answer for editing, while the first one
    // offered the current file without its extension.
    t.platform.AnswerPrompts({dir.Path("scene.v2"), dir.Path("scene_v2")});
    SaveAsCMD(t.app);
    ASSERT_EQ(t.platform.shownPrompts.size(), 2u);
    EXPECT_EQ(t.platform.shownPrompts[0].defaultText, dir.Path("old"));
    EXPECT_EQ(t.platform.shownPrompts[1].defaultText, dir.Path("scene.v2"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path("scene_v2.cad")));
    EXPECT_FALSE(std::filesystem::exists(dir.Path("scene.v2.cad")));
}

TEST(SaveAs, CancelWritesNothing) {
    TempDir dir;
    TestApp t;
    AddThreeObjects(t);
    // An empty answer stands for a cancelled prompt. The current file and the caption must then
    // stay as they were.
    t.platform.AnswerPrompt("");
    SaveAsCMD(t.app);
    EXPECT_EQ(t.app.files.CurrentFile, "");
    EXPECT_EQ(t.app.form.Caption, "VEXLOR 2.0b");
}

TEST(SaveAs, AFailedWriteSaysSoAndKeepsTheCurrentFile) {
    TempDir dir;
    TestApp t;
    AddThreeObjects(t);
    t.app.files.CurrentFile = dir.Path("kept.cad");
    // The folder in this answer does not exist, so the write must fail. The current file may
    // change only after a successful save; otherwise the next Save would go to a path that was
    // never written.
    t.platform.AnswerPrompt(dir.Path("no/such/dir/scene"));
    SaveAsCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].title, "Save File Error");
    EXPECT_EQ(t.app.files.CurrentFile, dir.Path("kept.cad"));
    // Counts the entries of the folder: none may be left behind by the failed attempt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), {}), 0);
}

// With no current file, Save has to ask for one through the file dialog. Cancelling is a choice
// and not an error, so no message appears.
TEST(Save, WithoutACurrentFileAndACancelledDialogWritesNothing) {
    TestApp t;
    AddThreeObjects(t);
    t.CancelFileDialog();
    SaveCMD(t.app);
    EXPECT_EQ(t.app.files.Dialog.Caption, "Save A Geometry File");
    EXPECT_EQ(t.app.files.CurrentFile, "");
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST(Save, OverwritesTheCurrentFileAndDerivesTheOtherTwo) {
    TempDir dir;
    TestApp t;
    AddThreeObjects(t);
    WriteFile(dir.Path("a.cad"), "\"old\"\r\n");
    t.app.files.CurrentFile = dir.Path("a.cad");
    SaveCMD(t.app);
    // The first five characters are the quote, SPH and a blank, which is enough to tell the new
    // text from the old record.
    EXPECT_EQ(ReadFile(dir.Path("a.cad")).substr(0, 5), "\"SPH ");
    EXPECT_TRUE(std::filesystem::exists(dir.Path("a.tex")));
    EXPECT_TRUE(std::filesystem::exists(dir.Path("a.wrl")));
    EXPECT_EQ(t.app.form.Caption, dir.Path("a.cad"));
}

TEST(Open, RestoresRecordsEntriesAndWindow) {
    TempDir dir;
    {
        // The saver lives in its own block, and the scene is opened in a second TestApp that
        // starts out empty. What the checks below find can therefore only have come from the
        // files.
        TestApp saver;
        AddThreeObjects(saver);
        saver.app.view.WXmin = -2.5f;
        saver.app.view.WYmin = -3;
        saver.app.view.WXmax = 4;
        // A small number that needs an exponent, to show that such a value passes through the
        // window file unchanged.
        saver.app.view.WYmax = 1e-05f;
        saver.platform.AnswerPrompt(dir.Path("scene"));
        SaveAsCMD(saver.app);
    }
    TestApp t;
    t.ChooseFile(dir.Path("scene.cad"));
    OpenCMD(t.app);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.app.files.Dialog.Caption, "Load Geometry File");
    EXPECT_EQ(t.app.files.Dialog.Pattern, "*.cad");
    EXPECT_EQ(t.app.objects.ObjectCount, 3);
    // Open makes the last record the current one, and the scroll bar and the object text follow
    // it.
    EXPECT_EQ(t.app.objects.CurrentObject, 3);
    EXPECT_EQ(t.app.objects.Record(1), Sphere);
    EXPECT_EQ(t.app.objects.Record(3), Cone);
    EXPECT_EQ(t.app.objects.TextureEntry(1), "");
    EXPECT_EQ(t.app.objects.TextureEntry(2), "Red");
    EXPECT_EQ(t.app.view.WXmin, -2.5f);
    EXPECT_EQ(t.app.view.WYmin, -3);
    EXPECT_EQ(t.app.view.WXmax, 4);
    EXPECT_EQ(t.app.view.WYmax, 1e-05f);
    EXPECT_EQ(t.app.form.Caption, dir.Path("scene.cad"));
    EXPECT_EQ(t.app.form.VScroll1, 3);
    EXPECT_EQ(t.app.form.Get("ObjectText"), Cone);
    EXPECT_EQ(t.app.files.TexFileName, dir.Path("scene.tex"));
}

TEST(Open, AShorterSceneLeavesNothingOfTheLongerOne) {
    TempDir dir;
    WriteFile(dir.Path("one.cad"), "\"" + Box + "\"\r\n");
    // The file has one entry more than there are records. "Extra" must be dropped, since slot 2
    // has no object.
    WriteFile(dir.Path("one.tex"), "\"Blue\"\r\n\"Extra\"\r\n");
    TestApp t;
    AddThreeObjects(t);
    t.ChooseFile(dir.Path("one.cad"));
    OpenCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 1);
    EXPECT_EQ(t.app.objects.TextureEntry(1), "Blue");
    // Looks at every slot above the new count and not just at the count. The earlier scene had
    // filled slots 2 and 3 and put "Red" in entry 2, and nothing of that may remain.
    for (int i = 2; i <= MaxObjects; ++i) {
        EXPECT_EQ(t.app.objects.Record(i), "") << i;
        EXPECT_EQ(t.app.objects.TextureEntry(i), "") << i;
    }
}

TEST(Open, AMissingTextureFileLoadsTheObjectsAfterAMessage) {
    TempDir dir;
    WriteFile(dir.Path("bare.cad"), "\"" + Sphere + "\"\r\n\"" + Box + "\"\r\n");
    TestApp t;
    // A value other than the starting -1, so that a window that was kept can be told from one that
    // was reset. The .wrl file is missing as well, but only the texture file gets a message.
    t.app.view.WXmin = -7;
    t.ChooseFile(dir.Path("bare.cad"));
    OpenCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Texture file: " + dir.Path("bare.tex") +
                                               "is not available. Program will load objects only.");
    EXPECT_EQ(t.platform.messages[0].title, "Texture File Not Found");
    EXPECT_EQ(t.platform.messages[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(t.app.objects.ObjectCount, 2);
    EXPECT_EQ(t.app.objects.TextureEntry(1), "");
    EXPECT_EQ(t.app.view.WXmin, -7) << "a missing window file keeps the window";
}

TEST(Open, AMissingGeometryFileChangesNothing) {
    TempDir dir;
    TestApp t;
    AddThreeObjects(t);
    t.app.files.CurrentFile = dir.Path("current.cad");
    // The old scene may be given up only once the new file can be read, so after this failure all
    // three objects and the current file are still there.
    t.ChooseFile(dir.Path("gone.cad"));
    OpenCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Error opening file...please check and retry");
    EXPECT_EQ(t.platform.messages[0].title, "Open File Error");
    EXPECT_EQ(t.app.objects.ObjectCount, 3);
    EXPECT_EQ(t.app.files.CurrentFile, dir.Path("current.cad"));
}

TEST(Open, MoreRecordsThanTheListHoldsLoadsTheFirstHundred) {
    TempDir dir;
    std::string cad, tex;
    // With room for 100 records the file has 105, so the last five are left out. Records and
    // entries carry the same number, which shows in slot 100 that both lists stop at the same
    // place.
    for (int i = 1; i <= MaxObjects + 5; ++i) {
        cad += "\"SPH " + std::to_string(i) + " 0.0 0.0 0.0 0 0 0 1 1 1\"\r\n";
        tex += "\"T" + std::to_string(i) + "\"\r\n";
    }
    WriteFile(dir.Path("big.cad"), cad);
    WriteFile(dir.Path("big.tex"), tex);
    TestApp t;
    t.ChooseFile(dir.Path("big.cad"));
    OpenCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, MaxObjects);
    EXPECT_EQ(t.app.objects.Record(MaxObjects), "SPH 100 0.0 0.0 0.0 0 0 0 1 1 1");
    EXPECT_EQ(t.app.objects.TextureEntry(MaxObjects), "T100");
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_NE(t.platform.messages[0].text.find("Only the first 100 were loaded"),
              std::string::npos);
}

TEST(Open, AnEmptyFileLeavesNoCurrentObject) {
    TempDir dir;
    WriteFile(dir.Path("empty.cad"), "");
    WriteFile(dir.Path("empty.tex"), "");
    TestApp t;
    AddThreeObjects(t);
    t.ChooseFile(dir.Path("empty.cad"));
    OpenCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
    // 0 means that no object is current. The scroll bar does not follow it down to 0 but rests at
    // 1.
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
    EXPECT_EQ(t.app.form.VScroll1, 1);
    EXPECT_EQ(t.app.form.Get("ObjectText"), "");
}

TEST(Open, ADottedDirectoryKeepsTheSetInsideIt) {
    // "my.tex" and "my.wrl" beside the folder belong to another scene and must stay untouched.
    TempDir dir;
    std::filesystem::create_directories(dir.Path("my.project"));
    const std::string unrelatedTex = "\"Green\"\r\n";
    // The window 7 to 8 differs from the starting one, so reading this file by mistake would show
    // in WXmin. Cutting the path at its very first period would lead to exactly this file.
    const std::string unrelatedWrl = " 7             7 \r\n 8             8 \r\n";
    WriteFile(dir.Path("my.tex"), unrelatedTex);
    WriteFile(dir.Path("my.wrl"), unrelatedWrl);
    WriteFile(dir.Path("my.project/scene.cad"), "\"" + Box + "\"\r\n");
    WriteFile(dir.Path("my.project/scene.tex"), "\"Red\"\r\n");
    TestApp t;
    t.ChooseFile(dir.Path("my.project/scene.cad"));
    OpenCMD(t.app);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(t.app.files.TexFileName, dir.Path("my.project/scene.tex"));
    EXPECT_EQ(t.app.objects.TextureEntry(1), "Red");
    EXPECT_EQ(t.app.view.WXmin, -1) << "the other scene's window was read";

    // The entry is changed before saving, so that the check below proves a rewrite of the file in
    // the folder and not just that the old one is still there.
    t.app.objects.TextureEntries[1] = "Blue";
    SaveCMD(t.app);
    EXPECT_EQ(ReadFile(dir.Path("my.project/scene.tex")), "\"Blue\"\r\n");
    EXPECT_TRUE(std::filesystem::exists(dir.Path("my.project/scene.wrl")));
    EXPECT_EQ(ReadFile(dir.Path("my.tex")), unrelatedTex);
    EXPECT_EQ(ReadFile(dir.Path("my.wrl")), unrelatedWrl);
}

TEST(SaveAs, ANameInADottedDirectoryIsTaken) {
    TempDir dir;
    std::filesystem::create_directories(dir.Path("my.project"));
    TestApp t;
    AddThreeObjects(t);
    // The ban on periods is for the file name alone. If the whole path were searched, this answer
    // would be refused and asked for again.
    t.platform.AnswerPrompt(dir.Path("my.project/scene"));
    SaveAsCMD(t.app);
    EXPECT_EQ(t.platform.shownPrompts.size(), 1u) << "the period of the folder was refused";
    EXPECT_EQ(t.app.files.CurrentFile, dir.Path("my.project/scene.cad"));
    for (const char* name : {"scene.cad", "scene.tex", "scene.wrl"})
        EXPECT_TRUE(std::filesystem::exists(dir.Path("my.project/") + name)) << name;
    // The one entry allowed here is the folder my.project itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), {}), 1)
        << "a file was written beside the folder";
}

TEST(Merge, AppendsWithoutCurrentObjectWindowOrFileChange) {
    TempDir dir;
    WriteFile(dir.Path("m.cad"), "\"" + Sphere + "\"\r\n\"" + Box + "\"\r\n\"" + Cone + "\"\r\n");
    WriteFile(dir.Path("m.tex"), "\"A\"\r\n\"B\"\r\n");  // one entry short
    WriteFile(dir.Path("m.wrl"), " 5             5 \r\n 9             9 \r\n");
    TestApp t;
    // The record already present takes slot 1, so the merged ones land in 2 to 4 and their entries
    // move along: "B", second in its file, goes to slot 3. The cone has no entry in the file and
    // gets an empty one.
    AppendRecord(t.app, "UNION");
    t.app.files.CurrentFile = "/somewhere/current.cad";
    t.ChooseFile(dir.Path("m.cad"));
    MergeCMD(t.app);
    EXPECT_EQ(t.app.files.Dialog.Caption, "Merge A Geometry File");
    EXPECT_EQ(t.app.objects.ObjectCount, 4);
    EXPECT_EQ(t.app.objects.Record(1), "UNION");
    EXPECT_EQ(t.app.objects.Record(2), Sphere);
    EXPECT_EQ(t.app.objects.TextureEntry(3), "B");
    EXPECT_EQ(t.app.objects.TextureEntry(4), "");
    EXPECT_EQ(t.app.objects.CurrentObject, 0);
    // m.wrl exists and starts at 5, yet the window stays at its starting value, since a merge
    // leaves the view alone.
    EXPECT_EQ(t.app.view.WXmin, -1);
    EXPECT_EQ(t.app.files.CurrentFile, "/somewhere/current.cad");
    EXPECT_EQ(t.app.form.Caption, "VEXLOR 2.0b");
}

TEST(Merge, IntoAnEmptySceneGivesTheSameRecordsAsOpen) {
    TempDir dir;
    {
        TestApp saver;
        AddThreeObjects(saver);
        saver.platform.AnswerPrompt(dir.Path("s"));
        SaveAsCMD(saver.app);
    }
    TestApp opened, merged;
    opened.ChooseFile(dir.Path("s.cad"));
    OpenCMD(opened.app);
    merged.ChooseFile(dir.Path("s.cad"));
    MergeCMD(merged.app);
    // The whole lists are compared, unused slots included. Merge differs from Open only in what it
    // leaves unset: the current object and the current file.
    EXPECT_EQ(merged.app.objects.Records, opened.app.objects.Records);
    EXPECT_EQ(merged.app.objects.TextureEntries, opened.app.objects.TextureEntries);
    EXPECT_EQ(merged.app.objects.CurrentObject, 0);
    EXPECT_EQ(merged.app.files.CurrentFile, "");
}

TEST(Merge, AMissingTextureFileMergesNothing) {
    TempDir dir;
    WriteFile(dir.Path("notex.cad"), "\"" + Box + "\"\r\n");
    TestApp t;
    t.ChooseFile(dir.Path("notex.cad"));
    // Unlike Open, which goes on with the objects alone, Merge gives up when the texture file is
    // missing and adds no record at all.
    MergeCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, "Error opening file...please check and retry");
    EXPECT_EQ(t.platform.messages[0].title, "Open File");
    EXPECT_EQ(t.app.objects.ObjectCount, 0);
}

TEST(Merge, StopsAtTheListsCapacity) {
    TempDir dir;
    WriteFile(dir.Path("m.cad"), "\"" + Sphere + "\"\r\n\"" + Box + "\"\r\n");
    // The texture file may be empty but has to exist, or the merge would stop before it reached
    // the limit.
    WriteFile(dir.Path("m.tex"), "");
    TestApp t;
    // Fills 99 of the 100 slots. The sphere takes the last one, and the box is left out with a
    // single message.
    for (int i = 0; i < MaxObjects - 1; ++i) AppendRecord(t.app, Cone);
    t.ChooseFile(dir.Path("m.cad"));
    MergeCMD(t.app);
    EXPECT_EQ(t.app.objects.ObjectCount, MaxObjects);
    EXPECT_EQ(t.app.objects.Record(MaxObjects), Sphere);
    EXPECT_EQ(t.platform.messages.size(), 1u);
}

}  // namespace
}  // namespace vexlor
