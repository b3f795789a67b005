// The history's bounds and sharing, and the content store's pieces.

#include "undo/undo_history.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/private_mount.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

// A step that wrote one file with `content`.
UndoStep FileStep(UndoHistory& history, const std::string& content) {
    UndoStep step;
    step.name = "Flip Data File";
    // The content goes into the history's own store, so it can share pieces with steps already
    // held there. The empty optional stands for no earlier content.
    step.files.push_back({"/data/points", std::nullopt, history.Store().Store(content)});
    return step;
}

// The index makes the lines differ from one another. A line is 33 bytes plus the digits of its
// index, so 10 lines come to 340 bytes and 2000 to 72,890.
std::string Lines(int count, const std::string& seed) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += seed + " " + std::to_string(i) + " 1.500E00 -2.500E-01 0.000E00\r\n";
    return text;
}

TEST(UndoHistory, KeepsMaxStepsDroppingTheOldestFirst) {
    UndoHistory history;
    for (size_t i = 0; i < UndoHistory::MaxSteps + 20; ++i) {
        UndoStep step;
        step.name = "Step " + std::to_string(i);
        history.Push(std::move(step));
    }
    EXPECT_EQ(history.UndoDepth(), static_cast<int>(UndoHistory::MaxSteps));
    EXPECT_GE(UndoHistory::MaxSteps, 200u);
    // One step back fewer than the bound leaves the oldest kept step next. Twenty pushes too many
    // dropped steps 0 to 19, so that is "Step 20".
    for (size_t i = 0; i + 1 < UndoHistory::MaxSteps; ++i) history.StepBack();
    EXPECT_EQ(history.NextUndo()->name, "Step 20");
}

TEST(UndoHistory, PastTheByteBoundTheOldestStepsGoAndTheNewestStays) {
    UndoHistory history;
    // With its added letter each content is just over a third of the bound, so two fit and three
    // do not. The differing letters keep the contents from being equal and held once.
    const std::string big(UndoHistory::MaxBytes / 3, 'x');
    for (char c : std::string("abcde")) history.Push(FileStep(history, big + c));
    EXPECT_LE(history.HeldBytes(), UndoHistory::MaxBytes);
    EXPECT_EQ(history.UndoDepth(), 2);
    EXPECT_EQ(history.NextUndo()->files[0].after->Text().back(), 'e');

    UndoHistory one;
    // One step larger than the whole bound still stays, because the newest is exempt from
    // dropping.
    one.Push(FileStep(one, std::string(UndoHistory::MaxBytes + 1, 'y')));
    EXPECT_EQ(one.UndoDepth(), 1) << "the last command can always be undone";
}

TEST(UndoHistory, EqualContentIsHeldOnceAndAnEditCostsOnlyItsPieces) {
    UndoHistory history;
    const std::string file = Lines(20000, "v");
    history.Push(FileStep(history, file));
    const size_t once = history.HeldBytes();
    EXPECT_GE(once, file.size());
    history.Push(FileStep(history, file));
    // Pushing the same content again adds nothing to the count, even though there are now two
    // steps.
    EXPECT_EQ(history.HeldBytes(), once);

    std::string edited = file;
    // The trailing space in the search keeps it to index 777, and the replacement has the same
    // length, so no later byte moves.
    edited.replace(edited.find("v 777 "), 5, "w 777");
    history.Push(FileStep(history, edited));
    EXPECT_LT(history.HeldBytes() - once, file.size() / 50) << "one changed line";
    EXPECT_EQ(history.NextUndo()->files[0].after->Text(), edited);
}

TEST(UndoHistory, ANewStepDropsTheRedoStepsAndTheirBytes) {
    UndoHistory history;
    history.Push(FileStep(history, Lines(100, "a")));
    const size_t first = history.HeldBytes();
    history.Push(FileStep(history, Lines(100, "b")));
    history.StepBack();
    EXPECT_EQ(history.RedoDepth(), 1);
    // The new step repeats the first one's content, so the held bytes return to the first figure
    // only if those of the undone "b" step were let go.
    history.Push(FileStep(history, Lines(100, "a")));
    EXPECT_EQ(history.RedoDepth(), 0);
    EXPECT_EQ(history.UndoDepth(), 2);
    EXPECT_EQ(history.HeldBytes(), first);
}

TEST(UndoHistory, TheSavedPositionSurvivesDroppedSteps) {
    UndoHistory history;
    EXPECT_FALSE(history.Modified());
    for (size_t i = 0; i < UndoHistory::MaxSteps + 5; ++i) history.Push(UndoStep{});
    EXPECT_TRUE(history.Modified());
    // Undoes every kept step, which leads back to the state after the five dropped ones and not to
    // the unmodified start.
    for (size_t i = 0; i < UndoHistory::MaxSteps; ++i) history.StepBack();
    EXPECT_EQ(history.UndoDepth(), 0);
    EXPECT_TRUE(history.Modified()) << "the start of the run is no longer reachable";
    history.MarkSaved();
    EXPECT_FALSE(history.Modified());
    history.StepForward();
    EXPECT_TRUE(history.Modified());
    history.StepBack();
    EXPECT_FALSE(history.Modified());
}

TEST(ContentStore, GivesBackEveryTextExactly) {
    // Covers empty text, missing line ends, one very long line and an embedded NUL, whose string
    // needs an explicit length of 13 because it would otherwise end at the NUL.
    const std::string texts[] = {
        "",
        "x",
        "\r\n",
        "one line without an end",
        "a\r\nb\r\nlast without an end",
        std::string(40000, 'z'),
        Lines(5000, "p"),
        std::string("nul \0 inside\n", 13),
    };
    ContentStore store;
    for (const std::string& text : texts) {
        const StoredContent stored = store.Store(text);
        EXPECT_EQ(stored.Text(), text) << text.size();
        // No piece may be empty, so the empty text has to be stored as no pieces at all.
        for (const ContentPiece& piece : stored.pieces) EXPECT_FALSE(piece->empty());
    }
}

TEST(ContentStore, ForgetsPiecesNoStepHolds) {
    ContentStore store;
    {
        const StoredContent held = store.Store(Lines(3000, "q"));
        // The text must be split into several pieces for the count of zero below to say anything
        // about sharing and release.
        EXPECT_GT(store.LivePieces(), 1u);
    }
    EXPECT_EQ(store.LivePieces(), 0u);
}

// Large versions go to files in a private folder of their own, which goes with the store; each
// file goes with the last step that holds it.
TEST(ContentStore, LargeVersionsLiveInAPrivateCacheFolder) {
    testing::TempDir dir;
    // Kept outside the block so that the path can still be checked once the store is gone.
    std::string folder;
    {
        ContentStore store;
        // Set before anything is stored: the 340-byte text stays in memory and the 72,890-byte one
        // goes to a file.
        store.SetSpillBytes(4096);
        store.SetCacheParent(dir.Dir().string());
        const std::string small = Lines(10, "s");
        EXPECT_FALSE(store.Store(small).spilled);
        const std::string large = Lines(2000, "L");
        // An optional, so that the content can be let go in the middle of the block.
        std::optional<StoredContent> kept = store.Store(large);
        ASSERT_TRUE(kept->spilled);
        EXPECT_TRUE(kept->pieces.empty());
        EXPECT_FALSE(store.LastSpillFailed());
        folder = store.CacheFolder();
        ASSERT_EQ(std::filesystem::path(folder).parent_path(), dir.Dir());
        struct stat st {};
        ASSERT_EQ(::stat(folder.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(kept->Bytes(), large);
        EXPECT_EQ(testing::ReadFile(kept->spilled->path), large);
        // Copied first, because reset destroys the object that holds the path.
        const std::string path = kept->spilled->path;
        kept.reset();
        EXPECT_FALSE(std::filesystem::exists(path));
        // Still held at the end of the block, and destroyed before the store because it was
        // declared after it.
        const StoredContent last = store.Store(large);
        EXPECT_TRUE(std::filesystem::exists(last.spilled->path));
    }
    EXPECT_FALSE(std::filesystem::exists(folder)) << "the folder goes with the store";
}

TEST(UndoHistory, SpilledVersionsCountOnDiskNotInMemory) {
    UndoHistory history;
    testing::TempDir dir;
    history.Store().SetSpillBytes(4096);
    history.Store().SetCacheParent(dir.Dir().string());
    const std::string large = Lines(2000, "L");
    history.Push(FileStep(history, large));
    // The step's content is 72,890 bytes, yet less than the spill limit counts as held in memory.
    EXPECT_LT(history.HeldBytes(), 4096u);
    EXPECT_EQ(history.SpilledBytes(), large.size());
    EXPECT_EQ(history.NextUndo()->files[0].after->Text(), large);
    history.Clear();
    EXPECT_EQ(history.UndoDepth(), 0);
    EXPECT_EQ(history.SpilledBytes(), 0u);
    EXPECT_EQ(history.HeldBytes(), 0u);
    // Clearing does not count as saving: a new history starts unmodified, but one cleared after a
    // push stays modified at depth 0.
    EXPECT_TRUE(history.Modified());
}

}  // namespace
}  // namespace vexlor
