// RedrawAll of a full scene: 100 objects, among them a mesh of 20,000 triangles and a Bezier
// set of 16 patches drawn with the mesh on; and the window's Open of a 100-record scene with
// four meshes of 250,000 triangles, from OpenCMD to the first full picture on Picture1.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "bench/baselines.h"
#include "bench/bench_data.h"
#include "bench/choose_file.h"
#include "commands/file_commands.h"
#include "files/data_file_cache.h"
#include "files/geometry_files.h"
#include "state/app.h"
#include "support/test_app.h"
#include "ui/image_surface.h"
#include "ui/picture_widget.h"
#include "view/view_window.h"

namespace vexlor::bench {
namespace {

void Load(App& app) {
    for (const std::string& r : RedrawRecords(BenchDataDir())) AppendRecord(app, r);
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

// The same scene with its data files read afresh at every redraw.
void RedrawAllImageSurfaceUncached(benchmark::State& state) {
    testing::FakePlatform platform;
    ui::ImageSurface surface(QSize(440, 440));
    App app(platform, surface);
    Load(app);
    for (auto _ : state) {
        SharedDataFiles().Clear();
        surface.Clear();
        RedrawAll(app);
        benchmark::DoNotOptimize(surface.Image().constBits());
    }
}

// The bare work: the same segments, already projected, painted with one drawLines per colour
// run on an image of the same size.
void RedrawAllBaseline(benchmark::State& state) {
    testing::FakePlatform platform;
    testing::RecordingSurface recorded;
    App app(platform, recorded);
    Load(app);
    RedrawAll(app);
    QImage image(440, 440, QImage::Format_RGB32);
    std::vector<QLineF> lines;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        for (size_t i = 0; i < recorded.lines.size();) {
            const int color = recorded.lines[i].color;
            lines.clear();
            for (; i < recorded.lines.size() && recorded.lines[i].color == color; ++i) {
                const auto& l = recorded.lines[i];
                lines.emplace_back(l.x1 * 0.044, l.y1 * 0.044, l.x2 * 0.044, l.y2 * 0.044);
            }
            painter.setPen(QPen(color == 0 ? Qt::black : Qt::blue, 0));
            painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void RedrawAllPicture1(benchmark::State& state) {
    testing::FakePlatform platform;
    ui::PictureWidget picture;
    App app(platform, picture);
    Load(app);
    picture.show();
    for (auto _ : state) {
        picture.Clear();
        RedrawAll(app);
        // The finished picture, rasterised by the worker, on the screen.
        picture.Image();
        picture.repaint();
    }
}

// File > Open in the window: the dialog's choice, the load, the redraw into Picture1 and the
// widget painted, with the data files read afresh as after a start.
void OpenFourMeshesPicture1(benchmark::State& state) {
    const BenchScene scene = FourMeshScene(BenchDataDir());
    ui::PictureWidget picture;
    picture.resize(800, 800);
    picture.show();
    QApplication::processEvents();
    for (auto _ : state) {
        SharedDataFiles().Clear();
        testing::FakePlatform platform;
        App app(platform, picture);
        ChooseFile(platform, app, scene.cad);
        OpenCMD(app);
        picture.Image();
        picture.repaint();
    }
}

void OpenFourMeshesBaseline(benchmark::State& state) {
    std::vector<std::string> files;
    for (int m = 0; m < 4; ++m)
        files.push_back(BenchDataDir() + "/four-" + std::to_string(m) + ".tri");
    for (auto _ : state) benchmark::DoNotOptimize(BaselineImage(files, 800));
}

// The same scene drawn again: a zoom or a pan, with the data files as the cache keeps them.
void RedrawFourMeshesPicture1(benchmark::State& state) {
    const BenchScene scene = FourMeshScene(BenchDataDir());
    ui::PictureWidget picture;
    picture.resize(800, 800);
    picture.show();
    testing::FakePlatform platform;
    App app(platform, picture);
    ChooseFile(platform, app, scene.cad);
    OpenCMD(app);
    for (auto _ : state) {
        picture.Clear();
        RedrawAll(app);
        // The finished picture, rasterised by the worker, on the screen.
        picture.Image();
        picture.repaint();
    }
}

const auto Ms = benchmark::kMillisecond;
BENCHMARK(RedrawAllRecording)->Unit(Ms);
BENCHMARK(RedrawAllImageSurface)->Name("RedrawAll/vexlor")->Unit(Ms);
BENCHMARK(RedrawAllBaseline)->Name("RedrawAll/baseline")->Unit(Ms);
BENCHMARK(RedrawAllImageSurfaceUncached)->Unit(Ms);
BENCHMARK(RedrawAllPicture1)->Unit(Ms);
BENCHMARK(OpenFourMeshesPicture1)->Name("WindowOpen4x250k/vexlor")->Unit(Ms);
BENCHMARK(OpenFourMeshesBaseline)->Name("WindowOpen4x250k/baseline")->Unit(Ms);
BENCHMARK(RedrawFourMeshesPicture1)->Unit(Ms);

}  // namespace
}  // namespace vexlor::bench
