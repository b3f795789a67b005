// The scene gate with a reader that opens the scene twice, as POV-Ray does: a look that waits
// at the gate, then the open that reads. Whenever the reader comes, before the scene is written
// or after, it reads the whole scene and nothing is left beside it.

#include "core/scene_gate.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::ReadFile;
using testing::TempDir;

const std::string Scene = "camera { location <0, 0, -5> look_at 0 }\nsphere { 0, 1 }\n";

// Opens `path` once and closes it unread, then reads it whole.
std::string LookThenRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "the look failed";
    ::close(fd);
    return ReadFile(path);
}

TEST(SceneGate, AReaderWaitingAtTheGateGoesOnAndReadsTheSceneWrittenMeanwhile) {
    for (const bool readerFirst : {true, false}) {
        SCOPED_TRACE(readerFirst ? "reader first" : "scene first");
        TempDir dir;
        const std::string folder = dir.Dir().string();
        ASSERT_TRUE(MakeSceneGate(folder, "preview.pov"));
        EXPECT_TRUE(std::filesystem::is_fifo(dir.Path("preview.pov")));
        std::string read;
        std::atomic<bool> done = false;
        std::thread reader;
        auto startReader = [&] {
            reader = std::thread([&] {
                read = LookThenRead(dir.Path("preview.pov"));
                done = true;
            });
        };
        if (readerFirst) {
            startReader();
            // Without a scene the reader stays at the gate.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_FALSE(done);
        }
        ASSERT_TRUE(WriteScene(folder, "preview.pov", Scene));
        if (!readerFirst) startReader();
        // As the program does: the gate is opened until the reader has gone on or is done.
        while (!done && !OpenSceneGate(folder))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        reader.join();
        EXPECT_EQ(read, Scene);
        EXPECT_TRUE(std::filesystem::is_regular_file(dir.Path("preview.pov")));
        EXPECT_FALSE(std::filesystem::exists(dir.Path("preview.pov.next")));
        // Nobody waits any more.
        EXPECT_FALSE(OpenSceneGate(folder));
    }
}

TEST(SceneGate, OpeningAFolderWithoutAGateDoesNothing) {
    TempDir dir;
    EXPECT_FALSE(OpenSceneGate(dir.Dir().string()));
    ASSERT_TRUE(WriteScene(dir.Dir().string(), "preview.pov", Scene));
    EXPECT_EQ(ReadFile(dir.Path("preview.pov")), Scene);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Dir()), {}), 1);
}

}  // namespace
}  // namespace vexlor
