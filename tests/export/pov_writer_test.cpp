/*
 * Runs single records through WritePovObject and compares the whole text with the expected lines.
 * A case carries its own CSG mode and group depth, so openers, members and ends of a group are
 * checked one at a time, with no scene around them. The table tests go through Check, which hands
 * each case to Pov. The mesh and Bezier tests first write a data file into the fixture's directory
 * and put its path into the record.
 */
#include "export/pov_writer.h"

#include <gtest/gtest.h>

#include "files/data_files.h"
#include "writer_test_support.h"

namespace vexlor {
namespace {

using testing::Lines;
using testing::SameText;

using Case = testing::WriterCase;

class PovWriter : public ::testing::Test, public testing::WriterFixture {
  protected:
    std::string Pov(const Case& c) {
        return Write(WritePovObject, c.record, c.texture, c.csgMode, c.exportDepth);
    }
    // EXPECT lets the loop go on after a mismatch, so one run names all the cases that fail.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) EXPECT_TRUE(SameText(Lines(c.lines), Pov(c))) << c.name;
    }
};

TEST_F(PovWriter, Primitives) {
    // Lengths are halved because the shapes are built around a centre: the cylinder of length 4
    // has its planes at -2 and 2, and the cone of height 3 is scaled by 1.5. The height field's
    // scale 2 1 2 becomes 1 .5 1 in the same way. The torus with R 3 and r 1 is a fourth-degree
    // equation: -2 * (9 + 1) gives -20 for x and z squared, 2 * (9 - 1) gives 16 for y squared,
    // and (9 - 1) squared gives the constant 64.
    Check({
        {"sphere: centre from the translation, colour from the catalogue",
         "SPH 2 0.0 0.0 0.0 1 -2 .5 1 1 1",
         "Red",
         0,
         0,
         {"// SPHERE", "object {", " sphere {<  1  -2   .5 > 2 }", " texture {color Red}", "}"}},
        {"sphere: the radius times a single scale shows fifteen digits",
         "SPH 1 30 0 0 0 0 0 .3 5 5",
         "Jade",
         0,
         0,
         {"// SPHERE", "object {", " sphere {<  0   0   0 > .300000011920929 }", " texture {Jade}",
          "}"}},
        {"box: scale and rotate, no translate",
         "BOX 0 45 0 0 0 0 2 1 1",
         "Jade",
         0,
         0,
         {"// BOX", "object {", " intersection{Cube", "       scale < 2.0 1.0 1.0>",
          "       rotate < 0.0 45.0 0.0>", " }", " texture {Jade}", "}"}},
        {"box: a mirror scale and tiny values write no transform; case counts",
         "BOX 0.000001 0 0 0 -0.00001 0 -1 1 -1",
         "red",
         0,
         0,
         {"// BOX", "object {", " intersection{Cube", " }", " texture {red}", "}"}},
        {"cylinder",
         "CYL 1 4 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "",
         0,
         0,
         {"// CYLINDER", "object {", " intersection {", "  intersection {",
          "   quadric {Cylinder_Y}", "   plane {<0.0 1.0 0.0> -2  inverse}",
          "   plane {<0.0 1.0 0.0>  2 }", "  }", "   scale < 1  1  1 >", " }", " texture {}", "}"}},
        {"cone with a rotation and translation",
         "CON .5 3 30 0 0 1.5 -2 0 1 1 1",
         "Blue",
         0,
         0,
         {"// CONE", "object {", " intersection {", "   intersection {Cone_Y",
          "         translate < 0 -1 0 >", "   } ", "   scale < .5   1.5   .5 >",
          "       rotate < 30.0 0.0 0.0>", "       translate < 1.5 -2.0 0.0>", " }",
          " texture {color Blue}", "}"}},
        {"ellipsoid",
         "ELI 1 2 .25 0.0 0.0 0.0 0.0 0.0 0.0 1 1 3",
         "Jade",
         0,
         0,
         {"// ELLIPSOID", "object {", " quadric {", "       <1 1 1>", "       <0 0 0>",
          "       <0 0 0>", "        -1.0", "   scale < 1   2   .25 >",
          "       scale < 1.0 1.0 3.0>", " }", " texture {Jade}", "}"}},
        {"torus R 3 r 1",
         "TOR 3 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Red",
         0,
         0,
         {"// TORUS", "object {", " quartic {",
          "  < 1.0   0.0   0.0    0.0     2.0   0.0   0.0   2.0   0.0 -2.000E1",
          "    0.0   0.0   0.0    0.0     0.0   0.0   0.0   0.0   0.0    0.0",
          "    1.0   0.0   0.0    2.0     0.0  1.600E1 0.0   0.0   0.0    0.0",
          "    1.0   0.0 -2.000E1 0.0   6.400E1>", " }", " texture {color Red}", "}"}},
        {"plane Y",
         "PLN Y 0.0 0.0 0.0 0.0 1 0.0 1 1 1",
         "Jade",
         0,
         0,
         {"// PLANE", "object {", "  quadric {Plane_XZ ", "       translate < 0.0 1.0 0.0>", "  }",
          " texture {Jade}", "}"}},
        {"plane with an unknown axis letter writes no quadric line",
         "PLN W 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Jade",
         0,
         0,
         {"// PLANE", "object {", "  }", " texture {Jade}", "}"}},
        {"height field: scaled by half, transform after the surface",
         "HFL mount.GIF 0 90 0 0 0 1 2 1 2",
         "Jade",
         0,
         0,
         {"// HEIGHT_FIELD", "object {", " height_field {gif \"mount.GIF\" water_level 0",
          "     scale <  1   .5   1 >", " }", " texture {Jade}", "       rotate < 0.0 90.0 0.0>",
          "       translate < 0.0 0.0 1.0>", "}"}},
        {"light: the entry is its colour, unchecked",
         "LTS 0.0 0.0 0.0 10 20 -5 .25 .25 .25",
         "Jade",
         0,
         0,
         {"// LIGHT_SOURCE", "object {", "  light_source{< 10   20  -5  > color Jade",
          "    // If you need a spotlight, use the statements below",
          "    // replace ? with proper values", "    //spotlight", "    //point_at < ? ? ? >",
          "    //radius ?", "    //falloff ?", "    //tightness ?", "  }", "}", ""}},
        {"light with an empty entry",
         "LTS 0.0 0.0 0.0 1 2 3 .25 .25 .25",
         "",
         0,
         0,
         {"// LIGHT_SOURCE", "object {", "  light_source{< 1   2   3  > color ",
          "    // If you need a spotlight, use the statements below",
          "    // replace ? with proper values", "    //spotlight", "    //point_at < ? ? ? >",
          "    //radius ?", "    //falloff ?", "    //tightness ?", "  }", "}", ""}},
    });
}

// Inside a CSG group the object wrapper and the texture are left out, since the end of the group
// writes them once for the whole tree. The heading goes too, except for the ellipsoid.
TEST_F(PovWriter, BareShapesInsideCsgGroups) {
    // The height field's transform moves. As an object of its own it is written after the texture,
    // but a bare shape has no wrapper to carry it, so the lines go inside the braces of
    // height_field. Its scale 2 2 2 is again halved to 1 1 1. A light keeps its colour even here.
    Check({
        {"sphere",
         "SPH 2 0.0 0.0 0.0 1 -2 .5 1 1 1",
         "Red",
         1,
         1,
         {" sphere {<  1  -2   .5 > 2 }"}},
        {"box",
         "BOX 0 0 0 0 0 0 2 2 2",
         "Red",
         1,
         2,
         {" intersection{Cube", "       scale < 2.0 2.0 2.0>", " }"}},
        {"ellipsoid keeps its comment",
         "ELI 1 1 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Red",
         1,
         1,
         {"// ELLIPSOID", " quadric {", "       <1 1 1>", "       <0 0 0>", "       <0 0 0>",
          "        -1.0", "   scale < 1   1   1 >", " }"}},
        {"plane",
         "PLN Z 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
         "Red",
         1,
         1,
         {"  quadric {Plane_XY ", "  }"}},
        {"height field keeps its transform inside the shape",
         "HFL a.tga 0 0 10 1 0 0 2 2 2",
         "Red",
         1,
         1,
         {" height_field {tga \"a.tga\" water_level 0", "     scale <  1   1   1 >",
          "       rotate < 0.0 0.0 10.0>", "       translate < 1.0 0.0 0.0>", " }"}},
        {"light writes neither wrapper nor empty line",
         "LTS 0.0 0.0 0.0 1 2 3 .25 .25 .25",
         "White",
         1,
         1,
         {"  light_source{< 1   2   3  > color White",
          "    // If you need a spotlight, use the statements below",
          "    // replace ? with proper values", "    //spotlight", "    //point_at < ? ? ? >",
          "    //radius ?", "    //falloff ?", "    //tightness ?", "  }"}},
    });
}

// The depth is the one after the record has taken effect: the outermost opener has 1, and the ENDF
// that closes the tree has 0. Only depth 1 adds the object wrapper, so deeper openers write just
// their own line.
TEST_F(PovWriter, GroupMarkers) {
    // An END closes its brace and drops its entry Red. ENDF in mode 1 adds the texture of the
    // whole tree and a second brace for the wrapper the outermost opener wrote. In mode 0 the same
    // ENDF closes a composite, which has one brace and no texture, only transform lines that are
    // commented out.
    Check({
        {"outermost union", "UNION", "", 1, 1, {" object {", "  union {"}},
        {"nested union", "UNION", "", 1, 2, {"  union {"}},
        {"outermost difference", "DIFFR", "", 1, 1, {" object {", "  difference {"}},
        {"nested intersection", "INTRS", "", 1, 3, {"  intersection {"}},
        {"an opener that leaves the depth below 1 gets no wrapper",
         "UNION",
         "",
         1,
         0,
         {"  union {"}},
        {"composite", "COMPS", "", 0, 1, {"composite{"}},
        {"inner end", "END", "Red", 1, 1, {" }"}},
        {"end of a CSG tree carries its texture",
         "ENDF",
         "Red",
         1,
         0,
         {" }", " texture {color Red}", "}"}},
        {"end of a composite",
         "ENDF",
         "Red",
         0,
         0,
         {" //scale < 1 1 1 >", " //rotate < 0 0 0 >", " //translate < 0 0 0 >", "}"}},
    });
}

TEST_F(PovWriter, KindsWithoutAPovFormWriteNothing) {
    // The output must be empty, without even a heading or wrapper. The list also holds an unknown
    // kind and an empty record, which must pass without output as well.
    for (const char* record :
         {"PTH curve.dat 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "CSG x 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1",
          "POL 0 0 1 0 0 1 0.0 0.0 0.0 0.0 0.0 0.0 1 1 1", "XYZ 1 2", ""})
        EXPECT_EQ(Write(WritePovObject, record, "Red", 0, 0), "") << record;
}

TEST_F(PovWriter, MeshReadsItsTriangleFileAndDropsAnIncompleteTriangle) {
    // The path goes into the record in full, so the writer finds the file whatever the current
    // directory is.
    const std::string file = dir.Path("mesh.tri");
    // Two triangles and four numbers of a third.
    testing::WriteFile(file, TriangleFileText({{Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}},
                                               {Vec3{0, 0, 1}, Vec3{-.5f, 0, 1}, Vec3{0, 2.5f, 1}}},
                                              TriangleNumbers::Exp) +
                                 "1 2 3 4\r\n");
    // The place before a number holds a blank or its minus sign, so -.5 follows the bracket
    // directly where 0 has a blank before it. The zero before the decimal point is dropped.
    const std::string triangle1 = "   triangle {< 0   0   0 > < 1   0   0 > < 0   1   0 >}";
    const std::string triangle2 = "   triangle {< 0   0   1 > <-.5   0   1 > < 0   2.5   1 >}";
    // The file holds 22 numbers. Nine make a triangle, so two triangles use 18 and the last four
    // are dropped. The rotation follows the texture, outside the union.
    EXPECT_TRUE(
        SameText(Lines({"// RAW DATA", "object{", "  union {", triangle1, triangle2, " }",
                        " texture {Jade}", "       rotate < 0.0 0.0 90.0>", "}"}),
                 Write(WritePovObject, "SWP " + file + " 0 0 90 0 0 0 1 1 1", "Jade", 0, 0)));
    EXPECT_TRUE(
        SameText(Lines({"  union {", triangle1, triangle2, " }"}),
                 Write(WritePovObject, "RAW " + file + " 0 0 0 0 0 0 1 1 1", "Jade", 1, 1)));
}

TEST_F(PovWriter, MeshWithoutItsFileWritesTheEnclosingLinesOnly) {
    const std::string missing = dir.Path("missing.tri");
    testing::WriteFile(dir.Path("empty.tri"), "");
    // A missing file and an empty one must give this same text: a union without triangles, still
    // with its texture and closing brace.
    const std::string expected =
        Lines({"// RAW DATA", "object{", "  union {", " }", " texture {Jade}", "}"});
    EXPECT_TRUE(SameText(
        expected, Write(WritePovObject, "RAW " + missing + " 0 0 0 0 0 0 1 1 1", "Jade", 0, 0)));
    EXPECT_TRUE(SameText(
        expected, Write(WritePovObject, "RAW " + dir.Path("empty.tri") + " 0 0 0 0 0 0 1 1 1",
                        "Jade", 0, 0)));
}

TEST_F(PovWriter, BezierPatchesAsTheyAreOnePerObject) {
    std::string points;
    // 32 points are two patches of 16. The x runs from 0 to 3 along a row and the y from 0 to 7
    // over the rows, so the second patch starts at k 16 with y 4.
    for (int k = 0; k < 32; ++k)
        points += std::to_string(k % 4) + " " + std::to_string(k / 4) + " 0\r\n";
    points += "7 7\r\n";  // part of a third patch: dropped
    testing::WriteFile(dir.Path("two.bez"), points);
    std::vector<std::string> expected;
    for (int patch = 0; patch < 2; ++patch) {
        // Heading, wrapper and texture are repeated for each patch, so one record can give several
        // objects.
        expected.insert(expected.end(), {"// BEZIER PATCH", "object{", "     bicubic_patch{1 8 8"});
        for (int row = 0; row < 4; ++row) {
            const std::string y = std::to_string(patch * 4 + row);
            expected.push_back("      < 0   " + y + "   0 >  < 1   " + y + "   0 >  < 2   " + y +
                               "   0 >  < 3   " + y + "   0 > ");
        }
        expected.insert(expected.end(), {"     }", " texture {color Red}", "}"});
    }
    // The record's transform is not written: the control points are taken as they are.
    EXPECT_TRUE(SameText(
        Lines(expected),
        Write(WritePovObject, "BEZ " + dir.Path("two.bez") + " 0 0 45 1 1 1 2 2 2", "Red", 0, 0)));
    // Unlike a mesh, a Bezier record without its file writes nothing, because the wrapper comes
    // with each patch and there is none.
    EXPECT_EQ(
        Write(WritePovObject, "BEZ " + dir.Path("none.bez") + " 0 0 0 0 0 0 1 1 1", "Red", 0, 0),
        "");
}

}  // namespace
}  // namespace vexlor
