/*
 * Holds the process's single watcher and passes it each announced path; without one, announcements
 * do nothing.
 */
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

}  // namespace vexlor
