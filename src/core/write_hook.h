#pragma once
// The file writer announces each file it is about to replace. The undo history listens while a
// command runs, so that it can keep the bytes the file held before.

#include <string>

namespace vexlor {

class WriteWatcher {
  public:
    virtual ~WriteWatcher() = default;
    // Called before `path` is written; the file still holds its earlier bytes (or is absent).
    virtual void AboutToWrite(const std::string& path) = 0;
};

// One watcher for the whole process, or none (nullptr). Returns the one it replaces.
WriteWatcher* SetWriteWatcher(WriteWatcher* watcher);

void AnnounceWrite(const std::string& path);

}  // namespace vexlor
