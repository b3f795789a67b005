// Objects and their modifiers become records with one matrix; what a record cannot hold becomes a
// mesh, and the report says so.

#include <gtest/gtest.h>

#include "import_support.h"

namespace vexlor::testing {
namespace {

// As in the language tests, a scene and its exact records, but the expected text may hold OUT and
// DIR for paths known only when the test runs. Resolve fills them in.
struct ObjectCase {
    const char* name;
    const char* scene;
    const char* records;
};

const ObjectCase ObjectCases[] = {
    {"sphere scaled evenly", "sphere { <1, 0, 0>, 2 scale 3 translate y }\n",
     "SPH 6 0 0 0 3 1 0 1 1 1\n"},
    {"sphere scaled unevenly is an ellipsoid", "sphere { 0, 1 scale <1, 2, 3> rotate y * 90 }\n",
     "ELI 1 2 3 0 90 0 0 0 0 1 1 1\n"},
    {"box from its corners", "box { <0, 0, 0>, <2, 4, 6> rotate z * 30 }\n",
     "BOX 0 0 30 -.1339746 2.232051 3 1 2 3\n"},
    {"box scaled after a rotation becomes a mesh", "box { -1, 1 rotate z * 45 scale <1, 2, 1> }\n",
     "RAW OUT_1.raw 0 0 0 0 0 0 1 1 1\n"},
    {"cylinder between two points", "cylinder { <0, 0, 0>, <0, 0, 4>, .5 }\n",
     "CYL .5 4 90 0 0 0 0 2 1 1 1\n"},
    {"cylinder scaled along its axis keeps its radius", "cylinder { -y, y, 1 scale <2, 3, 2> }\n",
     "CYL 1 2 0 0 0 0 0 0 2 3 2\n"},
    {"cone with its point up", "cone { <0, 0, 0>, 1, <0, 2, 0>, 0 }\n",
     "CON 1 2 0 0 0 0 2 0 1 1 1\n"},
    {"cone with its point down", "cone { <0, 0, 0>, 0, <0, 2, 0>, 1 }\n",
     "CON 1 2 0 0 180 0 0 0 1 1 1\n"},
    {"cone with two radii becomes a mesh", "cone { 0, 1, y, .5 }\n",
     "RAW OUT_1.raw 0 0 0 0 0 0 1 1 1\n"},
    {"torus tilted", "torus { 3, 1 rotate x * 90 translate <1, 2, 3> }\n",
     "TOR 3 1 90 0 0 1 2 3 1 1 1\n"},
    {"planes", "plane { y, -1 }\nplane { <-1, 0, 0>, 2 }\nplane { z, 0 rotate x * 30 }\n",
     "PLN Y 0 0 0 0 -1 0 1 1 1\nPLN X 0 0 180 -2 0 0 1 1 1\nPLN Z 30 0 0 0 0 0 1 1 1\n"},
    {"height field", "height_field { png \"hills.png\" scale <4, 1, 4> translate -2 }\n",
     "HFL DIR/hills.png 0 0 0 -2 -2 -2 4 1 4\n"},
    {"mesh", "mesh { triangle { <0, 0, 0>, <1, 0, 0>, <0, 1, 0> } translate x }\n",
     "RAW OUT_1.raw 0 0 0 1 0 0 1 1 1\n"},
    {"mesh2",
     "mesh2 { vertex_vectors { 3, <0, 0, 0>, <1, 0, 0>, <0, 1, 0> } face_indices { 1, <0, 1, 2> } "
     "}\n",
     "RAW OUT_1.raw 0 0 0 0 0 0 1 1 1\n"},
    {"bicubic patch",
     "bicubic_patch { type 1 flatness 0.01 u_steps 3 v_steps 3\n"
     "<0,0,0>, <1,0,0>, <2,0,0>, <3,0,0>, <0,1,0>, <1,1,0>, <2,1,0>, <3,1,0>,\n"
     "<0,2,0>, <1,2,0>, <2,2,0>, <3,2,0>, <0,3,0>, <1,3,0>, <2,3,0>, <3,3,0> }\n",
     "BEZ OUT_1.bez 0 0 0 0 0 0 1 1 1\n"},
    {"light", "light_source { <1, 2, 3> color rgb <1, 1, 1> translate y }\n",
     "LTS 0 0 0 1 3 3 1 1 1 | White\n"},
    {"nested groups take their modifiers down",
     "difference { box { -1, 1 } intersection { sphere { 0, 1.2 } merge { cylinder { -2*x, 2*x, .5 "
     "} } } translate z }\n",
     "DIFFR\nBOX 0 0 0 0 0 1 1 1 1\nINTRS\nSPH 1.2 0 0 0 0 0 1 1 1 1\nUNION\nCYL .5 4 0 0 -90 0 0 "
     "1 1 1 1\nEND\nEND\nENDF\n"},
    {"matrix, transform and inverse",
     "#declare T = transform { translate <1, 2, 3> }\n"
     "sphere { 0, 1 transform { T inverse } }\nsphere { 0, 1 matrix <1, 0, 0, 0, 1, 0, 0, 0, 1, 4, "
     "5, 6> }\n",
     "SPH 1 0 0 0 -1 -2 -3 1 1 1\nSPH 1 0 0 0 4 5 6 1 1 1\n"},
};

// OUT becomes the base name of the data files and DIR the temporary folder, so "RAW OUT_1.raw"
// turns into the path of out_1.raw in that folder. Each search goes on behind the text just put
// in; starting at the same place again could find the mark inside the inserted path and never end.
std::string Resolve(std::string text, const TempDir& dir) {
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"OUT", dir.Path("out")}, {"DIR", dir.Dir().string()}})
        for (size_t at = text.find(from); at != std::string::npos;
             at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    return text;
}

class Objects : public ::testing::TestWithParam<ObjectCase> {};

TEST_P(Objects, BecomeRecords) {
    TempDir dir;
    const Imported i = ImportText(dir, GetParam().scene);
    ASSERT_TRUE(i.result.ok) << i.report;
    // Only the records are compared. A mesh or patch is seen here just by the name of its file;
    // the tests at the end look at contents.
    EXPECT_TRUE(SameText(Resolve(GetParam().records, dir), i.records)) << i.report;
}

// The names are cleaned as in the language tests, because GoogleTest refuses blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Scenes, Objects, ::testing::ValuesIn(ObjectCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// The matrix adds y to x and leaves y and z alone, so the corner (1, 1, 1) moves to (2, 1, 1) and
// (0, 1, 1) to (1, 1, 1). No rotation, scale and translation can do that, which is why the box has
// to become a mesh.
TEST(Objects, AShearedBoxIsAMeshWithTheMatrixInItsPoints) {
    TempDir dir;
    const Imported i = ImportText(
        dir, "box { <0, 0, 0>, <1, 1, 1>\n  matrix <1, 0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0> }\n");
    ASSERT_TRUE(i.result.ok);
    // The place reported is the line where the box begins, not the second line, where its matrix
    // stands.
    EXPECT_TRUE(SameText(
        "Imported from scene.pov: 1 object, 0 groups, 0 lights.\n"
        "scene.pov:1: box becomes a mesh: its matrix is not a rotation, scale and translation\n",
        i.report));
    // The importer hands back data files as pairs of path and content, and ImportText does not
    // write them to disk. The count is asserted before the first one is used.
    ASSERT_EQ(i.result.dataFiles.size(), 1u);
    // The face of z = 1 (the last two triangles) is sheared along x by its y.
    const std::string& file = i.result.dataFiles[0].second;
    // The text ends in "\r\n" at size - 2. Searching back from size - 3 skips that break and finds
    // the one before the last line, and + 2 steps over it.
    const std::string lastLine = file.substr(file.rfind("\r\n", file.size() - 3) + 2);
    EXPECT_EQ(lastLine, " 0   0   1   2   1   1   1   1   1 \r\n");
}

TEST(Objects, MeshPointsAreWrittenAsTheyAre) {
    TempDir dir;
    const Imported i =
        ImportText(dir, "mesh { triangle { <0, 0, 0>, <1.5, 0, 0>, <0, -.25, 1> } }\n");
    ASSERT_EQ(i.result.dataFiles.size(), 1u);
    // The name is the base plus a running number and the extension, the same one the record refers
    // to.
    EXPECT_EQ(i.result.dataFiles[0].first, dir.Path("out") + "_1.raw");
    // Each triangle is one line of nine numbers. A minus sign takes the place of one of the three
    // blanks between them, and -.25 has no zero before its point.
    EXPECT_EQ(i.result.dataFiles[0].second, " 0   0   0   1.5   0   0   0  -.25   1 \r\n");
}

}  // namespace
}  // namespace vexlor::testing
