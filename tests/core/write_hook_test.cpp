/*
 * Registers a listener with the file writer and checks that it hears of each target path while the
 * earlier content is still on disk.
 */
#include "core/write_hook.h"

#include <gtest/gtest.h>

#include "core/text_file.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

struct Listener : WriteWatcher {
    void AboutToWrite(const std::string& path) override {
        // The file still holds what it held before the write.
        paths.push_back(path + "=" + testing::ReadFile(path));
    }
    std::vector<std::string> paths;
};

TEST(WriteHook, TheWriterAnnouncesEveryFileBeforeReplacingIt) {
    testing::TempDir dir;
    const std::string a = dir.Path("a.cad"), b = dir.Path("b.tex");
    testing::WriteFile(a, "old");
    Listener listener;
    // SetWriteWatcher returns the watcher it replaces. The listener is a local object, so it has
    // to be unregistered before the test returns.
    EXPECT_EQ(SetWriteWatcher(&listener), nullptr);
    EXPECT_TRUE(WriteFilesTogether({{a, "new a"}, {b, "new b"}}));
    EXPECT_TRUE(WriteFileAtomically(b, "newer b"));
    EXPECT_EQ(SetWriteWatcher(nullptr), &listener);
    EXPECT_TRUE(WriteFileAtomically(a, "unwatched"));
    ASSERT_GE(listener.paths.size(), 3u);
    EXPECT_EQ(listener.paths[0], a + "=old");
    // b.tex does not exist yet, so nothing follows the equals sign.
    EXPECT_EQ(listener.paths[1], b + "=");
    EXPECT_EQ(listener.paths.back(), b + "=new b");
    for (const std::string& p : listener.paths) EXPECT_EQ(p.find("unwatched"), std::string::npos);
}

}  // namespace
}  // namespace vexlor
