#pragma once
// The one way a file the program writes reaches the disk. A regular file is written beside its
// place and then put in place in one step, so an interrupted or failed write leaves the old file
// as it was; a symbolic link is followed and its target written; a target that is not a regular
// file (a device, a FIFO) is written straight into.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexlor {

struct WriteOutcome {
    bool ok = true;
    // The file that could not be written, as the caller named it.
    std::string path;
    // The error number the system gave.
    int error = 0;
    // Some files of a set were replaced and could not all be put back.
    bool mixed = false;

    // Not explicit, so callers that only ask whether it worked keep a plain bool.
    operator bool() const { return ok; }
};

// A short sentence for the user, such as "The disk is full".
std::string WriteFailureReason(int error);
// "Could not write P: reason." for a failed outcome.
std::string WriteFailureText(const WriteOutcome& outcome);

WriteOutcome WriteFileAtomically(const std::string& path, std::string_view content);

// Writes several files as one step: all of them are replaced or none is. The old files are kept
// until every new one is in place, and put back when a later one fails.
WriteOutcome WriteFilesTogether(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace vexlor

namespace vexlor::file_write_testing {

// Ways for the tests to reach the steps that the file system seldom lets fail.
struct Hooks {
    // Take the named hidden temporary file even where unnamed ones exist.
    bool namedTemporariesOnly = false;
    // Called before each file of a set is put in place, with the name the caller gave; a
    // non-zero result fails that step with this error number.
    std::function<int(const std::string&)> beforePlacing;
    // Called once the old file has its second name, before the new one takes its place; a
    // non-zero result fails that step with this error number.
    std::function<int(const std::string&)> afterKeepingOld;
};
Hooks& TestHooks();

}  // namespace vexlor::file_write_testing
