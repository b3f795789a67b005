// Export, open and draw at scale, as vexlor-cli does them, each beside its bare baseline. Every
// iteration reads the data files afresh, as a new process would.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/baselines.h"
#include "bench/bench_data.h"
#include "bench/choose_file.h"
#include "cli/picture_output.h"
#include "commands/file_commands.h"
#include "export/export_driver.h"
#include "files/data_file_cache.h"
#include "files/geometry_files.h"
#include "script/script_surface.h"
#include "state/app.h"
#include "support/test_app.h"
#include "view/view_window.h"

namespace vexlor::bench {
namespace {

// Results go into the directory that also serves the scenes, told apart by the prefix:
// Out("draw.png") is BenchDataDir() + "/out-draw.png".
std::string Out(const std::string& name) { return BenchDataDir() + "/out-" + name; }

// Times the load together with the export, since both stand inside the loop. The scene is fetched
// once before it, so making its files does not count.
void Export(benchmark::State& state, SceneFormat format) {
    const BenchScene scene = MillionTriangleScene(BenchDataDir());
    for (auto _ : state) {
        // The cache belongs to the process and outlives each App, so a new App alone would not
        // make the next iteration read the files again.
        SharedDataFiles().Clear();
        testing::FakePlatform platform;
        ScriptSurface nowhere;
        App app(platform, nowhere);
        if (!LoadGeometrySet(app, scene.cad)) state.SkipWithError("cannot load the scene");
        // The reply has to be waiting before ExportScene asks for a name, because the fake
        // platform has no user to type one.
        platform.AnswerPrompt(Out("export"));
        if (ExportScene(app, format) != ExportResult::Written) state.SkipWithError("cannot export");
    }
}

void ExportPov(benchmark::State& state) { Export(state, SceneFormat::Pov); }
void ExportPolyray(benchmark::State& state) { Export(state, SceneFormat::Polyray); }
void ExportPov37(benchmark::State& state) { Export(state, SceneFormat::Pov37); }

// The baselines take the scene's mesh file alone: no App, no records and no cache to clear.
void ExportPov37Baseline(benchmark::State& state) {
    for (auto _ : state)
        if (!BaselineExportPov37(MillionTriangleScene(BenchDataDir()).meshFile, Out("base")))
            state.SkipWithError("cannot export");
}

void ExportPovBaseline(benchmark::State& state) {
    for (auto _ : state)
        if (!BaselineExportPov(MillionTriangleScene(BenchDataDir()).meshFile, Out("base")))
            state.SkipWithError("cannot export");
}

void ExportPolyrayBaseline(benchmark::State& state) {
    for (auto _ : state)
        if (!BaselineExportPolyray(MillionTriangleScene(BenchDataDir()).meshFile, Out("base")))
            state.SkipWithError("cannot export");
}

// Open as a scripted session runs it: the file dialog's choice, the load and the redraw.
void Open(benchmark::State& state) {
    const BenchScene scene = MillionTriangleScene(BenchDataDir());
    // Declared outside the loop because the surface dies with its iteration; the counter then
    // reports the count of the last one.
    size_t lines = 0;
    for (auto _ : state) {
        SharedDataFiles().Clear();
        testing::FakePlatform platform;
        ScriptSurface surface;
        App app(platform, surface);
        // Scripts the dialog's answer, so it must come before OpenCMD, which shows the dialog.
        ChooseFile(platform, app, scene.cad);
        OpenCMD(app);
        lines = surface.Lines();
    }
    state.counters["segments"] = static_cast<double>(lines);
}

void OpenBaseline(benchmark::State& state) {
    // Without DoNotOptimize the compiler could drop work whose result nobody uses.
    for (auto _ : state)
        benchmark::DoNotOptimize(BaselineOpen(MillionTriangleScene(BenchDataDir()).meshFile));
}

// vexlor-cli draw: the reset, the load, one redraw and the picture written.
void Draw(benchmark::State& state, bool svg, const BenchScene& scene) {
    for (auto _ : state) {
        SharedDataFiles().Clear();
        // Declared before the App, which draws on its canvas, so that the output is destroyed
        // after the App.
        std::unique_ptr<cli::PictureOutput> output =
            svg ? cli::MakeSvgOutput() : cli::MakePngOutput(1000);
        testing::FakePlatform platform;
        App app(platform, output->Canvas());
        ResetView(app);
        if (!LoadGeometrySet(app, scene.cad)) state.SkipWithError("cannot load the scene");
        // Empties the canvas after the load, so that the saved picture holds exactly the one
        // redraw that follows.
        app.surface.Clear();
        RedrawAll(app);
        // The output must still be alive here: drawing only fills the canvas, and Save writes the
        // file.
        if (!output->Save(Out(svg ? "draw.svg" : "draw.png"))) state.SkipWithError("cannot save");
    }
}

// The flag picks the output as well as the file name: false gives the PNG of size 1000 and
// draw.png, true gives the SVG and draw.svg.
void DrawPng(benchmark::State& state) { Draw(state, false, SmallTriangleScene(BenchDataDir())); }
void DrawSvg(benchmark::State& state) { Draw(state, true, SmallTriangleScene(BenchDataDir())); }
// A million triangles of long lines all over the picture.
void DrawRandomPng(benchmark::State& state) {
    Draw(state, false, RandomMillionScene(BenchDataDir()));
}
void DrawRandomPngBaseline(benchmark::State& state) {
    for (auto _ : state)
        if (!BaselinePng(RandomMillionScene(BenchDataDir()).meshFile, Out("base.png"), 1000))
            state.SkipWithError("cannot save");
}

// The size 1000 is the number Draw hands to MakePngOutput; change both together, or the pair no
// longer compares like with like.
void DrawPngBaseline(benchmark::State& state) {
    for (auto _ : state)
        if (!BaselinePng(SmallTriangleScene(BenchDataDir()).meshFile, Out("base.png"), 1000))
            state.SkipWithError("cannot save");
}

void DrawSvgBaseline(benchmark::State& state) {
    for (auto _ : state)
        if (!BaselineSvg(SmallTriangleScene(BenchDataDir()).meshFile, Out("base.svg")))
            state.SkipWithError("cannot save");
}

const auto Ms = benchmark::kMillisecond;
// The two names of a pair differ only after the slash, so a filter such as Export1MPov/ runs a
// command and its baseline together.
BENCHMARK(ExportPov)->Name("Export1MPov/vexlor")->Unit(Ms);
BENCHMARK(ExportPovBaseline)->Name("Export1MPov/baseline")->Unit(Ms);
BENCHMARK(ExportPolyray)->Name("Export1MPolyray/vexlor")->Unit(Ms);
BENCHMARK(ExportPolyrayBaseline)->Name("Export1MPolyray/baseline")->Unit(Ms);
BENCHMARK(ExportPov37)->Name("Export1MPov37/vexlor")->Unit(Ms);
BENCHMARK(ExportPov37Baseline)->Name("Export1MPov37/baseline")->Unit(Ms);
BENCHMARK(Open)->Name("Open1M/vexlor")->Unit(Ms);
BENCHMARK(OpenBaseline)->Name("Open1M/baseline")->Unit(Ms);
BENCHMARK(DrawPng)->Name("Draw200kPng/vexlor")->Unit(Ms);
BENCHMARK(DrawPngBaseline)->Name("Draw200kPng/baseline")->Unit(Ms);
BENCHMARK(DrawRandomPng)->Name("Draw1MRandomPng/vexlor")->Unit(Ms);
BENCHMARK(DrawRandomPngBaseline)->Name("Draw1MRandomPng/baseline")->Unit(Ms);
BENCHMARK(DrawSvg)->Name("Draw200kSvg/vexlor")->Unit(Ms);
BENCHMARK(DrawSvgBaseline)->Name("Draw200kSvg/baseline")->Unit(Ms);

}  // namespace
}  // namespace vexlor::bench
