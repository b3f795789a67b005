#pragma once
// Fault tests that need a full or read-only file system run in a child process with its own
// mount table, on a small tmpfs mounted there only: the machine's own files and devices are
// never touched.

#include <functional>
#include <optional>
#include <string>

namespace vexlor::testing {

// Runs `body` in a child process in which a tmpfs of `sizeKb` kilobytes is mounted on `dir`
// (an existing, empty directory). Returns the text the body returned, or nothing when this
// machine does not let a process have its own mounts (the test should then be skipped).
std::optional<std::string> RunOnPrivateTmpfs(const std::string& dir, int sizeKb,
                                             const std::function<std::string()>& body);

// Inside such a body: makes the tmpfs on `dir` read-only. False when that fails.
bool RemountReadOnly(const std::string& dir);

// The names in a directory, hidden ones included, sorted and joined by blanks.
std::string Listing(const std::string& dir);

}  // namespace vexlor::testing
