#include "core/write_hook.h"

namespace vexlor {

namespace {
WriteWatcher* watcher = nullptr;
}  // namespace

WriteWatcher* SetWriteWatcher(WriteWatcher* next) {
    WriteWatcher* previous = watcher;
    watcher = next;
    return previous;
}

void AnnounceWrite(const std::string& path) {
    if (watcher) watcher->AboutToWrite(path);
}

void AnnounceWrites(const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& file : files) AnnounceWrite(file.first);
}

}  // namespace vexlor
