#include "undo/undo_recorder.h"

#include <filesystem>
#include <set>

#include "core/text_file.h"
#include "core/write_hook.h"
#include "files/geometry_files.h"
#include "state/app.h"
#include "undo/step_names.h"
#include "undo/undo_history.h"

namespace vexlor {

namespace {

// Keeps, for each file a command is about to write, what the file held before its first write.
class FileWatcher : public WriteWatcher {
  public:
    explicit FileWatcher(ContentStore& store) : store_(store) {}

    void AboutToWrite(const std::string& path) override {
        std::error_code ec;
        const std::string absolute = std::filesystem::absolute(path, ec).lexically_normal();
        if (ec || seen_.count(absolute)) return;
        seen_.insert(absolute);
        if (auto bytes = ReadWholeFile(absolute)) {
            written_.push_back({absolute, store_.Store(*bytes), {}});
            if (store_.LastSpillFailed() && unkept_.empty()) unkept_ = absolute;
        } else if (!std::filesystem::exists(absolute, ec)) {
            written_.push_back({absolute, std::nullopt, {}});
        }
        // A file that exists but cannot be read is left out: undo must never remove it.
    }

    // The files whose bytes the command changed, with what they hold now.
    std::vector<FileChange> Changes() {
        std::vector<FileChange> changed;
        for (FileChange& file : written_) {
            const auto now = ReadWholeFile(file.path);
            const bool same = file.before ? now && file.before->Text() == *now : !now;
            if (same) continue;
            if (now) file.after = store_.Store(*now);
            if (now && store_.LastSpillFailed() && unkept_.empty()) unkept_ = file.path;
            changed.push_back(std::move(file));
        }
        return changed;
    }

    // A file whose large version found no room in the cache folder; empty when all were kept.
    const std::string& Unkept() const { return unkept_; }

  private:
    ContentStore& store_;
    std::string unkept_;
    std::set<std::string> seen_;
    std::vector<FileChange> written_;
};

// While a command runs, nested commands run plainly and file writes reach the watcher.
class Recording {
  public:
    Recording(UndoHistory& history, FileWatcher* watcher)
        : history_(history), previous_(SetWriteWatcher(watcher)) {
        ++history_.recording;
    }
    ~Recording() {
        SetWriteWatcher(previous_);
        --history_.recording;
    }
    Recording(const Recording&) = delete;
    Recording& operator=(const Recording&) = delete;

  private:
    UndoHistory& history_;
    WriteWatcher* previous_;
};

// The snapshot to keep as a step's start: the previous step's result when nothing has changed
// since, so consecutive steps share it.
std::shared_ptr<const SceneSnapshot> Shared(const UndoHistory& history, SceneSnapshot snapshot) {
    auto newest = history.NewestAfter();
    if (newest && !Compare(*newest, snapshot).Any()) return newest;
    return std::make_shared<const SceneSnapshot>(std::move(snapshot));
}

// The files of the geometry set hold exactly this scene.
bool SceneIsOnDisk(const App& app) {
    const std::string& f = app.files.CurrentFile;
    if (f.empty()) return false;
    return ReadWholeFile(f) == GeometryFileText(app.objects) &&
           ReadWholeFile(BaseName(f) + ".tex") == TextureFileText(app.objects);
}

}  // namespace

void RecordCommand(App& app, const std::string& control, const std::function<void()>& command) {
    UndoHistory& history = History(app);
    if (history.recording > 0) return command();
    SceneSnapshot before = TakeSnapshot(app);
    FileWatcher watcher(history.Store());
    // The files Save and the exports write are not kept: they are not read before the write.
    const bool keepFiles = !WritesAreNotEdits(control);
    {
        Recording recording(history, keepFiles ? &watcher : nullptr);
        command();
    }
    SceneSnapshot after = TakeSnapshot(app);
    const SnapshotDifference changed = Compare(before, after);
    std::vector<FileChange> files = watcher.Changes();
    // Open clears the modified flag when it loaded a set; Save and Save As when the set on disk
    // now holds the scene.
    const bool opened =
        control == "OpenCMD" && (changed.Edits() || before.CurrentFile != after.CurrentFile);
    const bool saved = (control == "SaveCMD" || control == "SaveAsCMD") && SceneIsOnDisk(app);
    if (!watcher.Unkept().empty()) {
        // Holding a version that large in memory is what the cache folder is there to avoid.
        history.Clear();
        Warn(app.platform,
             "There is no room to keep the earlier content of " + watcher.Unkept() +
                 " for Undo: this command cannot be undone, and the steps before it are gone.",
             "Undo");
    } else if (changed.Edits() || !files.empty()) {
        UndoStep step;
        step.name = StepName(app, control);
        step.changed = changed;
        step.before = Shared(history, std::move(before));
        step.after = std::make_shared<const SceneSnapshot>(std::move(after));
        step.files = std::move(files);
        history.Push(std::move(step));
    }
    if (opened || saved) history.MarkSaved();
}

}  // namespace vexlor
