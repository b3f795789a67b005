// Cutting outlines of 500, 1,000 and 2,000 vertices into triangles: random star-shaped outlines
// and a comb with deep notches, through the triangulator and, for scale, through the direct
// form of the rule the tests keep. Run build/tests/vexlor_bench --benchmark_filter=Decompose.

#include <benchmark/benchmark.h>

#include "curves/ear_rule.h"
#include "curves/triangulate.h"
#include "support/direct_ear_rule.h"

namespace vexlor {
namespace {

std::vector<Vec3> Outline(int shape, int n) {
    return shape == 0 ? testing::RandomStar(7, n) : testing::Comb(n / 4, 20);
}

void DecomposeStar(benchmark::State& state) {
    const auto outline = Outline(0, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DecomposeOutline(outline));
}
BENCHMARK(DecomposeStar)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void DecomposeComb(benchmark::State& state) {
    const auto outline = Outline(1, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DecomposeOutline(outline));
}
BENCHMARK(DecomposeComb)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

void DecomposeStarDirectRule(benchmark::State& state) {
    const auto prepared = PrepareOutline(Outline(0, static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(testing::ClipEarsDirectly(*prepared));
}
BENCHMARK(DecomposeStarDirectRule)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vexlor
