#pragma once
// A program state on the fake platform and the recording surface, and helpers for the tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "state/app.h"
#include "support/fake_platform.h"
#include "support/recording_surface.h"

namespace vexlor::testing {

struct TestApp {
    FakePlatform platform;
    RecordingSurface surface;
    App app{platform, surface};

    // Queues a confirmed open-file dialog choosing `path` (a directory and a file name).
    void ChooseFile(const std::string& path);
    void CancelFileDialog();
};

// A fresh directory under the system's temporary directory, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    const std::filesystem::path& Dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& content);

// Compares two texts line by line and prints both, with the first differing line, on a mismatch.
::testing::AssertionResult SameText(const std::string& expected, const std::string& actual);

}  // namespace vexlor::testing

namespace vexlor::testing {

// Compares actual with the expected file tests/fixtures/<name>. With TEST_GENERATE=1 in the
// environment the expected file is written from actual instead; read the difference before
// committing it.
::testing::AssertionResult MatchesGolden(const std::string& name, const std::string& actual);

}  // namespace vexlor::testing
