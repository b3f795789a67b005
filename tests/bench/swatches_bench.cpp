// The swatches of the 87 bundled textures with the real POV-Ray: the time from the request to
// the last swatch into an empty cache folder, and from the cache once they are there. Beside
// them the bare work of one swatch: a fresh POV-Ray rendering its scene. Skipped without povray.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <filesystem>

#include "export/catalogs.h"
#include "export/render_preview.h"
#include "export/swatches.h"
#include "support/test_app.h"
#include "ui/swatch_maker.h"

namespace vexlor::bench {
namespace {

const std::string Catalogue = VEXLOR_CATALOGS_DIR "/textures.pv";

// The cache folder is a fresh one of the benchmark's, so no earlier run's swatches count.
class FreshCache {
  public:
    FreshCache() {
        const char* previous = std::getenv("XDG_CACHE_HOME");
        previous_ = previous ? previous : "";
        had_ = previous != nullptr;
        setenv("XDG_CACHE_HOME", dir_.Path("cache").c_str(), 1);
        ui::SwatchMaker::SetRendering(true);
    }
    ~FreshCache() {
        if (had_)
            setenv("XDG_CACHE_HOME", previous_.c_str(), 1);
        else
            unsetenv("XDG_CACHE_HOME");
    }
    void Empty() { std::filesystem::remove_all(dir_.Path("cache")); }

  private:
    testing::TempDir dir_;
    std::string previous_;
    bool had_ = false;
};

// Requests every name and serves events until each swatch is ready; the seconds it took.
bool AllReady(const std::vector<std::string>& names, double& seconds) {
    ui::SwatchMaker maker(CatalogKind::Texture);
    size_t ready = 0;
    QObject::connect(&maker, &ui::SwatchMaker::Ready, [&] { ++ready; });
    QElapsedTimer clock;
    clock.start();
    maker.Request(Catalogue, names);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (ready >= names.size() || maker.Idle() || clock.elapsed() > 120000) loop.quit();
    });
    poll.start(1);
    loop.exec();
    seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    return ready == names.size();
}

void First(benchmark::State& state) {
    if (FindProgram("povray").empty()) {
        state.SkipWithError("povray is not installed");
        return;
    }
    const std::vector<std::string> names = ReadCatalog(Catalogue);
    FreshCache cache;
    for (auto _ : state) {
        cache.Empty();
        double seconds = 0;
        if (!AllReady(names, seconds)) {
            state.SkipWithError("not every swatch was made");
            return;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["swatches"] = static_cast<double>(names.size());
}

void Cached(benchmark::State& state) {
    if (FindProgram("povray").empty()) {
        state.SkipWithError("povray is not installed");
        return;
    }
    const std::vector<std::string> names = ReadCatalog(Catalogue);
    FreshCache cache;
    double seconds = 0;
    if (!AllReady(names, seconds)) {
        state.SkipWithError("not every swatch was made");
        return;
    }
    for (auto _ : state) {
        if (!AllReady(names, seconds)) {
            state.SkipWithError("a cached swatch was not shown");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

// One swatch by a fresh POV-Ray, the unit of the work above.
void OneFresh(benchmark::State& state) {
    if (FindProgram("povray").empty()) {
        state.SkipWithError("povray is not installed");
        return;
    }
    TempFolder folder;
    const RayTraceJob job = PrepareSwatch(CatalogKind::Texture, "Jade", folder.Path());
    QStringList arguments;
    for (size_t i = 1; i < job.arguments.size(); ++i)
        arguments << QString::fromStdString(job.arguments[i]);
    for (auto _ : state) {
        QProcess povray;
        povray.setWorkingDirectory(QString::fromStdString(folder.Path()));
        povray.start("povray", arguments);
        if (!povray.waitForFinished(20000) || povray.exitCode() != 0) {
            state.SkipWithError("povray did not render the swatch");
            return;
        }
    }
}

const auto Ms = benchmark::kMillisecond;
BENCHMARK(First)->Name("SwatchesFirst/vexlor")->Unit(Ms)->UseManualTime()->Iterations(3);
BENCHMARK(OneFresh)->Name("SwatchesFirst/baseline")->Unit(Ms)->Iterations(5);
BENCHMARK(Cached)->Name("SwatchesCached/vexlor")->Unit(Ms)->UseManualTime()->Iterations(5);

}  // namespace
}  // namespace vexlor::bench
