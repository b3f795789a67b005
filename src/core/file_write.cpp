/*
 * Writes one file or a set of files through the same routine, WriteSet, and turns failures into
 * text for the user. Each target is examined and, if regular, prepared; then the other targets are
 * written straight, and last the regular ones are placed one by one. The first error ends the run,
 * and an error while placing also restores the files placed before it. The outcome carries the
 * path as the caller named it and the system's error number.
 */
#include "core/file_write.h"

#include <cerrno>
#include <memory>
#include <system_error>

#include "core/write_hook.h"
#include "core/write_target.h"

namespace vexlor {

using file_write_detail::WriteTarget;

std::string WriteFailureReason(int error) {
    switch (error) {
        case ENOSPC:
        case EDQUOT:
            return "The disk is full";
        case EROFS:
            return "The file system is read-only";
        case EACCES:
        case EPERM:
            return "Writing there is not permitted";
        case ENOENT:
            return "The directory does not exist";
        case ENOTDIR:
            return "A part of the path is not a directory";
        case EISDIR:
            return "It is a directory";
        case ENAMETOOLONG:
            return "The name is too long";
        case ELOOP:
            return "Its symbolic links go round in a circle";
        case EPIPE:
            return "Nothing reads from it any more";
        // Any other number gets the system's own wording.
        default:
            return std::generic_category().message(error);
    }
}

std::string WriteFailureText(const WriteOutcome& outcome) {
    return "Could not write " + outcome.path + ": " + WriteFailureReason(outcome.error) + ".";
}

namespace {

WriteOutcome Failed(const WriteTarget& t, int error) {
    return WriteOutcome{.ok = false, .path = t.named, .error = error};
}

// A file of a set and its content, borrowed from the caller: a scene of a hundred megabytes is
// never copied on its way to the disk.
struct FileToWrite {
    // Both members only refer to the caller's strings, which must outlive the WriteSet call.
    const std::string& path;
    std::string_view content;
};

WriteOutcome WriteSet(const std::vector<FileToWrite>& files) {
    for (const FileToWrite& file : files) AnnounceWrite(file.path);
    const auto& hooks = file_write_testing::TestHooks();
    std::vector<std::unique_ptr<WriteTarget>> targets;
    // Everything that can fail for want of room or rights happens before any file is touched.
    for (const FileToWrite& file : files) {
        // Every file gets an entry, regular or not, so targets[i] always belongs to files[i] in
        // the loops below.
        auto& t = *targets.emplace_back(std::make_unique<WriteTarget>());
        t.named = file.path;
        if (int error = file_write_detail::Examine(t)) return Failed(t, error);
        if (!t.regular) continue;
        if (int error = file_write_detail::Prepare(t, file.content, hooks.namedTemporariesOnly))
            return Failed(t, error);
    }
    // Devices and FIFOs cannot be put back, so they are written before any file is replaced.
    for (size_t i = 0; i < files.size(); ++i) {
        const WriteTarget& t = *targets[i];
        if (t.regular) continue;
        if (int error = file_write_detail::WriteStraight(t, files[i].content))
            return Failed(t, error);
    }
    // A set of one has no earlier file to put back, so the old content is kept only for two or
    // more.
    const bool keepOld = files.size() > 1;
    for (size_t i = 0; i < targets.size(); ++i) {
        WriteTarget& t = *targets[i];
        if (!t.regular) continue;
        // An error from the hook skips Place and takes the same path as a real failure.
        int error = hooks.beforePlacing ? hooks.beforePlacing(t.named) : 0;
        if (error == 0) error = file_write_detail::Place(t, keepOld);
        if (error == 0) continue;
        WriteOutcome outcome = Failed(t, error);
        // Runs from the failed file down to the first: a failure at i = 2 restores 2, 1 and 0. One
        // failed restore is enough to mark the outcome mixed, and the others are still tried.
        for (size_t back = i + 1; back-- > 0;)
            if (file_write_detail::Restore(*targets[back]) != 0) outcome.mixed = true;
        return outcome;
    }
    // Reached only when every file is in place; until then a later failure may still need what
    // Restore uses.
    for (auto& t : targets) file_write_detail::Forget(*t);
    return {};
}

}  // namespace

WriteOutcome WriteFileAtomically(const std::string& path, std::string_view content) {
    return WriteSet({{path, content}});
}

WriteOutcome WriteFilesTogether(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<FileToWrite> set;
    set.reserve(files.size());
    // The bindings are references into files, so the set points at the caller's strings and not at
    // copies.
    for (const auto& [path, content] : files) set.push_back({path, content});
    return WriteSet(set);
}

}  // namespace vexlor

namespace vexlor::file_write_testing {

Hooks& TestHooks() {
    // One object for the whole process: a hook stays set for later writes until it is reset.
    static Hooks hooks;
    return hooks;
}

}  // namespace vexlor::file_write_testing
