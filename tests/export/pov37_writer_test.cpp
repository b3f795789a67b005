// The POV-Ray 3.7 writer: each kind's statement, the texture forms, and how groups become
// POV-Ray's CSG when their bracketing is odd.

#include "export/pov37_writer.h"

#include <gtest/gtest.h>

#include "export/pov37_scene.h"
#include "files/data_files.h"
#include "state/app.h"
#include "support/test_app.h"
#include "support/working_directory.h"

namespace vexlor {
namespace {

using testing::WriteFile;

// bare marks a group member: without an entry of its own it gets no texture line, as the group
// supplies one.
struct ShapeCase {
    const char* name;
    std::string record;
    std::string texture;
    bool bare;
    std::vector<std::string> lines;
};

class Pov37Shapes : public ::testing::Test {
  protected:
    // The user's catalogue holds a colour POV-Ray declares, Red, and one it does not, Cherry. The
    // writer must go by POV-Ray's names and not by this file.
    Pov37Shapes() : cwd(dir.Dir()) { WriteFile("colors.pv", "Red\r\nCherry\r\n"); }
    // The file's lines: a big mesh comes as one piece of several.
    std::vector<std::string> Write(const std::string& record, const std::string& texture,
                                   bool bare) {
        std::vector<std::string> pieces, lines;
        WritePov37Shape(pieces, record, texture, bare, context);
        for (const std::string& piece : pieces)
            for (size_t start = 0;;) {
                // For the last line find returns npos; substr then takes the rest of the piece,
                // and the loop has to end before start is moved on from npos.
                const size_t end = piece.find("\r\n", start);
                lines.push_back(piece.substr(start, end - start));
                if (end == std::string::npos) break;
                start = end + 2;
            }
        return lines;
    }
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd;
    // Shared by the Write calls of one test, so notes, missing images and unreadable files pile up
    // in the order they were met. The lists checked at the end of a test depend on that order.
    Pov37Context context;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

// The last nine numbers of a record are rotation, translation and scale, three each. POV-Ray
// applies the modifiers in the order they are written, so scale and rotate must not be swapped: a
// box is scaled first, a cylinder rotated first. Modifiers that change nothing are left out.
TEST_F(Pov37Shapes, EachKindInTheOrderTheViewDrawsIt) {
    // A shape without an entry gets this default grey when it stands alone and nothing when it is
    // bare. An entry of its own is written in both cases.
    const std::string grey = std::string("  ") + Pov37DefaultTexture;
    // Some sizes traced: a cylinder of height 4 runs from -2 to 2. A sphere of radius 2 with x
    // scale -.5 gets radius 1, the magnitude of the product. Zero sizes are replaced, since a flat
    // solid could not be rendered as one: a cylinder of radius 1 and height 0 runs from -.0005 to
    // .0005, and an ellipsoid of 2, 0, 1 gets .002, a thousandth of its largest radius. 1e400 does
    // not fit the number type, so that object becomes a comment line.
    const ShapeCase cases[] = {
        {"box: scaled, then rotated",
         "BOX 0 45 0 1 -2 .5 2 1 1",
         "Red",
         false,
         {"box { <-1, -1, -1>, <1, 1, 1>", "  scale <2, 1, 1>", "  rotate <0, 45, 0>",
          "  translate <1, -2, .5>", "  texture { pigment { color Red } }", "}"}},
        {"cylinder: rotated, then scaled",
         "CYL 1 4 30 0 0 0 0 0 1 2 1",
         "",
         false,
         {"cylinder { <0, -2, 0>, <0, 2, 0>, 1", "  rotate <30, 0, 0>", "  scale <1, 2, 1>", grey,
          "}"}},
        {"cone: apex at the origin, bare in a group",
         "CON .5 2 0 0 0 0 1 0 1 1 1",
         "",
         true,
         {"cone { <0, -2, 0>, .5, <0, 0, 0>, 0", "  translate <0, 1, 0>", "}"}},
        {"sphere: centre is the translation, x scale only, no rotation",
         "SPH 2 10 20 30 1 -2 .5 -.5 3 3",
         "Orange",
         false,
         {"sphere { <1, -2, .5>, 1", "  texture { pigment { color Orange } }", "}"}},
        {"a colour of the user's catalogue that POV-Ray does not declare is grey",
         "SPH 1 0 0 0 0 0 0 1 1 1",
         "Cherry",
         false,
         {"sphere { <0, 0, 0>, 1",
          "  // The texture Cherry is not one POV-Ray knows: the default grey instead", grey, "}"}},
        {"the program's own colour, written from its numbers",
         "SPH 1 0 0 0 0 0 0 1 1 1",
         "rgb <1.50, -0.25, 1e-1>",
         false,
         {"sphere { <0, 0, 0>, 1", "  texture { pigment { color rgb <1.5, -.25, .1> } }", "}"}},
        {"a member's own entry shows even in a group",
         "SPH 1 0 0 0 0 0 0 1 1 1",
         "Jade",
         true,
         {"sphere { <0, 0, 0>, 1", "  texture { Jade }", "}"}},
        {"a negative torus radius is its magnitude",
         "TOR -1 .3 0 0 0 0 0 0 1 1 1",
         "",
         true,
         {"torus { 1, .3", "}"}},
        {"a flat cylinder keeps a thousandth of its size",
         "CYL 1 0 30 0 0 0 0 0 1 1 1",
         "",
         true,
         {"cylinder { <0, -5E-04, 0>, <0, 5E-04, 0>, 1", "  rotate <30, 0, 0>", "}"}},
        {"a flat ellipsoid too",
         "ELI 2 0 1 0 0 0 0 0 0 1 1 1",
         "",
         true,
         {"sphere { <0, 0, 0>, 1", "  scale <2, .002, 1>", "}"}},
        {"a number out of range leaves the object out",
         "SPH 1e400 0 0 0 0 0 0 1 1 1",
         "",
         false,
         {"// SPH left out: a number is out of range"}},
        {"ellipsoid: a scaled sphere",
         "ELI 1 2 3 0 0 90 0 0 0 1 1 1",
         "Jade",
         false,
         {"sphere { <0, 0, 0>, 1", "  scale <1, 2, 3>", "  rotate <0, 0, 90>", "  texture { Jade }",
          "}"}},
        {"torus around Y",
         "TOR 3 1 0 0 0 0 0 0 1 1 1",
         "Blue",
         false,
         {"torus { 3, 1", "  texture { pigment { color Blue } }", "}"}},
        {"plane, lower-case axis",
         "PLN y 0 0 0 0 -1 0 1 1 1",
         "",
         true,
         {"plane { y, 0", "  translate <0, -1, 0>", "}"}},
        {"plane of another letter is the z plane as drawn",
         "PLN Q 0 0 0 0 0 0 1 1 1",
         "",
         true,
         {"plane { z, 0", "}"}},
        {"a zero scale factor renders the flat shape",
         "BOX 0 0 0 0 0 0 1 0 1",
         "",
         true,
         {"box { <-1, -1, -1>, <1, 1, 1>", "  scale <1, .001, 1>", "}"}},
        {"a polygon is a triangle in the z = 0 plane",
         "POL 0 0 1 0 0 1 0 0 0 0 0 0 1 1 1",
         "",
         true,
         {"triangle { <0, 0, 0>, <1, 0, 0>, <0, 1, 0>", "}"}},
        {"a path has no surface",
         "PTH p.dat 0 0 0 0 0 0 1 1 1",
         "",
         false,
         {"// PATH \"p.dat\": a path has no surface"}},
    };
    for (const ShapeCase& c : cases)
        EXPECT_TRUE(testing::SameText(Joined(c.lines), Joined(Write(c.record, c.texture, c.bare))))
            << c.name;
}

TEST_F(Pov37Shapes, HeightFieldsByImageTypeAndMissingOnes) {
    WriteFile("hill.JPG", "x");
    WriteFile("hill.xyz", "x");
    // The extension decides, whatever its case, and the content is not checked: this file holds a
    // single x.
    EXPECT_TRUE(testing::SameText("height_field { jpeg \"hill.JPG\"\n  scale <2, 1, 2>\n}\n",
                                  Joined(Write("HFL hill.JPG 0 0 0 0 0 0 2 1 2", "", true))));
    EXPECT_TRUE(testing::SameText(
        "// HEIGHT_FIELD \"hill.xyz\" left out: POV-Ray does not read this image type\n",
        Joined(Write("HFL hill.xyz 0 0 0 0 0 0 1 1 1", "", true))));
    // An image that exists but is of an unknown type is not a missing one; it goes into the notes
    // instead.
    EXPECT_TRUE(context.missingImages.empty());
    EXPECT_TRUE(
        testing::SameText("// HEIGHT_FIELD \"gone.png\" left out: the image file is missing\n",
                          Joined(Write("HFL gone.png 0 0 0 0 0 0 1 1 1", "", true))));
    EXPECT_EQ(context.missingImages, std::vector<std::string>{"gone.png"});
    // Every image type POV-Ray reads, by its name or, without a telling name, by its content;
    // a name the scene cannot quote is left out and named.
    WriteFile("hill.bmp", "BM");
    // Without a telling extension the first bytes decide: BM gives bmp, and the PNG signature in
    // hill.dat below gives png. hill.xyz was refused because neither its name nor its content says
    // anything.
    WriteFile("hill", "BM....");
    WriteFile("hill.dat", "\x89PNG....");
    WriteFile("hi\\ll.png", "x");
    EXPECT_TRUE(testing::SameText("height_field { bmp \"hill.bmp\"\n}\n",
                                  Joined(Write("HFL hill.bmp 0 0 0 0 0 0 1 1 1", "", true))));
    EXPECT_TRUE(testing::SameText("height_field { bmp \"hill\"\n}\n",
                                  Joined(Write("HFL hill 0 0 0 0 0 0 1 1 1", "", true))));
    EXPECT_TRUE(testing::SameText("height_field { png \"hill.dat\"\n}\n",
                                  Joined(Write("HFL hill.dat 0 0 0 0 0 0 1 1 1", "", true))));
    EXPECT_TRUE(testing::SameText(
        "// HEIGHT_FIELD \"hi\\ll.png\" left out: its name cannot be written in a scene\n",
        Joined(Write("HFL hi\\ll.png 0 0 0 0 0 0 1 1 1", "", true))));
    // The number is 0 and the kind empty because Write calls the writer directly, with no object
    // set in the context. gone.png has no note, as it is listed in missingImages.
    EXPECT_EQ(context.notes,
              (std::vector<std::string>{
                  "Object 0 (): POV-Ray does not read the image type of hill.xyz; the height field "
                  "was left out.",
                  "Object 0 (): the height-field image name hi\\ll.png holds a character a POV-Ray "
                  "scene cannot quote; it was left out."}));
}

TEST_F(Pov37Shapes, MeshesDropFlatTrianglesAndBigOnesShareTheirCorners) {
    // Three corners on one line: the triangle has no area and must not reach the scene. A mesh
    // made of nothing else is left out as a whole, as flat.tri shows.
    const Triangle flat = {Vec3{0, 0, 0}, Vec3{1, 1, 1}, Vec3{2, 2, 2}};
    const Triangle real = {Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{0, 1, 0}};
    WriteFile("small.tri", TriangleFileText({flat, real}, TriangleNumbers::Exp));
    // The inside_vector gives the mesh an inside, without which POV-Ray could not use it to cut in
    // a difference or an intersection.
    EXPECT_TRUE(
        testing::SameText("mesh {\n  triangle { <0, 0, 0>, <1, 0, 0>, <0, 1, 0> }\n"
                          "  inside_vector <0, 0, 1>\n}\n",
                          Joined(Write("RAW small.tri 0 0 0 0 0 0 1 1 1", "", true))));
    WriteFile("flat.tri", TriangleFileText({flat}, TriangleNumbers::Exp));
    EXPECT_TRUE(testing::SameText("// MESH \"flat.tri\" left out: it holds no triangle\n",
                                  Joined(Write("SWP flat.tri 0 0 0 0 0 0 1 1 1", "", true))));
    EXPECT_TRUE(
        testing::SameText("// MESH \"none.tri\" left out: the triangle file cannot be read\n",
                          Joined(Write("SWP none.tri 0 0 0 0 0 0 1 1 1", "", true))));
    EXPECT_TRUE(
        testing::SameText("// BEZIER \"none.bez\" left out: the patch file cannot be read\n",
                          Joined(Write("BEZ none.bez 0 0 0 0 0 0 1 1 1", "", true))));
    // none.tri fails a second time here, now under RAW, and still appears once in the list.
    // flat.tri is absent from it because it could be read.
    Write("RAW none.tri 0 0 0 0 0 0 1 1 1", "", true);
    // Named once each, as the other writers name them.
    EXPECT_EQ(context.unreadable, (std::vector<std::string>{"none.tri", "none.bez"}));

    // A strip of 600 triangles over 602 corners.
    std::vector<Triangle> strip;
    // Each pair of triangles fills one unit square, x being i / 2 in whole numbers from 0 to 299.
    // The strip thus has 301 columns of 2 corners, 602 in all, where 600 separate triangles would
    // write 1800.
    for (int i = 0; i < 600; ++i) {
        const auto x = static_cast<float>(i / 2);
        strip.push_back(i % 2 ? Triangle{Vec3{x + 1, 0, 0}, Vec3{x + 1, 1, 0}, Vec3{x, 1, 0}}
                              : Triangle{Vec3{x, 0, 0}, Vec3{x + 1, 0, 0}, Vec3{x, 1, 0}});
    }
    WriteFile("strip.tri", TriangleFileText(strip, TriangleNumbers::Print));
    const std::vector<std::string> lines = Write("SWP strip.tri 0 0 0 0 0 0 1 1 1", "", true);
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[0], "mesh2 {");
    EXPECT_EQ(lines[1], "  vertex_vectors { 602");
    EXPECT_EQ(lines[604], "  }");
    EXPECT_EQ(lines[605], "  face_indices { 600");
    // Corners are numbered in the order they are first met. The first triangle brings 0, 1 and 2;
    // the second reuses 1 and 2 and adds just the corner (1, 1, 0) as 3, which gives <1, 3, 2>.
    EXPECT_EQ(lines[606], "    , <0, 1, 2>");
    EXPECT_EQ(lines[607], "    , <1, 3, 2>");
}

TEST(Pov37Texture, EachFormOfTheEntry) {
    // An entry is either a known name, the program's own rgb form or replaced as a whole. It is
    // never copied through in part, so text that would close the texture and go on with its own
    // directives, as in the last row, does not reach the scene. Accepted numbers are written anew:
    // -0.0 becomes 0, 2. becomes 2 and 1E+00 becomes 1.
    const struct {
        const char* entry;
        const char* texture;
        bool noted;
    } cases[] = {
        {"Red", "texture { pigment { color Red } }", false},
        {"Clear", "texture { pigment { color Clear } }", false},
        {"Jade", "texture { Jade }", false},
        {"Gold_Metal", "texture { Gold_Metal }", false},
        {"", Pov37DefaultTexture, false},
        {"rgb <1, 0, .5>", "texture { pigment { color rgb <1, 0, .5> } }", false},
        {"rgb <-0.0, 2., 1E+00>", "texture { pigment { color rgb <0, 2, 1> } }", false},
        // Anything else, however close, is the default grey with a note.
        {"Gold_metal", Pov37DefaultTexture, true},
        {"red", Pov37DefaultTexture, true},
        {"rgb<1,0,0>", Pov37DefaultTexture, true},
        {"rgb <1, 0, 0> ", Pov37DefaultTexture, true},
        {"rgb <1, 0>", Pov37DefaultTexture, true},
        {"rgb <1, 0, 0, 0>", Pov37DefaultTexture, true},
        {"rgb <1, 0, 1e400>", Pov37DefaultTexture, true},
        {"rgb <1, 0, x>", Pov37DefaultTexture, true},
        {"rgb <1, 0, .>", Pov37DefaultTexture, true},
        {"1.5", Pov37DefaultTexture, true},
        {"Red }", Pov37DefaultTexture, true},
        {"pigment { Red } } } #fopen F concat(chr(47), \"tmp\") write", Pov37DefaultTexture, true},
    };
    for (const auto& c : cases) {
        // A fresh context for each entry, so that the number of notes belongs to this entry alone.
        // An empty entry is the ordinary default and gets no note.
        Pov37Context context;
        EXPECT_EQ(Pov37Texture(c.entry, context), c.texture) << c.entry;
        EXPECT_EQ(context.notes.size(), c.noted ? 1u : 0u) << c.entry;
    }
}

TEST(Pov37Light, ColoursOnlyWhiteOtherwiseWithANote) {
    // Of the record's numbers just the translation is used: 10 20 30 1 -2 3 puts the light at <1,
    // -2, 3>. Clear is written by its red, green and blue parts, so its transparency does not
    // reach the light. Where the entry is no usable colour, a comment in the scene and a note to
    // the user both say why the light is White.
    const struct {
        const char* record;
        const char* entry;
        std::vector<std::string> lines;
        const char* note;
    } cases[] = {
        {"LTS 10 20 30 1 -2 3 .25 .25 .25", "", {"light_source { <1, -2, 3> color White }"}, ""},
        {"LTS 0 0 0 0 0 0 .25 .25 .25", "Orange", {"light_source { <0, 0, 0> color Orange }"}, ""},
        {"LTS 0 0 0 0 0 0 1 1 1",
         "rgb <.5, .5, 1>",
         {"light_source { <0, 0, 0> color rgb <.5, .5, 1> }"},
         ""},
        {"LTS 0 0 0 0 0 0 1 1 1",
         "Clear",
         {"light_source { <0, 0, 0> color rgb <Clear.red, Clear.green, Clear.blue> }"},
         ""},
        {"LTS 0.0 0.0 0.0 10 20 -15 .25 .25 .25",
         "Jade",
         {"// The light's entry Jade is a texture, not a colour: White",
          "light_source { <10, 20, -15> color White }"},
         "Object 0 (): the texture Jade is not a colour; the light shines White."},
        {"LTS 0 0 0 0 0 0 1 1 1",
         "Bright_red",
         {"// The light's entry Bright_red is not a colour POV-Ray knows: White",
          "light_source { <0, 0, 0> color White }"},
         "Object 0 (): the texture Bright_red is not a colour POV-Ray knows; the light shines "
         "White."},
    };
    for (const auto& c : cases) {
        Pov37Context context;
        EXPECT_EQ(Pov37Light(c.record, c.entry, context), c.lines) << c.entry;
        // An empty expected note means that there must be none; otherwise the first note is
        // compared.
        EXPECT_EQ(context.notes.empty() ? std::string() : context.notes.front(), c.note);
    }
}

// The lines after the camera block of a whole scene.
std::string Body(const std::vector<std::pair<std::string, std::string>>& records) {
    testing::TestApp t;
    for (const auto& [record, texture] : records) {
        AppendRecord(t.app, record);
        // Entries are numbered from 1 like the objects, so the count right after the append is the
        // index of the new record.
        t.app.objects.TextureEntries[static_cast<size_t>(t.app.objects.ObjectCount)] = texture;
    }
    Pov37Options options;
    const std::string text = Pov37SceneText(t.app.objects, options).text;
    // The camera is taken to be the first block whose closing brace stands alone at the start of a
    // line with a blank line after it. The searched text is 7 characters long, hence the + 7 that
    // steps over it.
    const size_t camera = text.find("\r\n}\r\n\r\n");
    std::string body = text.substr(camera + 7);
    // The default lights of a scene without one.
    if (body.rfind("// The scene has no light", 0) == 0)
        body = body.substr(body.find("shadowless }\r\n") + 14);
    // The writer ends lines with CR LF; the expected bodies are written with LF alone.
    for (size_t at = body.find('\r'); at != std::string::npos; at = body.find('\r'))
        body.erase(at, 1);
    return body;
}

// The control-point rows of the patch of p.bez: the points (column, row, 0).
std::string PatchRows(const std::string& indent) {
    // Points are parted by a comma and a blank inside a row and by a bare comma at its end. The
    // sixteenth, where row * 4 + col is 15, has none, since nothing follows it.
    std::string rows;
    for (int row = 0; row < 4; ++row) {
        rows += indent;
        for (int col = 0; col < 4; ++col)
            rows += "<" + std::to_string(col) + ", " + std::to_string(row) + ", 0>" +
                    (row * 4 + col < 15 ? (col < 3 ? ", " : ",") : "");
        rows += "\n";
    }
    return rows;
}

// A texture on a POV-Ray group reaches the members that have none, so bare members take the
// group's entry and the others keep theirs. A shape without an inside cannot take part in a
// difference or an intersection, at whatever depth it stands, so it is replaced by a comment line.
TEST(Pov37Groups, BracketingBecomesSoundCsg) {
    testing::TempDir dir;
    testing::ScopedWorkingDirectory cwd(dir.Dir());
    std::vector<Vec3> points;
    // Point k lies at (k % 4, k / 4, 0), for example k = 6 at (2, 1, 0), which is the order
    // PatchRows writes.
    for (int k = 0; k < 16; ++k)
        points.push_back({static_cast<float>(k % 4), static_cast<float>(k / 4), 0});
    WriteFile("p.bez", PointFileText(points, PointLayout::BlankSeparated));
    const std::string grey = std::string("  ") + Pov37DefaultTexture + "\n";
    struct Case {
        const char* name;
        // Pairs of a record and its texture entry. The group's own texture is the entry of its
        // closer, ENDF, not of its opener.
        std::vector<std::pair<std::string, std::string>> records;
        std::string body;
    };
    // END closes the innermost group, ENDF the outer ones as well. An inner union that loses its
    // patch and keeps one box is written as that box, without a union around it. A difference
    // whose first member is a patch has nothing to cut, so its cutters must go too, or they would
    // show up as solids. COMPS does not use its closer's entry: the box without a texture gets the
    // grey and not Jade, and the light is written ahead of the group.
    const Case cases[] = {
        {"a group of one shape is that shape with the group's texture, the member keeps its own",
         {{"UNION", ""}, {"SPH 1 0 0 0 0 0 0 1 1 1", "Red"}, {"ENDF", "Jade"}},
         "// UNION\nobject {\n  sphere { <0, 0, 0>, 1\n    texture { pigment { color Red } }\n"
         "  }\n  texture { Jade }\n}\n"},
        {"a member's texture inside a difference, the group's on the group",
         {{"DIFFR", ""},
          {"BOX 0 0 0 0 0 0 1 1 1", "Jade"},
          {"SPH 1 0 0 0 1 0 0 1 1 1", ""},
          {"ENDF", "Red"}},
         "// DIFFR\ndifference {\n  box { <-1, -1, -1>, <1, 1, 1>\n    texture { Jade }\n  }\n"
         "  sphere { <1, 0, 0>, 1\n  }\n  texture { pigment { color Red } }\n}\n"},
        {"patches one group deeper cannot cut either",
         {{"INTRS", ""},
          {"SPH 1.5 0 0 0 0 0 0 1 1 1", ""},
          {"UNION", ""},
          {"BEZ p.bez 0 0 0 0 0 0 1 1 1", ""},
          {"BOX 0 0 0 0 0 0 1 1 1", ""},
          {"END", ""},
          {"ENDF", ""}},
         "// INTRS\nintersection {\n  sphere { <0, 0, 0>, 1.5\n  }\n"
         "  // BEZ p.bez 0 0 0 0 0 0 1 1 1: a patch has no inside to cut with\n"
         "  box { <-1, -1, -1>, <1, 1, 1>\n  }\n" +
             grey + "}\n"},
        {"a polygon is a patch too",
         {{"INTRS", ""},
          {"SPH 1 0 0 0 0 0 0 1 1 1", ""},
          {"POL 0 0 1 0 0 1 0 0 0 0 0 0 1 1 1", ""},
          {"BOX 0 0 0 0 0 0 1 1 1", ""},
          {"ENDF", ""}},
         "// INTRS\nintersection {\n  sphere { <0, 0, 0>, 1\n  }\n"
         "  // POL 0 0 1 0 0 1 0 0 0 0 0 0 1 1 1: a patch has no inside to cut with\n"
         "  box { <-1, -1, -1>, <1, 1, 1>\n  }\n" +
             grey + "}\n"},
        {"a difference of a patch shows the patch uncut, never its cutters",
         {{"DIFFR", ""},
          {"BEZ p.bez 0 0 0 0 0 0 1 1 1", ""},
          {"SPH .5 0 0 0 0 0 0 1 1 1", ""},
          {"ENDF", "Red"}},
         "// DIFFR: its first member is a patch, which cannot be cut; it is shown uncut and the "
         "cutters are left out\nobject {\n  bicubic_patch { type 1 flatness 0.01 u_steps 3 "
         "v_steps 3\n" +
             PatchRows("    ") + "  }\n  texture { pigment { color Red } }\n}\n"},
        {"an empty group is left out",
         {{"INTRS", ""}, {"ENDF", ""}},
         "// INTRS group without shapes left out\n"},
        {"a closer without an opener is left out",
         {{"END", ""}, {"SPH 1 0 0 0 0 0 0 1 1 1", ""}},
         "// END without an open group left out\nsphere { <0, 0, 0>, 1\n" + grey + "}\n"},
        {"a group left open is closed at the end",
         {{"DIFFR", ""}, {"BOX 0 0 0 0 0 0 1 1 1", ""}, {"SPH 1 0 0 0 0 0 0 1 1 1", ""}},
         "// DIFFR\ndifference {\n  box { <-1, -1, -1>, <1, 1, 1>\n  }\n  sphere { <0, 0, 0>, 1\n"
         "  }\n  // The group was not closed: it ends here\n" +
             grey + "}\n"},
        {"a composite's members keep their textures, its lights are lifted out",
         {{"COMPS", ""},
          {"SPH 1 0 0 0 0 0 0 1 1 1", "Red"},
          {"LTS 0 0 0 0 5 0 1 1 1", ""},
          {"BOX 0 0 0 0 0 0 1 1 1", ""},
          {"ENDF", "Jade"}},
         "light_source { <0, 5, 0> color White }\n// COMPS\nunion {\n  sphere { <0, 0, 0>, 1\n"
         "    texture { pigment { color Red } }\n  }\n  box { <-1, -1, -1>, <1, 1, 1>\n  " +
             grey + "  }\n}\n"},
        {"ENDF closes the inner groups too; a patch cannot cut",
         {{"DIFFR", ""},
          {"BOX 0 0 0 0 0 0 1 1 1", ""},
          {"BEZ p.bez 0 0 0 0 0 0 1 1 1", ""},
          {"UNION", ""},
          {"SPH 1 0 0 0 0 0 0 1 1 1", ""},
          {"SPH 1 0 0 0 1 0 0 1 1 1", ""},
          {"ENDF", "Red"}},
         "// DIFFR\ndifference {\n  box { <-1, -1, -1>, <1, 1, 1>\n  }\n"
         "  // BEZ p.bez 0 0 0 0 0 0 1 1 1: a patch has no inside to cut with\n  // UNION\n"
         "  union {\n    sphere { <0, 0, 0>, 1\n    }\n    sphere { <1, 0, 0>, 1\n    }\n  }\n"
         "  texture { pigment { color Red } }\n}\n"},
    };
    for (const Case& c : cases) EXPECT_TRUE(testing::SameText(c.body, Body(c.records))) << c.name;
}

}  // namespace
}  // namespace vexlor
