// The window while it opens, redraws or zooms a scene of a million triangles: the time from the
// command to the full picture on Picture1 (1090 pixels square), and the longest the event loop
// goes without answering a timer that fires every 5 ms ("longest_gap_ms"); the commands let the
// window answer as they do in the program. Beside them the bare
// work: QPainter drawing the same segments on an image of the same size.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "bench/baselines.h"
#include "bench/bench_data.h"
#include "bench/choose_file.h"
#include "commands/file_commands.h"
#include "files/data_file_cache.h"
#include "shell/startup.h"
#include "state/app.h"
#include "support/test_app.h"
#include "ui/command_gate.h"
#include "ui/picture_widget.h"
#include "view/view_commands.h"
#include "view/view_window.h"

namespace vexlor::bench {
namespace {

constexpr int Side = 1090;

enum class Step { Open, Redraw, Zoom };

// The scripted answers of the fake platform, with the window's way of answering during long work.
class AnsweringPlatform : public testing::FakePlatform {
  public:
    AnsweringPlatform() { SetAnsweringPlatform(this); }
    ~AnsweringPlatform() override { ForgetAnsweringPlatform(this); }
    void KeepAnswering() override { gate.KeepAnswering(); }
    ui::CommandGate gate{this};
};

// Runs `command` from the event loop and serves events until the picture is finished; returns
// the longest gap between two ticks of a 5 ms timer meanwhile.
qint64 UntilDrawn(ui::PictureWidget& picture, const std::function<void()>& command) {
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    bool done = false;
    QEventLoop loop;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
        if (done && !picture.Drawing()) loop.quit();
    });
    ticker.start(5);
    QTimer::singleShot(0, [&] {
        command();
        done = true;
    });
    loop.exec();
    // The finished picture on the screen.
    picture.repaint();
    return std::max(longest, clock.elapsed() - last);
}

void InWindow(benchmark::State& state, const BenchScene& scene, Step step) {
    ui::PictureWidget picture;
    picture.resize(Side, Side);
    picture.show();
    QApplication::processEvents();
    auto platform = std::make_unique<AnsweringPlatform>();
    auto app = std::make_unique<App>(*platform, picture);
    NewScene(*app);
    if (step != Step::Open) {
        ChooseFile(*platform, *app, scene.cad);
        UntilDrawn(picture, [&] { platform->gate.Run([&] { OpenCMD(*app); }); });
    }
    qint64 longest = 0;
    bool in = true;
    for (auto _ : state) {
        if (step == Step::Open) {
            state.PauseTiming();
            SharedDataFiles().Clear();
            platform = std::make_unique<AnsweringPlatform>();
            app = std::make_unique<App>(*platform, picture);
            NewScene(*app);
            ChooseFile(*platform, *app, scene.cad);
            state.ResumeTiming();
        }
        longest = std::max(longest, UntilDrawn(picture, [&] {
                               platform->gate.Run([&] {
                                   if (step == Step::Open) OpenCMD(*app);
                                   if (step == Step::Redraw) {
                                       picture.Clear();
                                       RedrawAll(*app);
                                   }
                                   if (step == Step::Zoom) (in ? ZoomInCMD : ZoomOutCMD)(*app);
                               });
                           }));
        in = !in;
    }
    state.counters["longest_gap_ms"] = static_cast<double>(longest);
}

void Baseline(benchmark::State& state, const BenchScene& scene) {
    for (auto _ : state) benchmark::DoNotOptimize(BaselineImage({scene.meshFile}, Side));
}

const auto Ms = benchmark::kMillisecond;

void OpenRandom(benchmark::State& s) {
    InWindow(s, RandomMillionScene(BenchDataDir()), Step::Open);
}
void RedrawRandom(benchmark::State& s) {
    InWindow(s, RandomMillionScene(BenchDataDir()), Step::Redraw);
}
void ZoomRandom(benchmark::State& s) {
    InWindow(s, RandomMillionScene(BenchDataDir()), Step::Zoom);
}
void RandomBaseline(benchmark::State& s) { Baseline(s, RandomMillionScene(BenchDataDir())); }
void OpenSmall(benchmark::State& s) { InWindow(s, SmallMillionScene(BenchDataDir()), Step::Open); }
void RedrawSmall(benchmark::State& s) {
    InWindow(s, SmallMillionScene(BenchDataDir()), Step::Redraw);
}
void ZoomSmall(benchmark::State& s) { InWindow(s, SmallMillionScene(BenchDataDir()), Step::Zoom); }
void SmallBaseline(benchmark::State& s) { Baseline(s, SmallMillionScene(BenchDataDir())); }

BENCHMARK(OpenRandom)->Name("WindowOpen1MRandom/vexlor")->Unit(Ms);
BENCHMARK(RedrawRandom)->Name("WindowRedraw1MRandom/vexlor")->Unit(Ms);
BENCHMARK(ZoomRandom)->Name("WindowZoom1MRandom/vexlor")->Unit(Ms);
BENCHMARK(RandomBaseline)->Name("WindowOpen1MRandom/baseline")->Unit(Ms);
BENCHMARK(OpenSmall)->Name("WindowOpen1MSmall/vexlor")->Unit(Ms);
BENCHMARK(RedrawSmall)->Name("WindowRedraw1MSmall/vexlor")->Unit(Ms);
BENCHMARK(ZoomSmall)->Name("WindowZoom1MSmall/vexlor")->Unit(Ms);
BENCHMARK(SmallBaseline)->Name("WindowOpen1MSmall/baseline")->Unit(Ms);

}  // namespace
}  // namespace vexlor::bench
