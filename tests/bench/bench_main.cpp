// The benchmarks of VEXLOR's work at scale, each beside the bare work it is measured against
// in the same run: "WORK/vexlor" and "WORK/baseline". After the runs a table gives, for every
// work, both times and their ratio, and for the window's works the longest gap of its event loop.
// `make bench` builds and runs them; the scenes are written on the first run into bench-data in the
// working directory (or $VEXLOR_BENCH_DATA).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include "bench/bench_data.h"
#include "files/data_file_cache.h"

namespace {

// Works with a time the user waits for: a drag step must be on screen within one frame, the
// live preview's quick picture within 0.3 s of a change and its full picture within 1 s, every
// swatch of the bundled textures within 10 s of the dialog's first opening.
const std::map<std::string, double>& Goals() {
    static const std::map<std::string, double> goals = {
        {"DragStep", 16}, {"PreviewQuick", 300}, {"PreviewFull", 1000}, {"SwatchesFirst", 10000}};
    return goals;
}

// The longest the window may go without answering while it works.
constexpr double GapGoal = 50;

// The console report, and each run's real time per iteration kept for the table.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            // The work's name and arguments, without the run's settings (iterations, time).
            const std::string name = run.run_name.function_name +
                                     (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
            if (name.find('/') == std::string::npos) continue;
            // With repetitions the median stands for the work; otherwise its one run.
            const double ms =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            if (median)
                times_[name] = ms;
            else
                times_.emplace(name, ms);
            // The window's works count the longest gap of the event loop too.
            if (const auto gap = run.counters.find("longest_gap_ms"); gap != run.counters.end()) {
                if (median)
                    gaps_[name] = gap->second.value;
                else
                    gaps_.emplace(name, gap->second.value);
            }
        }
    }

    void PrintRatios() const {
        std::printf("\n%-28s %14s %14s %8s %10s %10s %10s\n", "work", "vexlor (ms)",
                    "baseline (ms)", "ratio", "goal (ms)", "gap (ms)", "gap goal");
        for (const auto& [name, ms] : times_) {
            const size_t slash = name.find('/');
            if (name.compare(slash + 1, std::string::npos, "vexlor") != 0) continue;
            const std::string work = name.substr(0, slash);
            const auto goal = Goals().find(work);
            const std::string goalText =
                goal == Goals().end() ? "-" : std::to_string(static_cast<int>(goal->second));
            const auto gap = gaps_.find(name);
            const bool hasGap = gap != gaps_.end();
            const std::string gapText =
                hasGap ? std::to_string(static_cast<int>(gap->second)) : "-";
            const std::string gapGoal = hasGap ? std::to_string(static_cast<int>(GapGoal)) : "-";
            const auto base = times_.find(work + "/baseline");
            if (base == times_.end()) {
                std::printf("%-28s %14.1f %14s %8s %10s %10s %10s\n", work.c_str(), ms, "-", "-",
                            goalText.c_str(), gapText.c_str(), gapGoal.c_str());
                continue;
            }
            std::printf("%-28s %14.1f %14.1f %8.2f %10s %10s %10s\n", work.c_str(), ms,
                        base->second, ms / base->second, goalText.c_str(), gapText.c_str(),
                        gapGoal.c_str());
        }
    }

  private:
    std::map<std::string, double> times_;
    std::map<std::string, double> gaps_;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    bool wrote = false;
    if (!vexlor::bench::WriteBenchScenes(vexlor::bench::BenchDataDir(), &wrote)) {
        std::fprintf(stderr, "cannot write the benchmark scenes into %s\n",
                     vexlor::bench::BenchDataDir().c_str());
        return 1;
    }
    // Files just written are read afresh at every look-up; the timings are of settled files.
    if (wrote)
        std::this_thread::sleep_for(
            std::chrono::nanoseconds(2 * vexlor::DataFileCache::SettleTime));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
