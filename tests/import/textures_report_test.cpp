// Texture entries, the report's lines, the list limit and input that cannot be imported.

#include <gtest/gtest.h>

#include "import_support.h"

namespace vexlor::testing {
namespace {

// These tests feed scene text to the importer in a temporary directory and compare the records and
// the report with whole expected texts, so wording, order and line numbers are all part of what is
// checked. Two outcomes are kept apart. A scene with parts that VEXLOR cannot hold still succeeds:
// the rest becomes records and the report names each part left out. A scene that cannot be read
// fails as a whole, with no records, one line for the cause and a closing line that nothing was
// imported. A full list counts as success, with the records that fitted.
TEST(Textures, NamesAndColoursBecomeEntries) {
    // The scene takes Red, Gold_Metal and others from colors.inc and textures.inc, so without
    // those files it would fail on names that are not declared.
    if (!HaveIncludes()) GTEST_SKIP() << "POV-Ray's include files are not installed";
    TempDir dir;
    const Imported i =
        ImportText(dir,
                   "#include \"colors.inc\"\n#include \"textures.inc\"\n"
                   "#declare Mine = rgb <.2, .4, .6>;\n"
                   "sphere { 0, 1 pigment { color Red } }\n"
                   "sphere { 0, 1 pigment { rgb <1, 0, 0> } }\n"
                   "sphere { 0, 1 pigment { color rgb <.25, .5, .75> } }\n"
                   "sphere { 0, 1 texture { Gold_Metal } }\n"
                   "sphere { 0, 1 texture { pigment { Mine } finish { phong 1 } } }\n"
                   "sphere { 0, 1 pigment { checker Red, White } }\n"
                   "sphere { 0, 1 texture { pigment { Blue } } texture { pigment { Clear } } }\n"
                   "union { sphere { 0, 1 } sphere { x, 1 } pigment { Green } }\n");
    ASSERT_TRUE(i.result.ok) << i.report;
    // A colour equal to a known one comes back by name: rgb <1, 0, 0> becomes Red. Mine is the
    // scene's own name, so its value is written instead. The checker sphere keeps its record but
    // has no entry, the layered texture keeps its first layer, Blue, and the union's pigment sits
    // on ENDF, not on the members.
    EXPECT_TRUE(
        SameText("SPH 1 0 0 0 0 0 0 1 1 1 | Red\n"
                 "SPH 1 0 0 0 0 0 0 1 1 1 | Red\n"
                 "SPH 1 0 0 0 0 0 0 1 1 1 | rgb <.25, .5, .75>\n"
                 "SPH 1 0 0 0 0 0 0 1 1 1 | Gold_Metal\n"
                 "SPH 1 0 0 0 0 0 0 1 1 1 | rgb <.2, .4, .6>\n"
                 "SPH 1 0 0 0 0 0 0 1 1 1\n"
                 "SPH 1 0 0 0 0 0 0 1 1 1 | Blue\n"
                 "UNION\nSPH 1 0 0 0 0 0 0 1 1 1\nSPH 1 0 0 0 1 0 0 1 1 1\nENDF | Green\n",
                 i.records));
    // Nine objects are seven single spheres and the two inside the union; the union itself is
    // counted as a group.
    EXPECT_TRUE(
        SameText("Imported from scene.pov: 9 objects, 1 group, 0 lights.\n"
                 "scene.pov:8: finish left out: a texture entry holds a name or a colour\n"
                 "scene.pov:9: the pigment pattern checker left out: a texture entry holds a name "
                 "or a colour\n"
                 "scene.pov:10: the layered texture left out: an entry holds one texture\n",
                 i.report));
}

TEST(Report, NamesEachItemLeftOutWithItsFileAndLine) {
    TempDir dir;
    // Blob is declared here but left out where scene.pov uses it, so the report gives scene.pov:5
    // for it. The #fopen is reported at its own place, parts.inc:2.
    WriteFile(dir.Path("parts.inc"),
              "#declare Blob = blob { sphere { 0, 1, 1 } }\n#fopen F \"x.txt\" read\n");
    const Imported i = ImportText(dir,
                                  "#include \"parts.inc\"\n"
                                  "sphere { 0, 1 }\n"
                                  "isosurface { function { x } }\n"
                                  "union { sphere { 0, 1 } text { ttf \"a.ttf\" \"A\" 1, 0 } }\n"
                                  "object { Blob }\n"
                                  "light_source { 0, 1 spotlight point_at x }\n"
                                  "sky_sphere { pigment { rgb 1 } }\n"
                                  "#include \"missing.inc\"\n");
    // A missing include file is not a failure: it is one more line in the report.
    ASSERT_TRUE(i.result.ok) << i.report;
    EXPECT_TRUE(SameText(
        "Imported from scene.pov: 2 objects, 1 group, 1 light.\n"
        "scene.pov:3: isosurface left out: VEXLOR has no such kind\n"
        "scene.pov:4: text left out: VEXLOR has no such kind\n"
        "scene.pov:5: blob Blob left out: VEXLOR has no such kind\n"
        "scene.pov:6: spotlight left out: VEXLOR's lights are point lights\n"
        "scene.pov:7: sky_sphere left out: VEXLOR has no such kind\n"
        "scene.pov:8: #include \"missing.inc\" left out: the file is not found\n"
        "parts.inc:2: #fopen left out: the importer reads and writes no files for a scene\n",
        i.report));
}

TEST(Limits, TheListStopsAtItsRoomAndSaysWhatWasNotImported) {
    TempDir dir;
    PovImportOptions options;
    // Room is counted in records, so a group also pays for its opening and closing record. The
    // loop's five spheres take five of the seven.
    options.room = 7;
    const Imported i = ImportText(dir,
                                  "#for (I, 1, 5) sphere { x * I, 1 } #end\n"
                                  "union { sphere { 0, 1 } box { -1, 1 } }\n"
                                  "sphere { y, 1 }\nsphere { z, 1 }\n",
                                  options);
    ASSERT_TRUE(i.result.ok);
    // The flag is what tells a cut import from a full one, as ok is true for both.
    EXPECT_TRUE(i.result.listFull);
    // The union needs four records and only two are left: it and all after it stay out.
    EXPECT_EQ(i.result.records.size(), 5u);
    EXPECT_TRUE(SameText(
        "Imported from scene.pov: 5 objects, 0 groups, 0 lights.\n"
        "scene.pov:2: union and 2 objects after it not imported: the object list is full\n",
        i.report));
}

// One scene that must be refused, with the line that gives the cause; the test adds the closing
// line itself. The name also becomes part of the test's name.
struct BadCase {
    const char* name;
    const char* scene;
    const char* report;
};

const BadCase BadCases[] = {
    {"binary data", "sphere { 0, 1 }\n\x01\x02\x03\x00\x7f",
     "scene.pov:2: this is not POV-Ray scene source (it holds binary data)\n"},
    {"words that are not the language", "Dear reader,\nthis is a letter.\n",
     "scene.pov:1: 'Dear' is not a word of POV-Ray's scene language\n"},
    {"unterminated string", "#include \"colors.inc\nsphere { 0, 1 }\n",
     "scene.pov:1: the string that starts here is not closed\n"},
    {"unterminated comment", "sphere { 0, 1 }\n/* the end\n",
     "scene.pov:2: the comment that starts here is not closed\n"},
    {"unterminated block", "union {\n  sphere { 0, 1 }\n",
     "scene.pov:1: the union that starts here is not closed\n"},
    {"if without end", "#if (1)\nsphere { 0, 1 }\n",
     "scene.pov:1: the directive here has no #end\n"},
    {"undeclared name", "sphere { 0, Radius }\n", "scene.pov:1: Radius is not declared\n"},
    {"endless loop", "#declare I = 0;\n#while (I < 1)\n  #declare J = 1;\n#end\n",
     "scene.pov:4: the #while loop does not end (more than 1000 rounds)\n"},
    {"endless macro", "#macro M() M() #end\nM()\n",
     "scene.pov:1: the macro M calls itself too deep\n"},
    {"a mesh too large", "mesh {\n#for (I, 1, 600) triangle { 0, x, y } #end\n}\n",
     "scene.pov:2: the meshes hold more than 500 triangles: too large to import\n"},
    {"an array too large for any count", "#declare A = array[1e300];\n",
     "scene.pov:1: an array of 2000000000 elements is too large to import\n"},
    {"the scene's own error", "#error \"not for this version\"\n",
     "scene.pov:1: the scene stops with its own #error: not for this version\n"},
};

// Only the TEST_P below uses this fixture. The plain tests named BadInput further down share the
// name but take no parameter.
class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, IsRefusedWithItsLineAndNothingToAppend) {
    TempDir dir;
    PovImportOptions options;
    // Both limits are printed in the expected reports, so they change together with the table. The
    // mesh case runs 600 rounds, below 1000, so it meets the triangle limit and not the loop
    // limit.
    options.limits.loopRounds = 1000;
    options.limits.triangles = 500;
    // The binary scene holds a zero byte, where length() stops. Adding 2 takes in that byte and
    // the \x7f after it; for other cases nothing may be added, as it would read past the literal.
    const std::string scene(GetParam().scene,
                            std::char_traits<char>::length(GetParam().scene) +
                                (std::string(GetParam().name) == "binary data" ? 2 : 0));
    const Imported i = ImportText(dir, scene, options);
    EXPECT_FALSE(i.result.ok);
    // Some scenes begin with a good sphere, such as the one with the unterminated comment. Even
    // that sphere must not come through.
    EXPECT_TRUE(i.result.records.empty());
    EXPECT_TRUE(i.result.dataFiles.empty());
    EXPECT_TRUE(SameText(std::string(GetParam().report) + "Nothing was imported from scene.pov.\n",
                         i.report));
}

INSTANTIATE_TEST_SUITE_P(Scenes, BadInput, ::testing::ValuesIn(BadCases), [](const auto& info) {
    // GoogleTest accepts only letters, digits and underscores here, so "a mesh too large" becomes
    // a_mesh_too_large. Names must still differ after the change.
    std::string n = info.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

TEST(BadInput, NestingTooDeepIsRefusedBeforeTheStackRunsOut) {
    struct Deep {
        const char* name;
        std::string scene;
    };
    // None of these scenes closes what it opens, but the depth must be reported and not the
    // missing end. Recursion without a limit would crash the whole test program here instead of
    // failing one test.
    const Deep cases[] = {
        {"parentheses", "sphere { 0, " + std::string(200000, '(') + "1 }\n"},
        {"signs", "sphere { 0, " + std::string(200000, '-') + "1 }\n"},
        {"groups",
         [] {
             std::string s;
             for (int i = 0; i < 100000; ++i) s += "union { ";
             return s + "sphere { 0, 1 }\n";
         }()},
    };
    for (const Deep& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const Imported i = ImportText(dir, c.scene);
        EXPECT_FALSE(i.result.ok);
        EXPECT_TRUE(i.result.records.empty());
        EXPECT_TRUE(SameText(
            "scene.pov:1: the scene nests too deeply\nNothing was imported from scene.pov.\n",
            i.report));
    }
}

TEST(BadInput, AFileTooLargeIsRefusedBeforeItIsRead) {
    TempDir dir;
    PovImportOptions options;
    // The text is ten bytes over this limit of 1048576 bytes, which the report prints as 1 MB. The
    // message has no line number, since it concerns the file as a whole.
    options.limits.fileBytes = 1 << 20;
    const Imported i = ImportText(dir, std::string((1 << 20) + 10, ' '), options);
    EXPECT_FALSE(i.result.ok);
    EXPECT_TRUE(
        SameText("scene.pov: the file is too large to import (more than 1 MB)\nNothing was "
                 "imported from scene.pov.\n",
                 i.report));
}

TEST(BadInput, AMissingSceneIsReported) {
    PovImportOptions options;
    TempDir dir;
    // The importer is called directly, on a path in the fresh directory where no file was written.
    const PovImport r = ImportPovScene(dir.Path("none.pov"), options);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(SameText("none.pov: the file cannot be read\nNothing was imported from none.pov.\n",
                         PovImportReportText(r)));
}

}  // namespace
}  // namespace vexlor::testing
