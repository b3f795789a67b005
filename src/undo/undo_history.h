#pragma once
// The undo history: one step per command that edited the scene or its data files, what it
// changed before and after, the saved position for the modified flag, and the memory bound.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "undo/content_store.h"
#include "undo/scene_snapshot.h"

namespace vexlor {

// How the Edit menu and the status bar show the modified flag.
inline constexpr const char* ModifiedCaption = "Unsaved changes";
inline constexpr const char* NotModifiedCaption = "No unsaved changes";

// A data file a step wrote: its bytes before and after (nothing when absent).
struct FileChange {
    std::string path;  // absolute, so a later change of working directory does not matter
    StoredFile before;
    StoredFile after;
};

struct UndoStep {
    std::string name;  // "Delete", "Ring Copy"
    uint64_t id = 0;
    std::shared_ptr<const SceneSnapshot> before;
    std::shared_ptr<const SceneSnapshot> after;
    SnapshotDifference changed;
    std::vector<FileChange> files;
};

class UndoHistory {
  public:
    // At least this many steps are kept while they fit in MaxBytes; past it the oldest go first.
    static constexpr size_t MaxSteps = 500;
    static constexpr size_t MaxBytes = size_t{48} << 20;
    // Large versions live in the store's cache folder; past this much there the oldest go.
    static constexpr size_t MaxSpilledBytes = size_t{4} << 30;

    // Adds a step after the last undone one; the steps that could be redone are dropped.
    void Push(UndoStep step);
    const UndoStep* NextUndo() const;
    const UndoStep* NextRedo() const;
    // Moves the position back over the next undo step, or forward over the next redo step.
    void StepBack();
    void StepForward();

    int UndoDepth() const { return static_cast<int>(position_); }
    int RedoDepth() const { return static_cast<int>(steps_.size() - position_); }

    // The scene now matches what was last saved or opened.
    void MarkSaved();
    bool Modified() const { return PositionId() != savedId_; }

    // Bytes of snapshots and file pieces the steps hold, each shared piece counted once.
    size_t HeldBytes() const { return heldBytes_; }
    // Bytes of the versions kept in the cache folder.
    size_t SpilledBytes() const { return spilledBytes_; }
    // Drops every step: a command ran that could not be recorded, so no earlier step can be
    // given back over it. The scene counts as changed.
    void Clear();
    ContentStore& Store() { return store_; }
    // The newest snapshot a step holds, to be shared with the next step that starts from it.
    std::shared_ptr<const SceneSnapshot> NewestAfter() const;

    // Commands nest (a dialog's OK runs inside the command that showed it); only the outermost
    // one records.
    int recording = 0;

  private:
    uint64_t PositionId() const { return position_ == 0 ? baseId_ : steps_[position_ - 1].id; }
    void Hold(const UndoStep& step, int sign);
    void Count(const void* key, size_t bytes, int sign, size_t& total);
    void DropOldest();

    std::vector<UndoStep> steps_;
    size_t position_ = 0;  // steps_[0, position_) can be undone, the rest redone
    uint64_t nextId_ = 1;
    uint64_t savedId_ = 0;
    // The step whose result the oldest kept step starts from (0: the start of the run).
    uint64_t baseId_ = 0;
    size_t heldBytes_ = 0;
    size_t spilledBytes_ = 0;
    std::unordered_map<const void*, size_t> holders_;
    ContentStore store_;
};

struct App;
// The program's undo history, made on its first use. A program state that never had one reads
// as an empty history.
UndoHistory& History(App& app);
const UndoHistory& History(const App& app);

}  // namespace vexlor
