#include "files/data_file_cache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "files/data_files.h"
#include "support/test_app.h"

namespace vexlor {
namespace {

using testing::TempDir;
using testing::WriteFile;

// A clock two settle times ahead, so files written just now count as long left alone.
long long Later() { return DataFileCache::WallClock() + 2 * DataFileCache::SettleTime; }

const std::vector<Triangle> One = {{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}}};
const std::vector<Triangle> Other = {{Vec3{0, 0, 0}, Vec3{2, 0, 0}, Vec3{0, 1, 0}}};

// Puts the file's modification time back to what it was, as a copy that keeps times would.
void SetModified(const std::string& path, const struct timespec& modified) {
    const struct timespec times[2] = {modified, modified};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct timespec ModifiedOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mtim;
}

TEST(DataFileCache, AFileLeftAloneIsReadOnce) {
    TempDir dir;
    const std::string mesh = dir.Path("m.tri");
    WriteFile(mesh, TriangleFileText(One, TriangleNumbers::Print));
    DataFileCache cache(Later);
    const auto first = cache.Triangles(mesh);
    const auto second = cache.Triangles(mesh);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*second, One);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(cache.Reads(), 1u);
    // The same file read as points is another reading.
    ASSERT_TRUE(cache.Points(mesh));
    EXPECT_EQ(cache.Points(mesh)->size(), 3u);
    EXPECT_EQ(cache.Reads(), 2u);
}

TEST(DataFileCache, AFileReplacedOrRewrittenIsReadAgainEvenWithItsOldTimeAndSize) {
    TempDir dir;
    const std::string mesh = dir.Path("m.tri");
    const std::string one = TriangleFileText(One, TriangleNumbers::Print);
    const std::string other = TriangleFileText(Other, TriangleNumbers::Print);
    ASSERT_EQ(one.size(), other.size());
    WriteFile(mesh, one);
    const struct timespec modified = ModifiedOf(mesh);
    DataFileCache cache(Later);
    ASSERT_EQ(*cache.Triangles(mesh), One);

    // Each change comes a few ticks of the file system's clock later, as the settle time makes
    // sure in use (the test's clock only pretends that time has passed).
    const auto nextTick = [] { std::this_thread::sleep_for(std::chrono::milliseconds(30)); };
    // Put in place by a rename, as the program writes its files.
    nextTick();
    ASSERT_TRUE(WriteFileAtomically(mesh, other));
    SetModified(mesh, modified);
    EXPECT_EQ(*cache.Triangles(mesh), Other);

    // Rewritten in the same file by another program.
    nextTick();
    {
        std::ofstream out(mesh, std::ios::binary | std::ios::in | std::ios::out);
        out << one;
    }
    SetModified(mesh, modified);
    EXPECT_EQ(*cache.Triangles(mesh), One);
    EXPECT_EQ(cache.Reads(), 3u);
}

TEST(DataFileCache, AFileChangedJustBeforeItWasReadIsReadEveryTime) {
    // A change in the same tick of the file system's clock could leave its stamp as it was.
    TempDir dir;
    const std::string mesh = dir.Path("m.tri");
    WriteFile(mesh, TriangleFileText(One, TriangleNumbers::Print));
    DataFileCache cache;
    cache.Triangles(mesh);
    cache.Triangles(mesh);
    EXPECT_EQ(cache.Reads(), 2u);
}

TEST(DataFileCache, AMissingFileGivesNothingUntilItAppears) {
    TempDir dir;
    const std::string mesh = dir.Path("m.tri");
    DataFileCache cache(Later);
    EXPECT_EQ(cache.Triangles(mesh), nullptr);
    EXPECT_EQ(cache.Triangles(dir.Path("")), nullptr);  // the folder itself
    WriteFile(mesh, TriangleFileText(One, TriangleNumbers::Print));
    ASSERT_TRUE(cache.Triangles(mesh));
    std::filesystem::remove(mesh);
    EXPECT_EQ(cache.Triangles(mesh), nullptr);
}

TEST(DataFileCache, TheLeastRecentlyUsedFileGoesFirstWhenTheBudgetIsSpent) {
    TempDir dir;
    const std::string a = dir.Path("a.tri"), b = dir.Path("b.tri");
    WriteFile(a, TriangleFileText(One, TriangleNumbers::Print));
    WriteFile(b, TriangleFileText(Other, TriangleNumbers::Print));
    DataFileCache cache(Later, sizeof(Triangle));  // room for one triangle
    const auto kept = cache.Triangles(a);
    cache.Triangles(b);  // a goes
    cache.Triangles(b);
    EXPECT_EQ(cache.Reads(), 2u);
    EXPECT_EQ(*cache.Triangles(a), One);  // read again; b goes
    EXPECT_EQ(cache.Reads(), 3u);
    // What a caller holds stays whole after its entry went.
    EXPECT_EQ(*kept, One);
}

}  // namespace
}  // namespace vexlor
