// A scene exported for POV-Ray 3.7 and imported again gives the same records, and exporting those
// gives the same scene but for the date line.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/number_text.h"
#include "core/records.h"
#include "export/pov37_scene.h"
#include "files/data_file_cache.h"
#include "files/data_files.h"
#include "files/geometry_files.h"
#include "import_support.h"
#include "support/working_directory.h"

namespace vexlor::testing {
namespace {

namespace fs = std::filesystem;

// Both exports get the same name, date and time, so a difference between their texts comes from
// the records or the view and not from the clock.
Pov37Options Options(const ViewState& view) {
    Pov37Options o;
    o.fileName = "scene.pov";
    o.date = "1/5/2027";
    o.time = "01:00";
    o.view = view;
    return o;
}

// Drops the second line and keeps the rest: "a\nb\nc" becomes "a\nc". The text needs at least two
// line breaks, which an exported scene has.
std::string WithoutDateLine(const std::string& text) {
    const size_t first = text.find('\n');
    const size_t second = text.find('\n', first + 1);
    return text.substr(0, first + 1) + text.substr(second + 1);
}

// Turns an import into a list that can be exported. The importer counts from 0 and ObjectList from
// 1, so records[0] goes to Records[1]; the count is raised first and then serves as the index.
ObjectList ListOf(const PovImport& import) {
    ObjectList list;
    for (size_t i = 0; i < import.records.size(); ++i) {
        ++list.ObjectCount;
        list.Records[static_cast<size_t>(list.ObjectCount)] = import.records[i];
        list.TextureEntries[static_cast<size_t>(list.ObjectCount)] = import.entries[i];
    }
    return list;
}

// The two exported texts and the import that lies between them.
struct Trip {
    std::string first, second;
    PovImport import;
};

// In the working directory: export, import with its data files written, export again.
Trip RoundTrip(const ObjectList& objects, const ViewState& view) {
    Trip t;
    t.first = Pov37SceneText(objects, Options(view)).text;
    WriteFile("scene.pov", t.first);
    PovImportOptions options;
    // The data files of the import get names of their own, so that writing them does not replace
    // the files the first export was made from.
    options.dataBase = "back";
    t.import = ImportPovScene("scene.pov", options);
    // The files must be on disk before the second export, which reads the points of meshes and
    // patches from them.
    for (const auto& [path, content] : t.import.dataFiles) WriteFile(path, content);
    // Forgets what was read before, so that the second export takes its data from the files just
    // written.
    SharedDataFiles().Clear();
    t.second = Pov37SceneText(ListOf(t.import), Options(view)).text;
    return t;
}

// Fields equal as texts, or as single-precision numbers; a data file's name by its content.
::testing::AssertionResult SameRecord(const std::string& a, const std::string& b) {
    const Fields fa = SplitRecord(a), fb = SplitRecord(b);
    // With the counts equal, every field number the loop uses exists in both records.
    if (FieldCount(fa) != FieldCount(fb)) return ::testing::AssertionFailure() << a << " vs " << b;
    const std::string& code = Field(fa, 1);
    for (int i = 1; i <= FieldCount(fa); ++i) {
        const std::string& x = Field(fa, i);
        const std::string& y = Field(fb, i);
        if (x == y) continue;
        // The importer names data files anew, so m1.raw comes back as a file whose name starts
        // with "back". For these codes the contents decide, byte for byte.
        if (i == 2 && (code == "RAW" || code == "BEZ" || code == "SWP")) {
            if (ReadFile(x) == ReadFile(y)) continue;
            return ::testing::AssertionFailure()
                   << "the data files of " << a << " and " << b << " differ";
        }
        // The numbers pass through text and a matrix on their way, so they are compared as floats:
        // .1 and .10000000001 are different texts but the same float.
        if (static_cast<float>(NumberValue(x)) != static_cast<float>(NumberValue(y)))
            return ::testing::AssertionFailure() << "field " << i << ": " << a << " vs " << b;
    }
    return ::testing::AssertionSuccess();
}

// Base names of the scenes in the examples folder; the test adds ".cad".
const char* const Examples[] = {"bezier", "csg", "heightfield", "mesh", "primitives", "tour"};

TEST(RoundTrip, EveryExampleSceneComesBackTheSame) {
    if (!HaveIncludes()) GTEST_SKIP() << "POV-Ray's include files are not installed";
    const fs::path examples = fs::path(VEXLOR_FIXTURES_DIR) / ".." / ".." / "examples";
    for (const char* name : Examples) {
        SCOPED_TRACE(name);
        // The trip writes scene.pov and data files into the working directory, so it runs on a
        // copy and the examples stay as they are.
        TempDir dir;
        for (const auto& entry : fs::directory_iterator(examples))
            fs::copy(entry.path(), dir.Dir() / entry.path().filename());
        ScopedWorkingDirectory here(dir.Dir());
        // Every example gets a new folder, and a file read in an earlier one must not stand in for
        // one of the same name here.
        SharedDataFiles().Clear();
        TestApp t;
        ASSERT_TRUE(LoadGeometrySet(t.app, std::string(name) + ".cad"));
        const Trip trip = RoundTrip(t.app.objects, t.app.view);
        ASSERT_TRUE(trip.import.ok) << PovImportReportText(trip.import);
        // Only the two texts are compared. The check record by record is left to the random
        // scenes, whose records are already in the form the importer gives back.
        EXPECT_TRUE(SameText(WithoutDateLine(trip.first), WithoutDateLine(trip.second)));
    }
    // Tests that run later in this process must not get data from folders that are gone by then.
    SharedDataFiles().Clear();
}

// A scene of every kind in the form the program writes its records: nested groups, a composite,
// meshes, patches, lights, catalogue names and colours of their own.
struct RandomScene {
    std::mt19937 random;
    ObjectList list;
    // Meshes and patches share this counter, so no two data files of a scene have the same number:
    // m1.raw may be followed by p2.bez.
    int files = 0;

    // The seed fixes the whole scene, so a failing one can be made again. This holds for one
    // standard library: the generator is specified exactly, the distributions are not.
    explicit RandomScene(unsigned seed) : random(seed) {}

    // Draws whole hundredths, for .2 to 3 a number from 20 to 300, and sends the value through its
    // text and back. The float is then exactly the one a reader of the record gets.
    float Number(float low, float high) {
        std::uniform_int_distribution<int> d(static_cast<int>(low * 100),
                                             static_cast<int>(high * 100));
        return static_cast<float>(NumberValue(NumberText(static_cast<float>(d(random)) / 100)));
    }
    std::string N(float low, float high) { return NumberText(Number(low, high)); }
    // The angles must be recoverable from a matrix. Near 90 degrees the middle one makes the other
    // two ambiguous, so it stops at 89, and the outer ones stop at 179 because -180 and 180 are
    // the same turn.
    std::string Rotation() { return N(-179, 179) + " " + N(-89, 89) + " " + N(-179, 179); }
    std::string Place() { return N(-9, 9) + " " + N(-9, 9) + " " + N(-9, 9); }
    // Factors stay well above 0: a zero would flatten the shape, and a negative one would mirror
    // it, which the matrix alone does not assign to one axis.
    std::string Scale() { return N(.2f, 3) + " " + N(.2f, 3) + " " + N(.2f, 3); }
    // A mix of names, a colour given by its numbers, and the empty entry for an object without a
    // texture.
    std::string Entry() {
        static const char* names[] = {
            "Red", "Blue", "Gold_Metal", "Silver_Metal", "rgb <.31, .62, .13>", ""};
        return names[std::uniform_int_distribution<int>(0, 5)(random)];
    }
    // Keeps record and entry at the same index, counted from 1 as in ListOf.
    void Add(const std::string& record, const std::string& entry) {
        ++list.ObjectCount;
        list.Records[static_cast<size_t>(list.ObjectCount)] = record;
        list.TextureEntries[static_cast<size_t>(list.ObjectCount)] = entry;
    }
    // Writes four triangles. The third corner lies at x = 3, outside the range of the other two,
    // so it never falls on one of them.
    std::string MeshFile() {
        std::vector<Triangle> tris;
        for (int i = 0; i < 4; ++i)
            tris.push_back({Vec3{Number(-2, 2), Number(-2, 2), 0},
                            Vec3{Number(-2, 2), 1, Number(-2, 2)},
                            Vec3{3, Number(-2, 2), Number(-2, 2)}});
        const std::string name = "m" + std::to_string(++files) + ".raw";
        WriteFile(name, TriangleFileText(tris, TriangleNumbers::Print));
        return name;
    }
    // Writes 16 points for each patch, with the next patch moved by 4 along x: p = 1 and k = 5
    // give x = 5 and y = 1. Only the height is random.
    std::string PatchFile(int patches) {
        std::vector<Vec3> points;
        for (int p = 0; p < patches; ++p)
            for (int k = 0; k < 16; ++k)
                points.push_back(Vec3{static_cast<float>(k % 4 + p * 4), static_cast<float>(k / 4),
                                      Number(-1, 1)});
        const std::string name = "p" + std::to_string(++files) + ".bez";
        WriteFile(name, PointFileText(points, PointLayout::BlankSeparated));
        return name;
    }
    // A shape that can stand in a group that cuts: everything but patches and lights.
    std::string Solid() {
        // Every branch writes its record in the one form the importer would choose, since several
        // records can describe the same shape and only that form comes back field for field.
        switch (std::uniform_int_distribution<int>(0, 8)(random)) {
            case 0:
                // A sphere has no direction, and an even scale goes into its radius, so its
                // rotation is written as 0 and its scale as 1.
                return "SPH " + N(.1f, 3) + " 0 0 0 " + Place() + " 1 1 1";
            case 1:
                return "BOX " + Rotation() + " " + Place() + " " + Scale();
            case 2:
                return "CYL " + N(.1f, 3) + " " + N(.1f, 5) + " " + Rotation() + " " + Place() +
                       " " + Scale();
            case 3:
                return "CON " + N(.1f, 3) + " " + N(.1f, 5) + " " + Rotation() + " " + Place() +
                       " " + Scale();
            case 4:
                // The tube is at most .9 and the ring at least 1, so the torus keeps its hole.
                return "TOR " + N(1, 3) + " " + N(.1f, .9f) + " " + Rotation() + " " + Place() +
                       " " + Scale();
            case 5:
                // The std::string has to come first: adding a char to a bare literal would move a
                // pointer instead of joining text.
                return std::string("PLN ") +
                       "XYZ"[std::uniform_int_distribution<int>(0, 2)(random)] + " " + Rotation() +
                       " " + Place() + " " + Scale();
            case 6:
                // Three different half axes make the rotation visible in the matrix, and the scale
                // stays 1 because it would go into the axes.
                return "ELI 1 2 3 " + Rotation() + " " + Place() + " 1 1 1";
            case 7:
                return "HFL hills.png " + Rotation() + " " + Place() + " " + Scale();
            default:
                return "RAW " + MeshFile() + " " + Rotation() + " " + Place() + " " + Scale();
        }
    }
    // The members take the texture of the whole tree, which is all the scene gives them.
    void Group(int depth, std::string entry = {}) {
        static const char* kinds[] = {"UNION", "DIFFR", "INTRS"};
        // The entry is drawn once, at the outermost group, and handed down, so the calls for inner
        // groups do not draw another.
        if (depth == 0) entry = Entry();
        // The opening record carries no entry; that of the outermost group stands on its ENDF.
        Add(kinds[std::uniform_int_distribution<int>(0, 2)(random)], "");
        const int members = std::uniform_int_distribution<int>(2, 3)(random);
        for (int m = 0; m < members; ++m) {
            // About one member in four is a group again until depth 2, so groups nest three deep
            // at most and the recursion ends.
            if (depth < 2 && std::uniform_int_distribution<int>(0, 3)(random) == 0)
                Group(depth + 1, entry);
            else
                Add(Solid(), entry);
        }
        // Inner groups close with END and no entry, the outermost with ENDF and the entry of the
        // tree.
        Add(depth == 0 ? "ENDF" : "END", depth == 0 ? entry : "");
    }
    // Puts eight items into the list, each a group, a composite, a light, a patch file or a single
    // solid. Data files are written on the way, so the working directory must be set before the
    // call.
    void Make() {
        for (int i = 0; i < 8; ++i) {
            switch (std::uniform_int_distribution<int>(0, 4)(random)) {
                case 0:
                    Group(0);
                    break;
                case 1:
                    // In a composite the members keep textures of their own, unlike in a cutting
                    // group, so the two get different entries and the ENDF none.
                    Add("COMPS", "");
                    Add(Solid(), "Red");
                    Add(Solid(), "rgb <.31, .62, .13>");
                    Add("ENDF", "");
                    break;
                case 2:
                    // A light has a place only. Its colour is either a name or numbers, to cover
                    // both ways back.
                    Add("LTS 0 0 0 " + Place() + " 1 1 1",
                        std::uniform_int_distribution<int>(0, 1)(random) ? "White"
                                                                         : "rgb <.9, .8, .7>");
                    break;
                case 3:
                    // The points hold the whole shape of a patch, so its record has no rotation,
                    // move or scale.
                    Add("BEZ " + PatchFile(std::uniform_int_distribution<int>(1, 2)(random)) +
                            " 0 0 0 0 0 0 1 1 1",
                        Entry());
                    break;
                default:
                    Add(Solid(), Entry());
                    break;
            }
        }
    }
};

TEST(RoundTrip, RandomScenesOfEveryKindComeBackRecordForRecord) {
    if (!HaveIncludes()) GTEST_SKIP() << "POV-Ray's include files are not installed";
    const fs::path examples = fs::path(VEXLOR_FIXTURES_DIR) / ".." / ".." / "examples";
    // Forty fixed seeds give varied scenes that are the same on every run; the trace names the
    // seed of a failure.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir dir;
        // The one data file that the random scenes use but do not write themselves.
        fs::copy(examples / "hills.png", dir.Dir() / "hills.png");
        ScopedWorkingDirectory here(dir.Dir());
        // Names such as m1.raw come back with each seed and with other contents, so nothing read
        // for the seed before may remain.
        SharedDataFiles().Clear();
        RandomScene scene(seed);
        scene.Make();
        const Trip trip = RoundTrip(scene.list, ViewState());
        ASSERT_TRUE(trip.import.ok) << PovImportReportText(trip.import);
        EXPECT_TRUE(SameText(WithoutDateLine(trip.first), WithoutDateLine(trip.second)));
        // The writer puts the lights first.
        std::vector<std::pair<std::string, std::string>> expected;
        // The first pass takes the lights and the second everything else, each in list order: BOX,
        // LTS, SPH is expected back as LTS, BOX, SPH.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 1; i <= scene.list.ObjectCount; ++i)
                if ((Field(SplitRecord(scene.list.Record(i)), 1) == "LTS") == (pass == 0))
                    expected.emplace_back(scene.list.Record(i), scene.list.TextureEntry(i));
        // The loop below uses one index for both lists, so a difference in length has to stop the
        // test here.
        ASSERT_EQ(trip.import.records.size(), expected.size()) << PovImportReportText(trip.import);
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(SameRecord(expected[i].first, trip.import.records[i]));
            // Entries are compared as exact text: a name must come back as that name, and a colour
            // with its numbers written the same way.
            EXPECT_EQ(expected[i].second, trip.import.entries[i]) << expected[i].first;
        }
    }
    SharedDataFiles().Clear();
}

}  // namespace
}  // namespace vexlor::testing
