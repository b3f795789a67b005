// The scenes POV-Ray's own authors wrote (Debian's povray-examples): every one imports or says
// why not, and a scene made only of kinds the program has looks the same after the import, as
// POV-Ray renders both. The suite takes a slice; `make corpus` sets VEXLOR_CORPUS=all for every
// scene and prints the table of outcomes.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "core/number_text.h"
#include "core/records.h"
#include "export/pov37_scene.h"
#include "files/data_file_cache.h"
#include "import/pov_import.h"
#include "support/have_povray.h"
#include "support/run_cli.h"
#include "support/test_app.h"

namespace vexlor::testing {
namespace {

namespace fs = std::filesystem;

const fs::path CorpusDir = "/usr/share/doc/povray/examples";

bool Whole() {
    const char* all = std::getenv("VEXLOR_CORPUS");
    return all && std::string(all) == "all";
}

std::vector<fs::path> Scenes() {
    std::vector<fs::path> scenes;
    std::error_code ec;
    if (!fs::exists(CorpusDir, ec)) return scenes;
    for (const auto& e : fs::recursive_directory_iterator(CorpusDir, ec))
        if (e.path().extension() == ".pov") scenes.push_back(e.path());
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

// The reason of a report line, without its place: "isosurface left out: VEXLOR has no such kind".
std::string Reason(const std::string& line) {
    static const std::regex place("^[^:]*:[0-9]*: ");
    std::string r = std::regex_replace(line, place, "");
    return r;
}

// Whole: nothing left out; Kinds: only what a texture entry or a light cannot hold left out, so
// every shape is there; InPart: shapes left out; Refused: nothing imported.
enum class Outcome { Whole, Kinds, InPart, Refused };

bool AboutLooksOnly(const std::string& line) {
    for (const char* what :
         {"a texture entry holds", "filter and transmit", "the layered texture",
          "lights are point lights", "the camera's", "a second camera", "no such part"})
        if (line.find(what) != std::string::npos) return true;
    return false;
}

struct Result {
    Outcome outcome;
    PovImport import;
};

Result ImportScene(const fs::path& scene, const TempDir& dir) {
    PovImportOptions options;
    options.dataBase = dir.Path("data");
    Result r{Outcome::Refused, ImportPovScene(scene.string(), options)};
    if (!r.import.ok) return r;
    r.outcome = r.import.leftOut == 0 && !r.import.listFull ? Outcome::Whole : Outcome::Kinds;
    for (size_t i = 1; i < r.import.report.size(); ++i)
        if (!AboutLooksOnly(r.import.report[i])) r.outcome = Outcome::InPart;
    return r;
}

// Every line of a report: the summary, or a place and a reason.
void ExpectClearReport(const PovImport& import, const fs::path& scene) {
    ASSERT_FALSE(import.report.empty()) << scene;
    static const std::regex line("^[^ :]+(:[0-9]+)?: .+$");
    for (size_t i = 0; i < import.report.size(); ++i) {
        const std::string& l = import.report[i];
        const bool summary = (i == 0 && l.rfind("Imported from ", 0) == 0) ||
                             (!import.ok && i + 1 == import.report.size() &&
                              l.rfind("Nothing was imported from ", 0) == 0);
        EXPECT_TRUE(summary || std::regex_match(l, line)) << scene << ": " << l;
    }
}

struct Mask {
    int width = 0, height = 0;
    std::vector<bool> object;
};

// The pixels of a PPM render that are not the background's magenta.
std::optional<Mask> ReadMask(const std::string& path) {
    const std::string data = ReadFile(path);
    // The header: "P6", width, height and 255, with comment lines between them.
    size_t at = 0;
    std::vector<int> numbers;
    std::string magic;
    while (at < data.size() && numbers.size() < 3) {
        const char c = data[at];
        if (c == '#') {
            at = data.find('\n', at);
            if (at == std::string::npos) return std::nullopt;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
        } else {
            const size_t end = data.find_first_of(" \t\r\n", at);
            if (end == std::string::npos) return std::nullopt;
            const std::string word = data.substr(at, end - at);
            if (magic.empty())
                magic = word;
            else
                numbers.push_back(std::atoi(word.c_str()));
            at = end;
        }
    }
    if (magic != "P6" || numbers.size() != 3 || numbers[2] != 255) return std::nullopt;
    const int w = numbers[0], h = numbers[1];
    const size_t start = at + 1;
    if (data.size() < start + static_cast<size_t>(w * h * 3)) return std::nullopt;
    Mask m{w, h, std::vector<bool>(static_cast<size_t>(w * h))};
    for (size_t i = 0; i < m.object.size(); ++i) {
        const auto* p = reinterpret_cast<const unsigned char*>(data.data() + start + i * 3);
        m.object[i] = !(p[0] > 200 && p[1] < 60 && p[2] > 200);
    }
    return m;
}

std::optional<Mask> Render(const std::string& scene, const fs::path& library,
                           const std::string& out) {
    const CliRun run =
        RunProgram("/usr/bin/timeout",
                   {"60", "povray", "+I" + scene, "+O" + out, "+FP", "+W96", "+H72", "-D", "+Q2",
                    "-A", "-GA", "+L" + library.string(), std::string("+L") + PovIncludeDir});
    if (run.status != 0) return std::nullopt;
    return ReadMask(out);
}

std::string Vector(const std::string& x, const std::string& y, const std::string& z) {
    return "<" + x + ", " + y + ", " + z + ">";
}

// The share of object pixels that both pictures have: the overlap over the union.
double Shared(const Mask& a, const Mask& b) {
    size_t both = 0, either = 0;
    for (size_t i = 0; i < a.object.size() && i < b.object.size(); ++i) {
        both += a.object[i] && b.object[i];
        either += a.object[i] || b.object[i];
    }
    return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

// The original and the imported scene, both seen through the original's camera on a magenta
// background; nullopt when POV-Ray could not render one of them.
std::optional<double> Silhouettes(const fs::path& scene, const Result& r, const TempDir& dir) {
    if (!r.import.cameraFound) return std::nullopt;
    const CameraSettings& c = r.import.camera;
    const std::string look = "\ncamera { perspective location " +
                             Vector(c.CameraLocationX, c.CameraLocationY, c.CameraLocationZ) +
                             " direction " +
                             Vector(c.CameraDirectionX, c.CameraDirectionY, c.CameraDirectionZ) +
                             " up " + Vector(c.CameraUpX, c.CameraUpY, c.CameraUpZ) + " right " +
                             Vector(c.CameraRightX, c.CameraRightY, c.CameraRightZ) + " look_at " +
                             Vector(c.CameraLookAtX, c.CameraLookAtY, c.CameraLookAtZ) +
                             " }\n"
                             "background { rgb <1, 0, 1> }\n";
    // POV-Ray looks through the last camera of a scene.
    WriteFile(dir.Path("original.pov"), ReadFile(scene.string()) + look);
    for (const auto& [path, content] : r.import.dataFiles) WriteFile(path, content);
    SharedDataFiles().Clear();
    ObjectList list;
    for (size_t i = 0; i < r.import.records.size(); ++i) {
        ++list.ObjectCount;
        list.Records[static_cast<size_t>(list.ObjectCount)] = r.import.records[i];
        // Only the shapes count here: every object in the default grey, the lights as they are.
        if (r.import.records[i].rfind("LTS", 0) == 0)
            list.TextureEntries[static_cast<size_t>(list.ObjectCount)] = r.import.entries[i];
    }
    Pov37Options o;
    o.fileName = "imported.pov";
    // The export judges which planes would hide the objects from its camera: the original's.
    o.camera = c;
    const std::string exported = Pov37SceneText(list, o).text;
    WriteFile(dir.Path("imported.pov"), exported + look);
    const auto a = Render(dir.Path("original.pov"), scene.parent_path(), dir.Path("original.ppm"));
    const auto b = Render(dir.Path("imported.pov"), scene.parent_path(), dir.Path("imported.ppm"));
    if (!a || !b) return std::nullopt;
    return Shared(*a, *b);
}

// Scenes made only of kinds the program has whose silhouettes the suite compares.
const char* const SilhouetteSlice[] = {"objects/torus1.pov", "objects/mesh2.pov",
                                       "language/macros/macro3.pov"};

TEST(Corpus, EverySceneImportsOrSaysWhy) {
    const std::vector<fs::path> scenes = Scenes();
    if (scenes.empty()) GTEST_SKIP() << "Debian's povray-examples is not installed";
    std::map<Outcome, int> counts;
    std::map<std::string, int> reasons, refusals;
    const size_t step = Whole() ? 1 : 25;
    for (size_t i = 0; i < scenes.size(); i += step) {
        SCOPED_TRACE(scenes[i].string());
        TempDir dir;
        const Result r = ImportScene(scenes[i], dir);
        ExpectClearReport(r.import, scenes[i]);
        if (r.outcome == Outcome::Refused) {
            EXPECT_TRUE(r.import.records.empty() && r.import.dataFiles.empty());
        }
        ++counts[r.outcome];
        if (r.outcome == Outcome::Refused) ++refusals[Reason(r.import.report.front())];
        for (size_t k = 1; k < r.import.report.size(); ++k)
            if (r.import.ok) ++reasons[Reason(r.import.report[k])];
    }
    if (!Whole()) return;
    std::printf(
        "\nscenes: %zu; imported whole %d, every shape but looks left out %d, shapes left out %d, "
        "refused %d\n",
        scenes.size(), counts[Outcome::Whole], counts[Outcome::Kinds], counts[Outcome::InPart],
        counts[Outcome::Refused]);
    const auto top = [](const std::map<std::string, int>& m, const char* title) {
        std::vector<std::pair<int, std::string>> v;
        for (const auto& [k, n] : m) v.emplace_back(-n, k);
        std::sort(v.begin(), v.end());
        std::printf("%s\n", title);
        for (size_t i = 0; i < v.size() && i < 15; ++i)
            std::printf("  %5d  %s\n", -v[i].first, v[i].second.c_str());
    };
    top(reasons, "most common items left out (report lines):");
    top(refusals, "most common reasons of refusal:");
}

TEST(Corpus, ScenesOfTheProgramsKindsKeepTheirSilhouettes) {
    const std::vector<fs::path> scenes = Scenes();
    if (scenes.empty()) GTEST_SKIP() << "Debian's povray-examples is not installed";
    if (!HavePovRay()) GTEST_SKIP() << "POV-Ray is not installed";
    std::vector<fs::path> chosen;
    if (Whole()) {
        chosen = scenes;
    } else {
        for (const char* name : SilhouetteSlice) chosen.push_back(CorpusDir / name);
    }
    int compared = 0, passed = 0;
    for (const fs::path& scene : chosen) {
        TempDir dir;
        const Result r = ImportScene(scene, dir);
        if (r.outcome != Outcome::Whole && r.outcome != Outcome::Kinds) {
            if (!Whole())
                ADD_FAILURE() << scene << " no longer imports whole:\n"
                              << PovImportReportText(r.import);
            continue;
        }
        const std::optional<double> shared = Silhouettes(scene, r, dir);
        if (!shared) {
            if (Whole()) std::printf("   not rendered  %s\n", scene.string().c_str());
            continue;
        }
        ++compared;
        if (*shared >= 0.95) ++passed;
        if (Whole()) std::printf("%6.1f %%  %s\n", *shared * 100, scene.string().c_str());
        EXPECT_GE(*shared, 0.95) << scene;
    }
    SharedDataFiles().Clear();
    if (Whole())
        std::printf("silhouettes compared: %d, at least 95 %% shared: %d\n", compared, passed);
    if (!Whole()) {
        EXPECT_EQ(compared, static_cast<int>(std::size(SilhouetteSlice)));
    }
}

}  // namespace
}  // namespace vexlor::testing
