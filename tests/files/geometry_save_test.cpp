// Save and Save As against the faults of a real disk, and over a file that Open loaded only
// partly. The user's files are compared byte for byte before and after.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "commands/file_commands.h"
#include "core/file_write.h"
#include "files/geometry_files.h"
#include "support/private_mount.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

namespace fs = std::filesystem;
using testing::Listing;
using testing::ReadFile;
using testing::SameText;
using testing::TestApp;
using testing::WriteFile;

// The old set has one record, whereas SaveTwoObjects writes two, so old and new geometry and
// texture files can be told apart by their text.
const std::string OldCad = "\"SPH 1 0.0 0.0 0.0 0 0 0 1 1 1\"\r\n";
const std::string OldTex = "\"Red\"\r\n";
const std::string OldWrl = "-1            -1 \r\n 1             1 \r\n";

// The set's three files as one text, so that a mixed set shows in one comparison.
std::string SetText(const std::string& base) {
    std::string text;
    for (const char* ext : {".cad", ".tex", ".wrl"}) {
        const std::string path = base + ext;
        // A missing file and a directory both give the placeholder, so a file that vanished also
        // changes the text. Links are followed to the file they lead to.
        text += ext + std::string("=") +
                (fs::is_regular_file(path) ? ReadFile(path) : std::string("(not a file)")) + "|";
    }
    return text;
}

void WriteOldSet(const std::string& base) {
    WriteFile(base + ".cad", OldCad);
    WriteFile(base + ".tex", OldTex);
    WriteFile(base + ".wrl", OldWrl);
}

// Saves a two-object scene over `base` with Save; returns the messages shown.
std::string SaveTwoObjects(const std::string& base, size_t recordLength = 0) {
    TestApp t;
    // recordLength is the number of blanks added to the record, not its whole length. It serves to
    // make the geometry file too big for a small disk.
    AppendRecord(t.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 2 3" + std::string(recordLength, ' '));
    AppendRecord(t.app, "CON 1 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
    // The path is set directly, without Open, so Save needs no dialog and knows of no records left
    // out by a load.
    t.app.files.CurrentFile = base + ".cad";
    SaveCMD(t.app);
    std::string text;
    // Each message becomes one line of title and text, so an empty result means that Save showed
    // none.
    for (const auto& m : t.platform.messages) text += m.title + ": " + m.text + "\n";
    return text;
}

class SaveFaults : public ::testing::Test {
  protected:
    // The hooks are shared by the whole program and hold references to the objects of one test.
    // They are cleared here, and not at the end of a test, so that it also happens when a check
    // ends the test early.
    ~SaveFaults() override { file_write_testing::TestHooks() = {}; }
    testing::TempDir dir;
    // Built from dir, so it must be declared after it.
    const std::string base = dir.Path("scene");
};

TEST_F(SaveFaults, TheSecondOfTheThreePlacingsFailsAndTheOldSetStays) {
    WriteOldSet(base);
    const std::string before = SetText(base);
    for (const char* failing : {".tex", ".wrl"}) {
        // The hook runs before a file is put in its place. An error number makes that step fail as
        // if the system had reported it, and 0 lets it go ahead.
        file_write_testing::TestHooks().beforePlacing = [&](const std::string& path) {
            return path == base + failing ? EIO : 0;
        };
        EXPECT_EQ(SaveTwoObjects(base), "Save File Error: Could not write " + base + failing +
                                            ": Input/output error. Nothing was saved.\n");
        // The old text is taken once, before the loop, so the second round also relies on the
        // first having put everything back.
        EXPECT_TRUE(SameText(before, SetText(base)));
        EXPECT_EQ(Listing(dir.Dir()), "scene.cad scene.tex scene.wrl");
    }
}

TEST_F(SaveFaults, ASetThatCannotBePutBackIsSaidToBeMixed) {
    // The third file fails after the old texture file's kept copy has gone missing, so the
    // texture file cannot be put back: the message must not claim that nothing was saved.
    WriteOldSet(base);
    // Lets the other files pass and waits for the .wrl file. By then the old texture file has been
    // set aside under the hidden name, and removing that copy takes away the only way back.
    file_write_testing::TestHooks().beforePlacing = [&](const std::string& path) {
        if (path != base + ".wrl") return 0;
        fs::remove(dir.Path(".scene.tex.vexlor-old"));
        return EIO;
    };
    EXPECT_EQ(SaveTwoObjects(base), "Save File Error: Could not write " + base +
                                        ".wrl: Input/output error. Some files of the set were "
                                        "replaced and could not be put back.\n");
    // One file that cannot be restored must not stop the others from being put back. The texture
    // file is not compared, as its old text went with the copy.
    EXPECT_EQ(ReadFile(base + ".cad"), OldCad) << "the geometry file was not put back";
    EXPECT_EQ(ReadFile(base + ".wrl"), OldWrl);
}

// For a current file scene.tex the base is scene, so the geometry and the texture entries would
// both be written to scene.tex. Save must notice this before it writes, for .wrl just as for .tex.
TEST_F(SaveFaults, AGeometryFileNamedLikeItsTextureOrWindowFileIsNotWrittenOver) {
    for (const char* ext : {".tex", ".wrl"}) {
        const std::string f = base + ext;
        WriteFile(f, "kept");
        TestApp t;
        AppendRecord(t.app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 1 2 3");
        t.app.files.CurrentFile = f;
        SaveCMD(t.app);
        EXPECT_EQ(t.platform.MessageTexts(),
                  std::vector<std::string>{"The geometry file " + f +
                                           " has the name of its own texture or window file. "
                                           "Nothing was saved."});
        EXPECT_EQ(ReadFile(f), "kept");
    }
}

TEST_F(SaveFaults, AnOutputThatIsADirectoryIsNamedAndNothingIsReplaced) {
    WriteOldSet(base);
    fs::remove(base + ".tex");
    // A directory cannot be replaced by a file, so this output is bound to fail. The .cad file
    // must still have its old text, although nothing is wrong with its own path.
    fs::create_directory(base + ".tex");
    EXPECT_EQ(SaveTwoObjects(base), "Save File Error: Could not write " + base +
                                        ".tex: It is a directory. Nothing was saved.\n");
    EXPECT_EQ(ReadFile(base + ".cad"), OldCad);
    EXPECT_EQ(ReadFile(base + ".wrl"), OldWrl);
}

TEST_F(SaveFaults, ALinkedSetIsWrittenThroughItsLinks) {
    fs::create_directory(dir.Path("store"));
    WriteOldSet(dir.Path("store/real"));
    // A relative link target is resolved from the folder of the link, so it begins with store and
    // not with the full path.
    for (const char* ext : {".cad", ".tex", ".wrl"})
        fs::create_symlink(std::string("store/real") + ext, base + ext);
    EXPECT_EQ(SaveTwoObjects(base), "");
    // Putting a new file in place by renaming it onto the link would turn the link into a plain
    // file and leave the real one in store with its old text.
    for (const char* ext : {".cad", ".tex", ".wrl"}) EXPECT_TRUE(fs::is_symlink(base + ext));
    EXPECT_EQ(ReadFile(dir.Path("store/real.tex")), "\"\"\r\n\"\"\r\n");
    EXPECT_EQ(ReadFile(base + ".cad"), ReadFile(dir.Path("store/real.cad")));
}

TEST_F(SaveFaults, AFullDiskIsSaidSo) {
    const std::string mount = dir.Path("small");
    fs::create_directory(mount);
    // The work on the small disk is reported as one text: the messages, whether the set changed,
    // and the names in the folder. No result means that no private mount could be made, and the
    // test is skipped.
    auto report = testing::RunOnPrivateTmpfs(mount, 64, [&] {
        WriteOldSet(mount + "/scene");
        const std::string before = SetText(mount + "/scene");
        // Records long enough that the new geometry file cannot fit.
        const std::string messages = SaveTwoObjects(mount + "/scene", 100000);
        return messages + (SetText(mount + "/scene") == before ? "unchanged" : "changed") + "\n" +
               Listing(mount);
    });
    if (!report) GTEST_SKIP() << "no private mounts here";
    EXPECT_TRUE(SameText("Save File Error: Could not write " + mount +
                             "/scene.cad: The disk is full. Nothing was saved.\n"
                             "unchanged\nscene.cad scene.tex scene.wrl",
                         *report));
}

TEST_F(SaveFaults, AReadOnlyFolderIsSaidSo) {
    const std::string mount = dir.Path("ro");
    fs::create_directory(mount);
    auto report = testing::RunOnPrivateTmpfs(mount, 64, [&] {
        WriteOldSet(mount + "/scene");
        const std::string before = SetText(mount + "/scene");
        // The old set has to be written and read before this step, since nothing can be written
        // afterwards. If the remount fails, the returned text does not match and the test fails
        // rather than being skipped.
        if (!testing::RemountReadOnly(mount)) return std::string("remount failed");
        const std::string messages = SaveTwoObjects(mount + "/scene");
        return messages + (SetText(mount + "/scene") == before ? "unchanged" : "changed");
    });
    if (!report) GTEST_SKIP() << "no private mounts here";
    EXPECT_TRUE(SameText("Save File Error: Could not write " + mount +
                             "/scene.cad: The file system is read-only. Nothing was saved.\n"
                             "unchanged",
                         *report));
}

// A file of 150 records: Open loads the first 100.
class TruncatedSave : public ::testing::Test {
  protected:
    // Brings the scene into the state the tests start from: 100 objects loaded from a file of 150.
    // The message Open shows about the rest is cleared, so that later counts include only what the
    // save commands show.
    TruncatedSave() {
        for (int i = 1; i <= 150; ++i)
            cad += "\"SPH " + std::to_string(i) + " 0 0 0 0 0 0 1 1 1\"\r\n";
        WriteFile(f, cad);
        WriteFile(dir.Path("big.tex"), "");
        t.ChooseFile(f);
        OpenCMD(t.app);
        t.platform.messages.clear();
    }
    std::string Question() const {
        return f + " held 150 objects; this scene has the first 100. Overwrite " + f +
               " and lose the other 50?";
    }
    // Each record ends its line with one line feed, so counting those gives the number of records.
    int RecordsInFile() const {
        const std::string text = ReadFile(f);
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    testing::TempDir dir;
    const std::string f = dir.Path("big.cad");
    std::string cad;
    TestApp t;
};

TEST_F(TruncatedSave, SaveAsksAndNoKeepsTheFile) {
    t.platform.AnswerQuestion(false);
    SaveCMD(t.app);
    ASSERT_EQ(t.platform.messages.size(), 1u);
    EXPECT_EQ(t.platform.messages[0].text, Question());
    EXPECT_EQ(t.platform.messages[0].title, "Save");
    EXPECT_EQ(t.platform.messages[0].buttons, MessageButtons::YesNoDefaultNo);
    EXPECT_EQ(ReadFile(f), cad);
    // The set had no window file before, so its absence shows that the question comes before
    // anything is written.
    EXPECT_FALSE(fs::exists(dir.Path("big.wrl")));
}

TEST_F(TruncatedSave, YesOverwritesAndTheNextSaveDoesNotAskAgain) {
    t.platform.AnswerQuestion(true);
    SaveCMD(t.app);
    EXPECT_EQ(RecordsInFile(), 100);
    // After the overwrite the file holds the same 100 records as the scene. Nothing more can be
    // lost, so the second Save has no reason to ask.
    t.platform.messages.clear();
    SaveCMD(t.app);
    EXPECT_TRUE(t.platform.messages.empty());
}

TEST_F(TruncatedSave, SaveAsAnotherNameDoesNotAskButTheSameNameDoes) {
    t.platform.AnswerPrompt(dir.Path("part"));
    SaveAsCMD(t.app);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(ReadFile(f), cad);

    // The current file is part.cad by now, yet the path of big.cad must still bring up the
    // question. What counts is the file about to be overwritten, not the one that is current.
    t.platform.AnswerPrompt(dir.Path("big"));
    t.platform.AnswerQuestion(false);
    SaveAsCMD(t.app);
    EXPECT_EQ(t.platform.MessageTexts(), std::vector<std::string>{Question()});
    EXPECT_EQ(ReadFile(f), cad);
    // Answering No also leaves the current file as the last successful save set it.
    EXPECT_EQ(t.app.files.CurrentFile, dir.Path("part.cad"));
}

TEST_F(TruncatedSave, OpeningAWholeFileForgetsTheQuestion) {
    WriteFile(dir.Path("small.cad"), "\"BOX 0 0 0 0 0 0 1 1 1\"\r\n");
    WriteFile(dir.Path("small.tex"), "\"\"\r\n");
    t.ChooseFile(dir.Path("small.cad"));
    OpenCMD(t.app);
    // Points Save back at the big file by hand. Since small.cad was loaded whole, no question is
    // pending, and the file of 150 records is replaced by one.
    t.app.files.CurrentFile = f;
    SaveCMD(t.app);
    EXPECT_TRUE(t.platform.messages.empty());
    EXPECT_EQ(RecordsInFile(), 1);
}

}  // namespace
}  // namespace vexlor
