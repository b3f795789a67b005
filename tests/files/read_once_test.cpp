// Each command reads each data file once: loading a set reads none, Open reads each file its
// records name when it draws them, an export each file it writes out.

#include <gtest/gtest.h>

#include "commands/file_commands.h"
#include "core/number_text.h"
#include "export/export_driver.h"
#include "files/data_file_cache.h"
#include "files/data_files.h"
#include "files/geometry_files.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor {
namespace {

TEST(ReadOnce, LoadingReadsNoDataFileAndOpenAndExportReadEachOnce) {
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    const std::vector<Triangle> mesh = {{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}}};
    testing::WriteFile("m.tri", TriangleFileText(mesh, TriangleNumbers::Print));
    testing::WriteFile("p.pth", PointFileText({{0, 0, 0}, {1, 1, 1}}, PointLayout::Zone));
    std::string patch;
    for (int k = 0; k < 16; ++k)
        patch +=
            BlankSeparated(Vec3{static_cast<float>(k % 4), static_cast<float>(k / 4), 0}) + "\r\n";
    testing::WriteFile("s.bez", patch);
    testing::WriteFile("s.cad",
                       "\"RAW m.tri 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n"
                       "\"PTH p.pth 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n"
                       "\"BEZ s.bez 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1\"\r\n");
    testing::WriteFile("s.tex", "\"\"\r\n\"\"\r\n\"\"\r\n");

    testing::TestApp t;
    size_t reads = SharedDataFiles().Reads();
    ASSERT_TRUE(LoadGeometrySet(t.app, "s.cad"));
    EXPECT_EQ(SharedDataFiles().Reads() - reads, 0u);

    reads = SharedDataFiles().Reads();
    t.ChooseFile(dir.Path("s.cad"));
    OpenCMD(t.app);
    EXPECT_EQ(SharedDataFiles().Reads() - reads, 3u);
    EXPECT_EQ(t.surface.LineCount(Black), 3u + 1u + 24u);

    // A path has no form in a scene file, so its points are not read for one.
    reads = SharedDataFiles().Reads();
    SceneText(SceneFormat::Pov, t.app.objects, "s.pov", "", "", t.app.exports);
    EXPECT_EQ(SharedDataFiles().Reads() - reads, 2u);
}

}  // namespace
}  // namespace vexlor
