// vexlor_baseline: the bare work of each benchmark as a whole process, to time beside
// vexlor-cli with any process timer (/usr/bin/time -v, for instance).
//
//   vexlor_baseline data DIR                  writes the benchmark scenes into DIR
//   vexlor_baseline export-pov TRIANGLES OUT  (likewise export-polyray)
//   vexlor_baseline open TRIANGLES
//   vexlor_baseline png TRIANGLES OUT SIZE | svg TRIANGLES OUT

#include <charconv>
#include <cstdio>
#include <string>

#include "bench/baselines.h"
#include "bench/bench_data.h"

int main(int argc, char** argv) {
    using namespace vexlor::bench;
    const std::string what = argc > 1 ? argv[1] : "";
    const auto arg = [&](int i) { return i < argc ? std::string(argv[i]) : std::string(); };
    bool ok = false;
    if (what == "data") {
        ok = WriteBenchScenes(arg(2));
    } else if (what == "export-pov") {
        ok = BaselineExportPov(arg(2), arg(3));
    } else if (what == "export-polyray") {
        ok = BaselineExportPolyray(arg(2), arg(3));
    } else if (what == "open") {
        ok = BaselineOpen(arg(2)) != 0;
    } else if (what == "png") {
        int size = 800;
        const std::string s = arg(4);
        std::from_chars(s.data(), s.data() + s.size(), size);
        ok = BaselinePng(arg(2), arg(3), size);
    } else if (what == "svg") {
        ok = BaselineSvg(arg(2), arg(3));
    } else {
        std::fputs(
            "usage: vexlor_baseline data DIR | export-pov|export-polyray TRIANGLES OUT |\n"
            "       open TRIANGLES | png TRIANGLES OUT SIZE | svg TRIANGLES OUT\n",
            stderr);
        return 2;
    }
    return ok ? 0 : 1;
}
