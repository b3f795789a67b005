// A scene exported and drawn, saved, opened again and exported and drawn once more gives the
// same bytes and the same segments: the data files the second time come from the shared cache
// of parsed files, which must give what the files hold, no more and no less.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "commands/file_commands.h"
#include "export/export_driver.h"
#include "files/data_file_cache.h"
#include "files/data_files.h"
#include "files/geometry_files.h"
#include "state/app.h"
#include "support/every_kind_scene.h"
#include "support/test_app.h"
#include "support/working_directory.h"
#include "view/view_window.h"

namespace vexlor {
namespace {

using testing::DrawnCircle;
using testing::DrawnLine;

struct Output {
    std::string pov, polyray;
    std::vector<DrawnLine> lines;
    std::vector<DrawnCircle> circles;
};

Output ExportAndDraw(testing::TestApp& t) {
    Output o;
    o.pov = SceneText(SceneFormat::Pov, t.app.objects, "scene.pov", "12/20/26", "10:30:00",
                      t.app.exports);
    o.polyray = SceneText(SceneFormat::Polyray, t.app.objects, "scene.pi", "12/20/26", "10:30:00",
                          t.app.exports);
    t.app.view.Bezier.MeshStatus = true;
    t.app.view.Bezier.MeshLines = 7;
    t.app.view.GridOn = 1;
    t.surface.Clear();
    RedrawAll(t.app);
    o.lines = t.surface.lines;
    o.circles = t.surface.circles;
    return o;
}

bool SameLines(const std::vector<DrawnLine>& a, const std::vector<DrawnLine>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
        return p.color == q.color && p.x1 == q.x1 && p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2;
    });
}

bool SameCircles(const std::vector<DrawnCircle>& a, const std::vector<DrawnCircle>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& p, const auto& q) {
        return p.color == q.color && p.x == q.x && p.y == q.y && p.radius == q.radius;
    });
}

void ExpectSame(const Output& before, const Output& after) {
    EXPECT_TRUE(testing::SameText(before.pov, after.pov));
    EXPECT_TRUE(testing::SameText(before.polyray, after.polyray));
    EXPECT_TRUE(SameLines(before.lines, after.lines))
        << before.lines.size() << " and " << after.lines.size() << " lines";
    EXPECT_TRUE(SameCircles(before.circles, after.circles));
}

TEST(Reload, ExportAndDrawingGiveTheSameBytesAfterTheSceneIsOpenedAgain) {
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    testing::TestApp first;
    testing::BuildEveryKindScene(first.app, dir.Dir().string());
    // Past the settle time the data files are kept parsed, so the reload reads them from the
    // cache; a change of a file must still show.
    std::this_thread::sleep_for(std::chrono::nanoseconds(DataFileCache::SettleTime) +
                                std::chrono::milliseconds(200));
    const Output before = ExportAndDraw(first);
    ASSERT_NE(before.lines.size(), 0u);
    first.platform.AnswerPrompt("scene");
    SaveAsCMD(first.app);

    testing::TestApp second;
    second.ChooseFile(dir.Path("scene.cad"));
    OpenCMD(second.app);
    ASSERT_EQ(second.app.objects.ObjectCount, first.app.objects.ObjectCount);
    const size_t reads = SharedDataFiles().Reads();
    ExpectSame(before, ExportAndDraw(second));
    EXPECT_EQ(SharedDataFiles().Reads(), reads) << "the settled files came from the cache";

    // The mesh rewritten with other triangles: both outputs follow the file.
    const std::vector<Triangle> other = {{Vec3{5, 0, 0}, Vec3{0, 5, 0}, Vec3{0, 0, 5}}};
    ASSERT_TRUE(
        WriteFileAtomically(dir.Path("mesh.tri"), TriangleFileText(other, TriangleNumbers::Exp)));
    const Output changed = ExportAndDraw(second);
    EXPECT_NE(changed.pov, before.pov);
    EXPECT_NE(changed.polyray, before.polyray);
    EXPECT_FALSE(SameLines(changed.lines, before.lines));
    EXPECT_NE(changed.pov.find("triangle {< 5   0   0 > < 0   5   0 >"), std::string::npos)
        << changed.pov;
}

}  // namespace
}  // namespace vexlor
