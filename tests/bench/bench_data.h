#pragma once
// The scenes the benchmarks and the whole-process comparisons work on. They are generated on
// demand (they are tens of megabytes), as VEXLOR itself writes them, into a folder the caller
// names: the build tree or the temporary directory, never the source tree.

#include <string>
#include <vector>

namespace vexlor::bench {

struct BenchScene {
    std::string cad;       // the geometry file of the set
    std::string meshFile;  // its first (or only) triangle file
};

// One RAW record with a 1,000,000-triangle surface, in the layout of the polygon triangulator.
BenchScene MillionTriangleScene(const std::string& dir);
// One RAW record with 200,000 small triangles scattered over the default window.
BenchScene SmallTriangleScene(const std::string& dir);
// 100 records: four RAW records with 250,000 triangles each, then 96 primitives.
BenchScene FourMeshScene(const std::string& dir);
// The scene of the RedrawAll benchmark: 100 records, among them a sweep of 20,000 triangles and
// a Bezier set of 16 patches.
BenchScene RedrawScene(const std::string& dir);
std::vector<std::string> RedrawRecords(const std::string& dir);
// A Bezier set of 29 patches: drawn with 13 mesh lines a side, 9,744 segments. The object
// dragged on the RedrawAll scene.
std::string DragPatchFile(const std::string& dir);

// One RAW record of 1,000,000 triangles with corners anywhere in the default window: long
// lines all over the picture.
BenchScene RandomMillionScene(const std::string& dir);
// One RAW record of 1,000,000 small triangles scattered over the default window.
BenchScene SmallMillionScene(const std::string& dir);

// Writes every scene that is missing; true when all of them are in place. `wrote` tells whether
// any file was new.
bool WriteBenchScenes(const std::string& dir, bool* wrote = nullptr);

// The folder of the generated scenes: $VEXLOR_BENCH_DATA, else "bench-data" in the working
// directory (make bench runs in the build tree).
std::string BenchDataDir();

}  // namespace vexlor::bench
