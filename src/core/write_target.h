#pragma once
// The steps of writing one file, for the writer of file sets: where the bytes go, the new
// content held beside the target, and putting it in place. Every step returns 0 or the error
// number the system gave.

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace vexlor::file_write_detail {

struct WriteTarget {
    std::string named;     // as the caller named it
    std::string resolved;  // after following symbolic links
    bool exists = false;
    bool regular = false;
    struct stat old {};

    int fd = -1;           // the new content, not yet in place
    std::string tempName;  // the hidden name of that content, when it has one
    std::string keptOld;   // the old file's second name while the set is being placed
    bool placed = false;

    WriteTarget() = default;
    WriteTarget(const WriteTarget&) = delete;
    WriteTarget& operator=(const WriteTarget&) = delete;
    ~WriteTarget();
};

// Follows symbolic links, then looks at what is there: a directory is refused, a regular file
// that cannot be written is refused.
int Examine(WriteTarget& t);

// Writes the content beside a regular (or new) target: an unnamed file where the file system
// has them, else the fixed hidden name ".NAME.vexlor-tmp" that the next write replaces. The old
// file's permissions and owner go to the new one.
int Prepare(WriteTarget& t, std::string_view content, bool namedOnly);

// Writes into a target that is not a regular file, such as a device or a FIFO.
int WriteStraight(const WriteTarget& t, std::string_view content);

// Puts the prepared content in place. With keepOld the old file stays reachable under a second
// hidden name until Forget or Restore.
int Place(WriteTarget& t, bool keepOld);
// Undoes Place: the old file back, or the new file removed when there was none.
int Restore(WriteTarget& t);
// Drops the old file's second name once the whole set is in place, and makes the new name
// last through a power cut.
void Forget(WriteTarget& t);

}  // namespace vexlor::file_write_detail
