#pragma once
// Makes every file write fail while the object lives, at the step that puts the new file in
// place, as a disk error would: for tests of the messages and of the old file kept.

#include <cerrno>

#include "core/file_write.h"

namespace vexlor::testing {

class FailingWrites {
  public:
    explicit FailingWrites(int error = EIO) {
        file_write_testing::TestHooks().beforePlacing = [error](const std::string&) {
            return error;
        };
    }
    ~FailingWrites() { file_write_testing::TestHooks() = {}; }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
};

}  // namespace vexlor::testing
