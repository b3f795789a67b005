#include "undo/undo_history.h"

#include "state/app.h"

namespace vexlor {

UndoHistory& History(App& app) {
    if (!app.undoHistory) app.undoHistory = std::make_shared<UndoHistory>();
    return *app.undoHistory;
}

const UndoHistory& History(const App& app) {
    static const UndoHistory empty;
    return app.undoHistory ? *app.undoHistory : empty;
}

namespace {
// Besides its bytes a piece costs its string, its shared count and its slots in a step and in
// the store.
constexpr size_t PieceOverhead = sizeof(std::string) + 64;
}  // namespace

void UndoHistory::Count(const void* key, size_t bytes, int sign, size_t& total) {
    size_t& holders = holders_[key];
    if (sign > 0) {
        if (holders++ == 0) total += bytes;
    } else if (--holders == 0) {
        total -= bytes;
        holders_.erase(key);
    }
}

void UndoHistory::Hold(const UndoStep& step, int sign) {
    for (const auto& snapshot : {step.before, step.after})
        if (snapshot) Count(snapshot.get(), SnapshotBytes(*snapshot), sign, heldBytes_);
    for (const FileChange& file : step.files)
        for (const StoredFile* version : {&file.before, &file.after}) {
            if (!*version) continue;
            for (const ContentPiece& piece : (*version)->pieces)
                Count(piece.get(), piece->size() + PieceOverhead, sign, heldBytes_);
            if (const auto& spilled = (*version)->spilled)
                Count(spilled.get(), spilled->size, sign, spilledBytes_);
        }
}

void UndoHistory::Push(UndoStep step) {
    for (size_t i = position_; i < steps_.size(); ++i) Hold(steps_[i], -1);
    steps_.resize(position_);
    step.id = nextId_++;
    Hold(step, +1);
    steps_.push_back(std::move(step));
    position_ = steps_.size();
    // The newest step stays even when it alone is over the bound: the last command can always
    // be undone.
    while (steps_.size() > 1 &&
           (steps_.size() > MaxSteps || heldBytes_ > MaxBytes || spilledBytes_ > MaxSpilledBytes))
        DropOldest();
}

void UndoHistory::Clear() {
    for (const UndoStep& step : steps_) Hold(step, -1);
    steps_.clear();
    position_ = 0;
    // A start that no save matches: the scene is modified until the next save.
    baseId_ = nextId_++;
}

void UndoHistory::DropOldest() {
    Hold(steps_.front(), -1);
    baseId_ = steps_.front().id;
    steps_.erase(steps_.begin());
    if (position_ > 0) --position_;
}

const UndoStep* UndoHistory::NextUndo() const {
    return position_ == 0 ? nullptr : &steps_[position_ - 1];
}

const UndoStep* UndoHistory::NextRedo() const {
    return position_ == steps_.size() ? nullptr : &steps_[position_];
}

void UndoHistory::StepBack() {
    if (position_ > 0) --position_;
}

void UndoHistory::StepForward() {
    if (position_ < steps_.size()) ++position_;
}

void UndoHistory::MarkSaved() { savedId_ = PositionId(); }

std::shared_ptr<const SceneSnapshot> UndoHistory::NewestAfter() const {
    return position_ == 0 ? nullptr : steps_[position_ - 1].after;
}

}  // namespace vexlor
