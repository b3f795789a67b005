/*
 * Compares the text that WritePolyrayObject produces for single records with the exact lines
 * expected, down to spaces and blank lines. Simple records go through a table, while meshes and
 * Bezier patches first put a data file into the fixture's temporary directory and name it in the
 * record. Besides the record and its texture, each call passes a CSG mode and an export depth,
 * because these decide whether group markers and patch surfaces are written. No state is carried
 * from one record to the next by the tests: a group's start and end are checked as separate calls
 * with the depth given by hand.
 */
#include "export/polyray_writer.h"

#include <gtest/gtest.h>

#include "files/data_files.h"
#include "writer_test_support.h"

namespace vexlor {
namespace {

using testing::Lines;
using testing::SameText;

using Case = testing::WriterCase;

class PolyrayWriter : public ::testing::Test, public testing::WriterFixture {
  protected:
    // Uses EXPECT, so one wrong case does not hide the ones after it, and the case name is added
    // to the failure to tell the rows apart.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases)
            EXPECT_TRUE(SameText(Lines(c.lines), Write(WritePolyrayObject, c.record, c.texture,
                                                       c.csgMode, c.exportDepth)))
                << c.name;
    }
};

TEST_F(PolyrayWriter, Primitives) {
    // Transform lines come in the order scale, rotate, translate, and one that would change
    // nothing is left out. A catalogue colour gets a full surface block, another texture name is
    // written bare, and an empty texture still leaves a line of three spaces. Lights differ: they
    // have no object frame, keep the coordinates as spelled in the record and give the colour
    // without a keyword.
    Check({
        {"cylinder with a catalogue colour",
         "CYL 1 4 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Red",
         0,
         0,
         {"// CYLINDER", "object {", "    cylinder <0.0, -2.0,0.0>, <0.0, 2.0, 0.0>, 1.0",
          " texture { surface {color Red}}", "}", ""}},
        {"cone",
         "CON .5 2 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Jade",
         0,
         0,
         {"// CONE", "object {", "    cone <0.0, -2.0,0.0>, 0.5, <0.0, 0.0, 0.0>, 0.0", "   Jade",
          "}", ""}},
        {"torus",
         "TOR 3 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Jade",
         0,
         0,
         {"// TORUS", "object {", "    torus 3.0,1.0, < 0.0, 0.0, 0.0>, <0.0, 1.0, 0.0>", "   Jade",
          "}", ""}},
        {"sphere: centre from the translation, no transform lines",
         "SPH 2 0 45 0 1 0 -.5 1 3 3",
         "Jade",
         0,
         0,
         {"// SPHERE", "object {", " sphere < 1.0,0.0,-0.5>, 2.0", "   Jade", "}"}},
        {"sphere: radius times scale in single precision",
         "SPH 1 0 0 0 0 0 0 .3 1 1",
         "",
         0,
         0,
         {"// SPHERE", "object {", " sphere < 0.0,0.0,0.0>, 0.3", "   ", "}"}},
        {"box rotated only",
         "BOX 0 0 30 0 0 0 1 1 1",
         "Jade",
         0,
         0,
         {"// BOX", "object {", "    box <-1, -1, -1>, <1, 1, 1>", "    rotate < 0.0,0.0,30.0>",
          "   Jade", "}", ""}},
        {"box scaled, rotated and moved",
         "BOX 0 0 30 1 -2 .25 2 3 4",
         "Jade",
         0,
         0,
         {"// BOX", "object {", "    box <-1, -1, -1>, <1, 1, 1>", "    scale < 2.0,3.0,4.0>",
          "    rotate < 0.0,0.0,30.0>", "    translate < 1.0,-2.0,0.25>", "   Jade", "}", ""}},
        {"ellipsoid",
         "ELI 1 2 .5 0.0 0.0 0.0 0.0 0.0 0.0 -1 1 1",
         "Blue",
         0,
         0,
         {"// ELLIPSOID", "object {", " sphere <0.0, 0.0, 0.0>, 1", "   scale <1.0, 2.0, 0.5>",
          " texture { surface {color Blue}}", "}"}},
        {"plane X",
         "PLN X 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Jade",
         0,
         0,
         {"// PLANE (Polygon)", "object {", "// normal in X direction",
          "  polygon 4, <0,-1,1>, <0,1,1>, <0,1,-1>, <0,-1,-1>", "   Jade", "}", ""}},
        {"plane Y",
         "PLN Y 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Jade",
         0,
         0,
         {"// PLANE (Polygon)", "object {", "// normal in Y direction",
          "  polygon 4, <-1,0,1>, <-1,0,-1>, <1,0,-1>, <1,0,1>", "   Jade", "}", ""}},
        {"plane Z",
         "PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Jade",
         0,
         0,
         {"// PLANE (Polygon)", "object {", "// normal in Z direction",
          "  polygon 4, <-1,1,0>, <1,1,0>, <1,-1,0>, <-1,-1,0>", "   Jade", "}", ""}},
        {"plane with an unknown letter",
         "PLN Q 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Jade",
         0,
         0,
         {"// PLANE (Polygon)", "object {", "   Jade", "}", ""}},
        {"height field: a scale of 2 halves to 1 and writes no scale line",
         "HFL hills.gif 0 0 0 0 0 0 2 2 2",
         "Jade",
         0,
         0,
         {"// HEIGHT_FIELD", "object {", " height_field \"hills.gif\"", "   Jade", "}"}},
        {"height field scaled",
         "HFL hills.gif 0 0 0 0 0 0 1 4 2",
         "Jade",
         0,
         0,
         {"// HEIGHT_FIELD", "object {", " height_field \"hills.gif\"", "    scale < 0.5,2.0,1.0>",
          "   Jade", "}"}},
        {"light with a colour",
         "LTS 0.0 0.0 0.0 10 20 -5 .25 .25 .25",
         "White",
         0,
         0,
         {"// LIGHT_SOURCE", "  light White, < 10 ,  20 , -5  >", ""}},
        {"light without a colour",
         "LTS 0.0 0.0 0.0 10 20 -5 .25 .25 .25",
         "",
         0,
         0,
         {"// LIGHT_SOURCE", "  light < 10 ,  20 , -5  >", ""}},
        {"a primitive inside a CSG group is still a complete object",
         "SPH 1 0 0 0 0 0 0 1 1 1",
         "Red",
         1,
         2,
         {"// SPHERE", "object {", " sphere < 0.0,0.0,0.0>, 1.0", " texture { surface {color Red}}",
          "}"}},
    });
}

// Only the outermost group reaches the file, as Polyray text for one object. An opener counts
// itself in the depth, so the outermost one arrives with 1 and a nested one with 2; an end arrives
// with the depth left after it, so 0 closes the outermost group and 1 is still inside it.
TEST_F(PolyrayWriter, GroupMarkers) {
    // The fourth value is the CSG mode and the fifth the depth. The rows that write a marker occur
    // with mode 0 as well as 1, so the depth is what decides.
    Check({
        {"outermost union", "UNION", "", 1, 1, {"// CSG START", "object {"}},
        {"outermost composite", "COMPS", "", 0, 1, {"// CSG START", "object {"}},
        {"nested difference writes nothing", "DIFFR", "", 1, 2, {}},
        {"an opener at depth 0 writes nothing", "INTRS", "", 1, 0, {}},
        {"inner end writes nothing", "END", "Red", 1, 1, {}},
        {"end of the group with its surface",
         "ENDF",
         "Red",
         1,
         0,
         {" texture { surface {color Red}}", "}", "// CSG END", ""}},
        {"end of the group without a surface", "ENDF", "", 0, 0, {"   ", "}", "// CSG END", ""}},
    });
}

// An unknown kind and an empty record are treated like the known kinds that have no Polyray form:
// no output at all, not even a comment or an empty frame, although a texture is given.
TEST_F(PolyrayWriter, KindsWithoutAPolyrayFormWriteNothing) {
    for (const char* record :
         {"PTH curve.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "CSG x 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
          "POL 0 0 1 0 0 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "XYZ", ""})
        EXPECT_EQ(Write(WritePolyrayObject, record, "Red", 0, 0), "") << record;
}

// Triangles are joined by "+" inside one outer object, and the transform and texture follow once,
// after the last triangle.
TEST_F(PolyrayWriter, MeshIsASumOfTriangles) {
    const std::string file = dir.Path("mesh.tri");
    // The last row has eight numbers where a triangle needs nine. It must be dropped, and no "+"
    // may be left waiting for it.
    testing::WriteFile(file, TriangleFileText({{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}},
                                               {Vec3{0, 0, 1}, Vec3{-.5f, 0, 1}, Vec3{0, 2.5f, 1}}},
                                              TriangleNumbers::Print) +
                                 "1 2 3 4 5 6 7 8\r\n");
    EXPECT_TRUE(SameText(
        Lines({"// RAW DATA", "object{", " object {", "   polygon 3,", "    <0.0,0.0,0.0>,",
               "    <1.0,0.0,0.0>,", "    <0.0,1.0,0.0> ", " }", "+", " object {", "   polygon 3,",
               "    <0.0,0.0,1.0>,", "    <-0.5,0.0,1.0>,", "    <0.0,2.5,1.0> ", " }",
               "    translate < 0.0,0.0,3.0>", "   Jade", "}"}),
        Write(WritePolyrayObject, "SWP " + file + " 0 0 0 0 0 3 1 1 1", "Jade", 0, 0)));
}

// Only the triangles are lost with the file; the scale line, the texture and both braces stay.
TEST_F(PolyrayWriter, MeshWithoutItsFileKeepsItsFrame) {
    EXPECT_TRUE(
        SameText(Lines({"// RAW DATA", "object{", "    scale < 2.0,2.0,2.0>", "   Jade", "}"}),
                 Write(WritePolyrayObject, "RAW " + dir.Path("missing.tri") + " 0 0 0 0 0 0 2 2 2",
                       "Jade", 0, 0)));
}

// Builds the sixteen expected points of one patch, matching the numbers that the PolyrayBezier
// constructor writes. Row 2 of patch 1 has y = 1 * 4 + 2 = 6, so it reads 6.0 in all four points.
// The last row has no comma, since nothing follows it in the patch.
std::vector<std::string> PatchRows(int patch) {
    std::vector<std::string> rows;
    for (int row = 0; row < 4; ++row) {
        const std::string y = std::to_string(patch * 4 + row) + ".0";
        rows.push_back("      <0.0," + y + ",0.0>, <1.0," + y + ",0.0>, <2.0," + y +
                       ",0.0>, <3.0," + y + ",0.0>" + (row < 3 ? "," : ""));
    }
    return rows;
}

class PolyrayBezier : public PolyrayWriter {
  protected:
    // Writes 32 points, which is two patches of 16. Point k has x = k % 4 and y = k / 4, so point
    // 27 is 3 6 0, the last point of row 2 in the second patch. As y keeps rising across the
    // patches, a swapped or repeated patch would show in the text.
    PolyrayBezier() {
        std::string points;
        for (int k = 0; k < 32; ++k)
            points += std::to_string(k % 4) + " " + std::to_string(k / 4) + " 0\r\n";
        points += "9 9 9 9\r\n";  // part of a third patch: dropped, and no "+" before it
        testing::WriteFile(dir.Path("two.bez"), points);
    }
    std::string Record() const { return "BEZ " + dir.Path("two.bez") + " 0 0 0 0 0 0 1 1 1"; }
};

// With CSG mode 0 each patch is wrapped in its own object and carries the surface, so the outer
// object closes without one.
TEST_F(PolyrayBezier, OutsideGroupsEachPatchIsAnObjectWithItsSurface) {
    std::vector<std::string> expected = {"object{"};
    for (int patch = 0; patch < 2; ++patch) {
        expected.insert(expected.end(),
                        {"// BEZIER PATCH", "object{", "     bezier 2, 0.05, 3, 3,"});
        for (const auto& row : PatchRows(patch)) expected.push_back(row);
        expected.insert(expected.end(), {" texture { surface {color Red}}", "}"});
        // The "+" goes between patches only, so there is none after the second.
        if (patch == 0) expected.push_back("+");
    }
    expected.insert(expected.end(), {"}", ""});
    EXPECT_TRUE(SameText(Lines(expected), Write(WritePolyrayObject, Record(), "Red", 0, 0)));
}

// With CSG mode 1 the patches stand directly in the outer object, with no heading or frame of
// their own. Red is passed in all the same, to show that it is left out.
TEST_F(PolyrayBezier, InsideACsgGroupThePatchesHaveNoSurfaces) {
    std::vector<std::string> expected = {"object{", "     bezier 2, 0.05, 3, 3,"};
    for (const auto& row : PatchRows(0)) expected.push_back(row);
    expected.insert(expected.end(), {"+", "     bezier 2, 0.05, 3, 3,"});
    for (const auto& row : PatchRows(1)) expected.push_back(row);
    expected.insert(expected.end(), {"}", ""});
    EXPECT_TRUE(SameText(Lines(expected), Write(WritePolyrayObject, Record(), "Red", 1, 1)));
}

// Unlike a mesh without its file, the empty Bezier object has no texture line, because surfaces
// are written with the patches and there are none.
TEST_F(PolyrayBezier, AMissingFileGivesAnEmptyObject) {
    EXPECT_TRUE(SameText(Lines({"object{", "}", ""}),
                         Write(WritePolyrayObject,
                               "BEZ " + dir.Path("none.bez") + " 0 0 0 0 0 0 1 1 1", "Red", 0, 0)));
}

}  // namespace
}  // namespace vexlor
