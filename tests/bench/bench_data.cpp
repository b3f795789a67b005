/*
 * Generates the scenes the benchmarks run on and skips those already on disk. The scene functions
 * only build path names; WriteBenchScenes tests them with Exists and makes what is missing. Within
 * a scene the meshes are written before WriteSet adds the .cad file and its companions, so a first
 * run that fails in between leaves no .cad and the next run makes that scene again. Meshes come
 * from formulas or fixed seeds, which keeps timings comparable.
 */
#include "bench/bench_data.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "core/number_text.h"
#include "core/text_file.h"
#include "files/data_files.h"

namespace vexlor::bench {

namespace {

bool WriteSet(const std::string& cad, const std::vector<std::string>& records) {
    std::string geometry, textures;
    // Each record gets an empty texture entry, so both files have the same number of lines.
    for (const std::string& r : records) {
        geometry += "\"" + r + "\"\r\n";
        textures += "\"\"\r\n";
    }
    // Cuts four characters, so cad must end in an extension such as .cad: a/million.cad gives
    // a/million.tex and a/million.wrl.
    const std::string base = cad.substr(0, cad.size() - 4);
    return WriteFilesTogether({{cad, geometry},
                               {base + ".tex", textures},
                               {base + ".wrl", "-1            -1 \r\n 1             1 \r\n"}});
}

// A wavy band around the y axis, `around` by `along` quads of two triangles each.
std::vector<Triangle> Band(int around, int along, float phase) {
    // The radius stays within 0.40..0.50. The wave has nine whole periods a turn, so the last
    // column meets the first. phase moves the sample points along this one surface; it does not
    // turn the surface.
    auto at = [&](int i, int j) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(around) + phase;
        const float y = 1.6f * static_cast<float>(j) / static_cast<float>(along) - 0.8f;
        const float r = 0.45f + 0.05f * std::sin(9 * a) * std::cos(7 * y);
        return Vec3{r * std::cos(a), y, r * std::sin(a)};
    };
    std::vector<Triangle> mesh;
    mesh.reserve(static_cast<size_t>(2 * around * along));
    for (int i = 0; i < around; ++i)
        for (int j = 0; j < along; ++j) {
            // The two triangles share the diagonal from (i, j) to (i + 1, j + 1); 1000 by 500
            // quads make a million triangles.
            mesh.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            mesh.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    return mesh;
}

bool WriteMesh(const std::string& path, const std::vector<Triangle>& mesh) {
    return WriteFileAtomically(path, TriangleFileText(mesh, TriangleNumbers::Print));
}

// The file name is one field of a record whose fields are parted by blanks, so the directory must
// not contain a blank.
std::string RawRecord(const std::string& file) {
    return "RAW " + file + " 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1";
}

bool Exists(const BenchScene& s) {
    return std::filesystem::exists(s.cad) && std::filesystem::exists(s.meshFile);
}

}  // namespace

BenchScene MillionTriangleScene(const std::string& dir) {
    return {dir + "/million.cad", dir + "/million.tri"};
}

BenchScene SmallTriangleScene(const std::string& dir) {
    return {dir + "/small.cad", dir + "/small.tri"};
}

BenchScene RandomMillionScene(const std::string& dir) {
    return {dir + "/random1m.cad", dir + "/random1m.tri"};
}

BenchScene SmallMillionScene(const std::string& dir) {
    return {dir + "/small1m.cad", dir + "/small1m.tri"};
}

// Names the first of four meshes for all of them; the .cad file is written after the last, so its
// presence stands for the rest.
BenchScene FourMeshScene(const std::string& dir) {
    return {dir + "/four.cad", dir + "/four-0.tri"};
}

std::string DragPatchFile(const std::string& dir) { return dir + "/drag.bez"; }

BenchScene RedrawScene(const std::string& dir) {
    return {dir + "/redraw.cad", dir + "/redraw.tri"};
}

std::vector<std::string> RedrawRecords(const std::string& dir) {
    std::vector<std::string> records = {"SWP " + dir + "/redraw.tri 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
                                        "BEZ " + dir + "/redraw.bez 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1"};
    // Each text ends with the first three transform fields and the loop adds the other six, so
    // "BOX 15 15 15" becomes a record of ten fields.
    const char* kinds[] = {"SPH .2 0.0 0.0 0.0",   "TOR .3 .1 10 20 30", "CYL .2 .5 0.0 45 0.0",
                           "CON .2 .4 0.0 0.0 30", "BOX 15 15 15",       "ELI .1 .2 .3 5 5 5",
                           "PLN y 0.0 0.0 0.0"};
    // The two file records leave room for 98 shapes, 14 rounds of the seven kinds, with the first
    // added number going from 0 to 0.97.
    for (int i = 0; records.size() < 100; ++i)
        records.push_back(std::string(kinds[i % 7]) + " " +
                          NumberText(0.01f * static_cast<float>(i)) + " .1 .2 1 1 1");
    return records;
}

namespace {

// `count` triangles of the given size about random centres in -0.9..0.9.
std::vector<Triangle> Scattered(size_t count, float size, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(-0.9f, 0.9f), turn(0, 6.2831853f);
    std::vector<Triangle> mesh(count);
    for (Triangle& t : mesh) {
        // Braces fix the order in which x, y and z draw from the generator, so a seed keeps its
        // meaning.
        const Vec3 c{place(random), place(random), place(random)};
        const float a = turn(random);
        for (int k = 0; k < 3; ++k) {
            // The corners stand 120 degrees apart on a circle of radius size, all at the centre's
            // z; with 0.006 a side is about 0.0104 long.
            const float b = a + 2.0943951f * static_cast<float>(k);
            t[static_cast<size_t>(k)] = {c.x + size * std::cos(b), c.y + size * std::sin(b), c.z};
        }
    }
    return mesh;
}

// `count` triangles with every corner anywhere in -0.95..0.95.
std::vector<Triangle> Random(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(-0.95f, 0.95f);
    std::vector<Triangle> mesh(count);
    for (Triangle& t : mesh)
        for (Vec3& v : t) v = {place(random), place(random), place(random)};
    return mesh;
}

// A swept surface of 100 by 100 quads, two triangles each, as a sweep writes it, and 16 patches.
bool WriteRedrawScene(const std::string& dir) {
    std::vector<Triangle> mesh;
    auto at = [](int i, int j) {
        // y runs from -0.5 to 0.5 and the radius with it from 0.4 to 0.6.
        const float a = static_cast<float>(i) * 0.0628f, y = static_cast<float>(j) * 0.01f - 0.5f;
        const float r = 0.5f + 0.2f * y;
        return Vec3{r * std::cos(a), y, r * std::sin(a)};
    };
    for (int i = 0; i < 100; ++i)
        for (int j = 0; j < 100; ++j) {
            mesh.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            mesh.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    // Patches stand four by four, their points in thirds of a patch: patch 5, point 7 has x = (1 +
    // 1) * 0.2 = 0.4 and z = (1 + 1/3) * 0.2, about 0.267. The height follows k % 3, which is the
    // same for k, k + 3 and k + 12, so neighbouring patches agree along their shared edges.
    std::string patches;
    for (int p = 0; p < 16; ++p)
        for (int k = 0; k < 16; ++k)
            patches += BlankSeparated(Vec3{static_cast<float>(p % 4 + (k % 4) / 3.0f) * 0.2f,
                                           0.1f * static_cast<float>(k % 3),
                                           static_cast<float>(p / 4 + (k / 4) / 3.0f) * 0.2f}) +
                       "\r\n";
    return WriteFileAtomically(dir + "/redraw.bez", patches) &&
           WriteFileAtomically(dir + "/redraw.tri", TriangleFileText(mesh, TriangleNumbers::Exp)) &&
           WriteSet(dir + "/redraw.cad", RedrawRecords(dir));
}

}  // namespace

bool WriteBenchScenes(const std::string& dir, bool* wrote) {
    std::filesystem::create_directories(dir);
    bool ok = true;
    const bool complete = Exists(MillionTriangleScene(dir)) && Exists(SmallTriangleScene(dir)) &&
                          Exists(FourMeshScene(dir)) && Exists(RedrawScene(dir)) &&
                          std::filesystem::exists(DragPatchFile(dir)) &&
                          Exists(RandomMillionScene(dir)) && Exists(SmallMillionScene(dir));
    // Set before anything is written: true means that something was missing, even if writing it
    // then fails.
    if (wrote) *wrote = !complete;
    // The later steps run only while ok holds, so the first failure skips the rest.
    if (const BenchScene s = RedrawScene(dir); !Exists(s)) ok = WriteRedrawScene(dir);
    if (ok && !std::filesystem::exists(DragPatchFile(dir))) {
        // Rows of small bumps, within the default window.
        std::string patches;
        // 29 patches fill rows of six, the last row with five, out to 0.72 in x and 0.6 in z. Only
        // the four inner points rise to 0.1, so the patches meet in flat edges.
        for (int p = 0; p < 29; ++p)
            for (int k = 0; k < 16; ++k)
                patches +=
                    BlankSeparated(Vec3{static_cast<float>(p % 6 + (k % 4) / 3.0f) * 0.12f,
                                        (k == 5 || k == 6 || k == 9 || k == 10) ? 0.1f : 0.0f,
                                        static_cast<float>(p / 6 + (k / 4) / 3.0f) * 0.12f}) +
                    "\r\n";
        ok = WriteFileAtomically(DragPatchFile(dir), patches);
    }
    if (const BenchScene s = MillionTriangleScene(dir); ok && !Exists(s))
        ok = WriteMesh(s.meshFile, Band(1000, 500, 0)) && WriteSet(s.cad, {RawRecord(s.meshFile)});

    if (const BenchScene s = SmallTriangleScene(dir); ok && !Exists(s))
        ok = WriteMesh(s.meshFile, Scattered(200000, 0.006f, 16)) &&
             WriteSet(s.cad, {RawRecord(s.meshFile)});
    if (const BenchScene s = SmallMillionScene(dir); ok && !Exists(s))
        ok = WriteMesh(s.meshFile, Scattered(1000000, 0.006f, 17)) &&
             WriteSet(s.cad, {RawRecord(s.meshFile)});
    if (const BenchScene s = RandomMillionScene(dir); ok && !Exists(s))
        ok = WriteMesh(s.meshFile, Random(1000000, 18)) && WriteSet(s.cad, {RawRecord(s.meshFile)});

    if (const BenchScene s = FourMeshScene(dir); ok && !Exists(s)) {
        std::vector<std::string> records;
        // Each mesh holds 250,000 triangles, a million in all, with turns of 0, 30, 60 and 90 and
        // offsets of -0.45, -0.15, 0.15 and 0.45.
        for (int m = 0; m < 4 && ok; ++m) {
            const std::string file = dir + "/four-" + std::to_string(m) + ".tri";
            ok = WriteMesh(file, Band(500, 250, 0.4f * static_cast<float>(m)));
            records.push_back("RAW " + file + " 0.0 " + NumberText(30 * m) + " 0.0 " +
                              NumberText(0.3f * static_cast<float>(m) - 0.45f) +
                              " 0.0 0.0 .5 .5 .5");
        }
        const char* kinds[] = {"SPH .1 0.0 0.0 0.0",   "TOR .2 .05 10 20 30",
                               "CYL .1 .3 0.0 45 0.0", "CON .1 .2 0.0 0.0 30",
                               "BOX 15 15 15",         "ELI .1 .05 .08 5 5 5",
                               "PLN y 0.0 0.0 0.0",    "LTS 0.0 0.0 0.0"};
        // 96 shapes fill up the hundred, twelve rounds of the eight kinds, on a line from (-0.85,
        // 0.7) to (0.86, -0.63).
        for (int i = 0; records.size() < 100; ++i)
            records.push_back(std::string(kinds[i % 8]) + " " +
                              NumberText(0.018f * static_cast<float>(i) - 0.85f) + " " +
                              NumberText(0.7f - 0.014f * static_cast<float>(i)) + " .2 .5 .5 .5");
        ok = ok && WriteSet(s.cad, records);
    }
    return ok;
}

std::string BenchDataDir() {
    const char* dir = std::getenv("VEXLOR_BENCH_DATA");
    // An unset or empty variable means bench-data under the current directory.
    return dir && *dir ? dir : (std::filesystem::current_path() / "bench-data").string();
}

}  // namespace vexlor::bench
