#include "export/polyray_writer.h"

#include <cmath>
#include <map>

#include "core/number_text.h"
#include "core/records.h"
#include "export/catalogs.h"
#include "export/record_item.h"
#include "files/data_file_cache.h"

namespace vexlor {

namespace polyray {

// A colour name is only a value in Polyray, so it is wrapped in a texture statement; other entries
// are written as they stand.
void WriteSurfaceLine(SceneFile& out, const std::string& texture) {
    if (out.IsColor(texture))
        out.Line(" texture { surface {color " + texture + "}}");
    else
        out.Line("   " + texture);
}

}  // namespace polyray

namespace {

std::string Triple(double a, double b, double c) {
    return CoordText(a) + "," + CoordText(b) + "," + CoordText(c);
}

// Rotations and translations within Eps of zero count as none, so rounding residue does not
// produce a line.
bool IsSmall(float v) { return std::fabs(v) <= Eps; }

struct Item : RecordItem {
    void Surface() const { polyray::WriteSurfaceLine(out, texture); }
    void Transforms() const { WritePolyrayTransforms(out, t.scale, t.rotation, t.translation); }
};

void WritePlane(const Item& o) {
    // A square of side 2 through the origin, normal to the axis of the letter.
    struct Square {
        const char* comment;
        const char* polygon;
    };
    // The corners run round the edge of each square; swapping two neighbours would make the
    // outline cross itself.
    static const std::map<std::string, Square> squares = {
        {"X", {"// normal in X direction", "  polygon 4, <0,-1,1>, <0,1,1>, <0,1,-1>, <0,-1,-1>"}},
        {"Y", {"// normal in Y direction", "  polygon 4, <-1,0,1>, <-1,0,-1>, <1,0,-1>, <1,0,1>"}},
        {"Z", {"// normal in Z direction", "  polygon 4, <-1,1,0>, <1,1,0>, <1,-1,0>, <-1,-1,0>"}},
    };
    o.out.Line("// PLANE (Polygon)");
    o.out.Line("object {");
    if (auto it = squares.find(o.Text(2)); it != squares.end()) {
        o.out.Line(it->second.comment);
        o.out.Line(it->second.polygon);
    }
    o.Transforms();
    o.Surface();
    o.out.Line("}");
    o.out.Line("");
}

// The kinds that share "comment, object {, shape, transforms, surface, }, empty line".
void WriteShape(const Item& o, const char* comment, const std::string& shape) {
    o.out.Line(comment);
    o.out.Line("object {");
    o.out.Line(shape);
    // Transforms follow the shape because they act on what the object block already contains.
    o.Transforms();
    o.Surface();
    o.out.Line("}");
    o.out.Line("");
}

// The length is centred on the origin along y: a length of 4 runs from -2 to 2.
void WriteCylinder(const Item& o) {
    const double radius = o.Number(2);
    const double length = o.Number(3);
    WriteShape(o, "// CYLINDER",
               "    cylinder <0.0, " + CoordText(-length / 2) + ",0.0>, <0.0, " +
                   CoordText(length / 2) + ", 0.0>, " + CoordText(radius));
}

void WriteCone(const Item& o) {
    // The base of radius R at y = -H, the apex at the origin.
    WriteShape(o, "// CONE",
               "    cone <0.0, " + CoordText(-o.Number(3)) + ",0.0>, " + CoordText(o.Number(2)) +
                   ", <0.0, 0.0, 0.0>, 0.0");
}

// Field 2 is the radius of the ring and field 3 that of the tube; the ring lies round the y axis
// at the origin.
void WriteTorus(const Item& o) {
    WriteShape(o, "// TORUS",
               "    torus " + CoordText(o.Number(2)) + "," + CoordText(o.Number(3)) +
                   ", < 0.0, 0.0, 0.0>, <0.0, 1.0, 0.0>");
}

// The box has side 2 before scaling, so a scale of 3 gives an edge of 6.
void WriteBox(const Item& o) { WriteShape(o, "// BOX", "    box <-1, -1, -1>, <1, 1, 1>"); }

// Writes no transform lines: the translation becomes the centre, and scale.x goes into the radius,
// so radius 2 at scale 1.5 gives 3. A rotation would not change a sphere.
void WriteSphere(const Item& o) {
    const Vec3& c = o.t.translation;
    const double radius = o.Number(2) * static_cast<double>(o.t.scale.x);
    o.out.Line("// SPHERE");
    o.out.Line("object {");
    o.out.Line(" sphere < " + Triple(c.x, c.y, c.z) + ">, " + CoordText(radius));
    o.Surface();
    o.out.Line("}");
}

void WriteEllipsoid(const Item& o) {
    o.out.Line("// ELLIPSOID");
    o.out.Line("object {");
    o.out.Line(" sphere <0.0, 0.0, 0.0>, 1");
    // The semi-axes shape the unit sphere first and the record's own scale multiplies them: a
    // semi-axis of 3 at scale 2 ends as 6.
    o.out.Line("   scale <" + CoordText(o.Number(2)) + ", " + CoordText(o.Number(3)) + ", " +
               CoordText(o.Number(4)) + ">");
    o.Transforms();
    o.Surface();
    o.out.Line("}");
}

void WriteHeightField(const Item& o) {
    o.out.Line("// HEIGHT_FIELD");
    o.out.Line("object {");
    o.out.Line(" height_field \"" + o.Text(2) + "\"");
    // The field spans -1..1 here, so it is scaled by half; the scale test sees the halved values.
    const Vec3 half{o.t.scale.x / 2, o.t.scale.y / 2, o.t.scale.z / 2};
    // A record scale of 2 on each axis halves to 1 and so gets no scale line, while a scale of 1
    // is written as a half.
    WritePolyrayTransforms(o.out, half, o.t.rotation, o.t.translation);
    o.Surface();
    o.out.Line("}");
}

// "<" x "," y "," z ">", each number as CoordText, appended where the line is written.
void AppendVertex(std::string& line, const Vec3& v) {
    line += '<';
    AppendCoordText(line, v.x);
    line += ',';
    AppendCoordText(line, v.y);
    line += ',';
    AppendCoordText(line, v.z);
    line += '>';
}

void WriteMesh(const Item& o) {
    o.out.Line("// RAW DATA");
    o.out.Line("object{");
    // A file that cannot be read gives no triangles; one that ends inside a triangle drops it.
    if (const auto triangles = o.out.Triangles(o.Text(2))) {
        LineWriter& lines = o.out.lines;
        std::string& text = lines.Buffer();
        // Twice the length of a triangle of everyday numbers, so the buffer is never moved to a
        // larger one on its way: the pages that are never written are never taken.
        text.reserve(text.size() + triangles->size() * 320);
        for (size_t i = 0; i < triangles->size(); ++i) {
            const Triangle& tri = (*triangles)[i];
            if (i > 0) lines.WriteLine("+");
            lines.WriteLine(" object {");
            lines.WriteLine("   polygon 3,");
            text += "    ";
            AppendVertex(text, tri[0]);
            text += ',';
            lines.EndLine();
            text += "    ";
            AppendVertex(text, tri[1]);
            text += ',';
            lines.EndLine();
            text += "    ";
            AppendVertex(text, tri[2]);
            text += ' ';
            lines.EndLine();
            lines.WriteLine(" }");
        }
    }
    o.Transforms();
    o.Surface();
    o.out.Line("}");
}

void WriteBezier(const Item& o) {
    // Inside a union, difference or intersection the patches share the group's surface.
    const bool objectForm = o.csgMode == 0;
    const auto read = o.out.Patches(o.Text(2));
    // Stands in when the file gives no patches, so the loop below simply does not run.
    const std::vector<Patch> none;
    const std::vector<Patch>& patches = read ? *read : none;
    o.out.Line("object{");
    for (size_t i = 0; i < patches.size(); ++i) {
        if (objectForm) {
            o.out.Line("// BEZIER PATCH");
            o.out.Line("object{");
        }
        o.out.Line("     bezier 2, 0.05, 3, 3,");
        for (size_t row = 0; row < 4; ++row) {
            std::string line = "     ";
            for (size_t col = 0; col < 4; ++col) {
                // Index of the control point in row order: row 2, column 3 is 11. The last is 15,
                // the one that gets no comma.
                const size_t k = row * 4 + col;
                line += ' ';
                AppendVertex(line, patches[i][k]);
                if (k < 15) line += ',';
            }
            o.out.Line(line);
        }
        if (objectForm) {
            o.Surface();
            o.out.Line("}");
        }
        // Only between complete patches: a trailing incomplete patch is not read.
        if (i + 1 < patches.size()) o.out.Line("+");
    }
    o.out.Line("}");
    o.out.Line("");
}

// A light is not an object block: only the translation is used, as its position, and the texture
// entry, when there is one, goes in front as the colour.
void WriteLight(const Item& o) {
    const Vec3& p = o.t.translation;
    o.out.Line("// LIGHT_SOURCE");
    o.out.Line("  light " + (o.texture.empty() ? std::string() : o.texture + ", ") + "<" +
               PrintNumber(p.x) + ", " + PrintNumber(p.y) + ", " + PrintNumber(p.z) + " >");
    o.out.Line("");
}

// The depth already counts this opener, so the outermost group arrives as 1 and a group inside it
// as 2.
void WriteOpener(const Item& o) {
    // Nested groups write nothing: Polyray nests by the operator lines alone.
    if (o.exportDepth != 1) return;
    o.out.Line("// CSG START");
    o.out.Line("object {");
}

// Reached for ENDF but not for END, so the brace matches the single one from WriteOpener. The
// surface comes from the ENDF record's own entry and covers the whole group.
void WriteGroupEnd(const Item& o) {
    o.Surface();
    o.out.Line("}");
    o.out.Line("// CSG END");
    o.out.Line("");
}

const KindWriters<Item>& Writers() {
    static const KindWriters<Item> writers = {
        {"PLN", WritePlane},    {"CYL", WriteCylinder},    {"CON", WriteCone},
        {"SPH", WriteSphere},   {"ELI", WriteEllipsoid},   {"TOR", WriteTorus},
        {"BOX", WriteBox},      {"HFL", WriteHeightField}, {"SWP", WriteMesh},
        {"RAW", WriteMesh},     {"BEZ", WriteBezier},      {"LTS", WriteLight},
        {"UNION", WriteOpener}, {"DIFFR", WriteOpener},    {"INTRS", WriteOpener},
        {"COMPS", WriteOpener}, {"ENDF", WriteGroupEnd},
    };
    return writers;
}

}  // namespace

void WritePolyrayTransforms(SceneFile& out, const Vec3& scale, const std::array<float, 3>& r,
                            const Vec3& t) {
    // Scale, rotation, translation is a fixed order: Polyray applies them as written, and rotating
    // after the move would swing the object round the origin.
    if (std::fabs(scale.x) != 1 || std::fabs(scale.y) != 1 || std::fabs(scale.z) != 1)
        out.Line("    scale < " + Triple(scale.x, scale.y, scale.z) + ">");
    if (!IsSmall(r[0]) || !IsSmall(r[1]) || !IsSmall(r[2]))
        out.Line("    rotate < " + Triple(r[0], r[1], r[2]) + ">");
    if (!IsSmall(t.x) || !IsSmall(t.y) || !IsSmall(t.z))
        out.Line("    translate < " + Triple(t.x, t.y, t.z) + ">");
}

void WritePolyrayObject(SceneFile& out, const std::string& record, const std::string& texture,
                        int csgMode, int exportDepth) {
    // CSG, PTH, POL, END and unknown codes write nothing.
    WriteRecordWith(Writers(), out, record, texture, csgMode, exportDepth);
}

}  // namespace vexlor
