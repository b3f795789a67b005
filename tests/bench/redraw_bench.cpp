// RedrawAll of a full scene: 100 objects, among them a mesh of 20,000 triangles and a Bezier
// set of 16 patches drawn with the mesh on. Run build/tests/vexlor_bench.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cmath>

#include "core/number_text.h"
#include "files/data_files.h"
#include "program/app.h"
#include "support/test_app.h"
#include "ui/image_surface.h"
#include "ui/picture_widget.h"
#include "view/view_window.h"

namespace vexlor {
namespace {

struct BenchScene {
    testing::TempDir dir;
    std::vector<std::string> records;

    BenchScene() {
        // A swept surface of 100 by 100 quads, two triangles each, as a sweep writes it.
        std::vector<Triangle> mesh;
        auto at = [](int i, int j) {
            const float a = static_cast<float>(i) * 0.0628f,
                        y = static_cast<float>(j) * 0.01f - 0.5f;
            const float r = 0.5f + 0.2f * y;
            return Vec3{r * std::cos(a), y, r * std::sin(a)};
        };
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j < 100; ++j) {
                mesh.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
                mesh.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
            }
        testing::WriteFile(dir.Path("mesh.tri"), TriangleFileText(mesh, TriangleNumbers::Exp));
        std::string patches;
        for (int p = 0; p < 16; ++p)
            for (int k = 0; k < 16; ++k)
                patches += BlankSeparated(Vec3{static_cast<float>(p % 4 + (k % 4) / 3.0f) * 0.2f,
                                               0.1f * static_cast<float>(k % 3),
                                               static_cast<float>(p / 4 + (k / 4) / 3.0f) * 0.2f}) +
                           "\r\n";
        testing::WriteFile(dir.Path("set.bez"), patches);

        records.push_back("SWP " + dir.Path("mesh.tri") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        records.push_back("BEZ " + dir.Path("set.bez") + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");
        const char* kinds[] = {"SPH .2 0.0 0.0 0.0",   "TOR .3 .1 10 20 30", "CYL .2 .5 0.0 45 0.0",
                               "CON .2 .4 0.0 0.0 30", "BOX 15 15 15",       "ELI .1 .2 .3 5 5 5",
                               "PLN y 0.0 0.0 0.0"};
        for (int i = 0; records.size() < 100; ++i)
            records.push_back(std::string(kinds[i % 7]) + " " +
                              NumberText(0.01f * static_cast<float>(i)) + " .1 .2 1 1 1");
    }
};

const BenchScene& Scene() {
    static const BenchScene scene;
    return scene;
}

void Load(App& app) {
    for (const std::string& r : Scene().records) AppendRecord(app, r);
    app.view.Bezier.MeshStatus = true;
    app.view.Bezier.MeshLines = 13;
    app.view.GridOn = 1;
}

void RedrawAllRecording(benchmark::State& state) {
    testing::FakePlatform platform;
    testing::RecordingSurface surface;
    App app(platform, surface);
    Load(app);
    for (auto _ : state) {
        surface.Clear();
        RedrawAll(app);
        benchmark::DoNotOptimize(surface.lines.data());
    }
    state.counters["segments"] = static_cast<double>(surface.lines.size());
}
BENCHMARK(RedrawAllRecording)->Unit(benchmark::kMillisecond);

void RedrawAllImageSurface(benchmark::State& state) {
    testing::FakePlatform platform;
    ui::ImageSurface surface(QSize(440, 440));
    App app(platform, surface);
    Load(app);
    for (auto _ : state) {
        surface.Clear();
        RedrawAll(app);
        benchmark::DoNotOptimize(surface.Image().constBits());
    }
}
BENCHMARK(RedrawAllImageSurface)->Unit(benchmark::kMillisecond);

void RedrawAllPicture1(benchmark::State& state) {
    testing::FakePlatform platform;
    ui::PictureWidget picture;
    App app(platform, picture);
    Load(app);
    picture.show();
    for (auto _ : state) {
        picture.Clear();
        RedrawAll(app);
        picture.repaint();
    }
}
BENCHMARK(RedrawAllPicture1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlor
