// The undo history's memory: 200 steps on a 100-object scene, 50 of them rewrites of a
// 100,000-triangle sweep file, the rest record edits. The argument is how many triangles each
// rewrite changes, in one run at a different place each time (100000: all of them, so nothing
// can be shared and the byte bound decides). The counters are the bytes the history holds and
// the steps it kept.

#include <benchmark/benchmark.h>

#include <cmath>

#include "core/number_text.h"
#include "core/text_file.h"
#include "files/data_files.h"
#include "state/app.h"
#include "support/test_app.h"
#include "undo/undo_history.h"
#include "undo/undo_recorder.h"

namespace vexlor {
namespace {

constexpr int Triangles = 100000;
constexpr int Steps = 200;
constexpr int Rewrites = 50;

Triangle SweptTriangle(int k, float lift) {
    const int i = k / 400, j = (k / 2) % 200;
    auto at = [&](int u, int v) {
        const float a = static_cast<float>(u) * 0.0251f, y = static_cast<float>(v) * 0.005f;
        const float r = 0.5f + 0.2f * y + lift;
        return Vec3{r * std::cos(a), y, r * std::sin(a)};
    };
    return k % 2 == 0 ? Triangle{at(i, j), at(i + 1, j), at(i + 1, j + 1)}
                      : Triangle{at(i, j), at(i + 1, j + 1), at(i, j + 1)};
}

std::string Line(int k, float lift) {
    return TriangleFileText({SweptTriangle(k, lift)}, TriangleNumbers::Exp);
}

void UndoHistoryMemory(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    testing::TempDir dir;
    testing::FakePlatform platform;
    testing::RecordingSurface surface;
    App app(platform, surface);
    const std::string path = dir.Path("mesh.tri");
    std::vector<std::string> lines;
    for (int k = 0; k < Triangles; ++k) lines.push_back(Line(k, 0));
    auto text = [&] {
        std::string all;
        for (const std::string& l : lines) all += l;
        return all;
    };
    WriteFileAtomically(path, text());
    for (int i = 0; i < MaxObjects; ++i)
        AppendRecord(
            app, "SPH .2 0.0 0.0 0.0 " + NumberText(0.01f * static_cast<float>(i)) + " 0 0 1 1 1");
    AppendRecord(app, "SWP " + path + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1");

    for (auto _ : state) {
        int rewrite = 0;
        for (int step = 0; step < Steps; ++step) {
            if (step % (Steps / Rewrites) == Steps / Rewrites - 1) {
                ++rewrite;
                const int start = (rewrite * 1777) % (Triangles - changed + 1);
                for (int k = start; k < start + changed; ++k)
                    lines[static_cast<size_t>(k)] = Line(k, 0.001f * static_cast<float>(rewrite));
                const std::string content = text();
                RecordCommand(app, "SweepDataFileCMD", [&] { WriteFileAtomically(path, content); });
            } else {
                const auto i = static_cast<size_t>(1 + step % MaxObjects);
                RecordCommand(app, "XformCMD", [&] {
                    app.objects.Records[i] = "SPH .2 0.0 0.0 0.0 " +
                                             NumberText(static_cast<float>(1000 + step)) +
                                             " 0 0 1 1 1";
                });
            }
        }
    }
    state.counters["held_MB"] = static_cast<double>(History(app).HeldBytes()) / (1 << 20);
    state.counters["steps"] = History(app).UndoDepth();
    state.counters["file_MB"] = static_cast<double>(text().size()) / (1 << 20);
}
BENCHMARK(UndoHistoryMemory)
    ->Arg(1)
    ->Arg(1000)
    ->Arg(Triangles)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlor
