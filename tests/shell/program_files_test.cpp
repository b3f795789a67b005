/*
 * Checks that the catalog folder is found from the folder of the program, and that the running
 * program can tell its own folder.
 */
#include "shell/program_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/test_app.h"

namespace vexlor {
namespace {

TEST(BundledCatalogDir, BesideTheInstalledProgramOrInTheBuildFolder) {
    testing::TempDir installed, built, bare;
    std::filesystem::create_directories(installed.Path("bin"));
    std::filesystem::create_directories(installed.Path("share/vexlor/catalogs"));
    std::filesystem::create_directories(built.Path("share/vexlor/catalogs"));
    // An installed program in bin finds share beside its folder, a built one finds it inside; with
    // neither, the result is empty.
    EXPECT_EQ(BundledCatalogDir(installed.Path("bin")),
              std::filesystem::weakly_canonical(installed.Path("share/vexlor/catalogs")).string());
    EXPECT_EQ(BundledCatalogDir(built.Dir().string()),
              std::filesystem::weakly_canonical(built.Path("share/vexlor/catalogs")).string());
    EXPECT_EQ(BundledCatalogDir(bare.Dir().string()), "");
    EXPECT_EQ(BundledCatalogDir(""), "");
}

TEST(RunningProgramDir, IsTheFolderOfThisTestProgram) {
    const std::string dir = RunningProgramDir();
    ASSERT_FALSE(dir.empty());
    // Looks for this test's own executable, so the name must match the build target.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "test_shell"));
}

}  // namespace
}  // namespace vexlor
