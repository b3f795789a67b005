/*
 * Turns one record of the object list into lines of POV-Ray's older, comma-free syntax.
 * WritePovObject passes the record to WriteRecordWith, which finds the writer for its type code in
 * Writers(), reads the transform unless the record is a group marker, and calls that writer with
 * an Item. The writers append straight to the SceneFile, so call order is file order. A group is
 * opened by one record and closed by a later one, so the caller must pass records in list order
 * with a matching csgMode and exportDepth.
 */
#include "export/pov_writer.h"

#include <cctype>
#include <cmath>
#include <map>

#include "core/number_text.h"
#include "core/records.h"
#include "export/catalogs.h"
#include "export/record_item.h"
#include "files/data_file_cache.h"

namespace vexlor {

namespace pov {

void WriteSurfaceLine(SceneFile& out, const std::string& texture) {
    if (out.IsColor(texture))
        out.Line(" texture {color " + texture + "}");
    else
        out.Line(" texture {" + texture + "}");
}

}  // namespace pov

namespace {

constexpr const char* Indent = "       ";

std::string Triple(float a, float b, float c) {
    return CoordText(a) + " " + CoordText(b) + " " + CoordText(c);
}

// An exact comparison: a factor of 1.0001 still gets its scale line.
bool IsUnit(float v) { return std::fabs(v) == 1; }
bool IsSmall(float v) { return std::fabs(v) <= Eps; }

// One angle above Eps is enough to write all three, since the vector needs every component.
void WriteRotate(SceneFile& out, const std::array<float, 3>& r) {
    if (!IsSmall(r[0]) || !IsSmall(r[1]) || !IsSmall(r[2]))
        out.Line(std::string(Indent) + "rotate < " + Triple(r[0], r[1], r[2]) + ">");
}

void WriteTranslate(SceneFile& out, const Vec3& t) {
    if (!IsSmall(t.x) || !IsSmall(t.y) || !IsSmall(t.z))
        out.Line(std::string(Indent) + "translate < " + Triple(t.x, t.y, t.z) + ">");
}

// Blanks separate the numbers, where the 3.7 writer puts commas.
std::string PointText(float x, float y, float z) {
    return PrintNumber(x) + " " + PrintNumber(y) + " " + PrintNumber(z);
}

// WriteRecordWith builds this with nested braces, the inner pair filling RecordItem, so it must
// stay an aggregate: a constructor here would stop that from compiling. It holds references to the
// caller's fields and texture and is valid only during the writer's call.
struct Item : RecordItem {
    // The comment line, "object {", the surface line and "}" only belong to a complete object.
    bool ObjectForm() const { return csgMode == 0; }
    // Drops the line for a group member, so one sequence of calls serves both forms. An opening
    // brace written through here needs its closing brace written through here too, or the braces
    // stop matching when csgMode is 1.
    void ObjectLine(const std::string& text) const {
        if (ObjectForm()) out.Line(text);
    }
    // A group member writes no texture; the group's own is written once, by WriteGroupEnd.
    void Surface() const {
        if (ObjectForm()) pov::WriteSurfaceLine(out, texture);
    }
    void Transforms() const { WritePovTransforms(out, t.scale, t.rotation, t.translation); }
};

void WritePlane(const Item& o) {
    // The axis is the plane's normal, so X selects the YZ plane. Each text also opens the block
    // that the later "  }" closes.
    static const std::map<std::string, std::string> quadric = {{"X", "  quadric {Plane_YZ "},
                                                               {"Y", "  quadric {Plane_XZ "},
                                                               {"Z", "  quadric {Plane_XY "}};
    o.ObjectLine("// PLANE");
    o.ObjectLine("object {");
    if (auto it = quadric.find(o.Text(2)); it != quadric.end()) o.out.Line(it->second);
    o.Transforms();
    o.out.Line("  }");
    o.Surface();
    o.ObjectLine("}");
}

void WriteCylinder(const Item& o) {
    const double radius = o.Number(2);
    const double length = o.Number(3);
    o.ObjectLine("// CYLINDER");
    o.ObjectLine("object {");
    o.out.Line(" intersection {");
    o.out.Line("  intersection {");
    o.out.Line("   quadric {Cylinder_Y}");
    // Cylinder_Y is endless with radius 1, so two planes cut it to length. Length 6 gives planes
    // at -3 and 3; "inverse" on the lower one keeps the side above it.
    o.out.Line("   plane {<0.0 1.0 0.0> " + PrintNumber(-length / 2) + " inverse}");
    o.out.Line("   plane {<0.0 1.0 0.0> " + PrintNumber(length / 2) + "}");
    o.out.Line("  }");
    // The Y factor stays 1 because the planes have already set the length. This comes before the
    // object's own transform, which then acts on the finished size.
    o.out.Line("   scale <" + PrintNumber(radius) + " 1 " + PrintNumber(radius) + ">");
    o.Transforms();
    o.out.Line(" }");
    o.Surface();
    o.ObjectLine("}");
}

void WriteCone(const Item& o) {
    const double radius = o.Number(2);
    const double height = o.Number(3);
    o.ObjectLine("// CONE");
    o.ObjectLine("object {");
    o.out.Line(" intersection {");
    o.out.Line("   intersection {Cone_Y");
    // Cone_Y reaches from -1 to 1 in y, so this puts its top at the origin. It has to precede the
    // scale: with height 6 the factor is 3 and the cone then runs from -6 to 0.
    o.out.Line("         translate < 0 -1 0 >");
    o.out.Line("   } ");
    o.out.Line("   scale <" + PrintNumber(radius) + " " + PrintNumber(height / 2) + " " +
               PrintNumber(radius) + ">");
    o.Transforms();
    o.out.Line(" }");
    o.Surface();
    o.ObjectLine("}");
}

void WriteSphere(const Item& o) {
    // The centre is the translation; rotation and the other two scale factors play no part.
    const Vec3& c = o.t.translation;
    // The x factor goes into the radius because no transform lines follow: radius 2 at x scale 1.5
    // is written as 3.
    const double radius = o.Number(2) * static_cast<double>(o.t.scale.x);
    o.ObjectLine("// SPHERE");
    o.ObjectLine("object {");
    o.out.Line(" sphere {< " + PointText(c.x, c.y, c.z) + ">" + PrintNumber(radius) + "}");
    o.Surface();
    o.ObjectLine("}");
}

void WriteEllipsoid(const Item& o) {
    o.out.Line("// ELLIPSOID");
    o.ObjectLine("object {");
    o.out.Line(" quadric {");
    // The coefficients of x²+y²+z²-1 = 0, a unit sphere. The scale below stretches it to the three
    // radii in fields 2 to 4, and the object's own transform comes after that.
    o.out.Line("       <1 1 1>");
    o.out.Line("       <0 0 0>");
    o.out.Line("       <0 0 0>");
    o.out.Line("        -1.0");
    o.out.Line("   scale <" + PrintNumber(o.Number(2)) + " " + PrintNumber(o.Number(3)) + " " +
               PrintNumber(o.Number(4)) + ">");
    o.Transforms();
    o.out.Line(" }");
    o.Surface();
    o.ObjectLine("}");
}

void WriteTorus(const Item& o) {
    // (x²+y²+z²+R²-r²)² - 4R²(x²+z²) = 0 around the Y axis, as POV-Ray's 35 quartic coefficients.
    const double major = o.Number(2);
    const double minor = o.Number(3);
    // Expanding the equation gives -2p for x² and z², 2m for y² and m² as the constant. With R 3
    // and r 1, p is 10 and m is 8, so the values are -20, 16 and 64; the outermost point x = 4
    // checks as 256 - 320 + 64 = 0.
    const double p = major * major + minor * minor;
    const double m = major * major - minor * minor;
    o.ObjectLine("// TORUS");
    o.ObjectLine("object {");
    o.out.Line(" quartic {");
    // POV-Ray reads the coefficients by position, so no zero may be dropped. These ten are the
    // terms from x⁴ down to x²; the next ten, linear in x, are all zero.
    o.out.Line("  < 1.0   0.0   0.0    0.0     2.0   0.0   0.0   2.0   0.0 " + TorusCoeff(-2 * p));
    o.out.Line("    0.0   0.0   0.0    0.0     0.0   0.0   0.0   0.0   0.0    0.0");
    // The terms in y without x, from y⁴ on; y² is the sixth.
    o.out.Line("    1.0   0.0   0.0    2.0     0.0  " + TorusCoeff(2 * m) +
               " 0.0   0.0   0.0    0.0");
    // The last five: z⁴, z³, z², z and the constant.
    o.out.Line("    1.0   0.0 " + TorusCoeff(-2 * p) + " 0.0   " + TorusCoeff(m * m) + ">");
    o.Transforms();
    o.out.Line(" }");
    o.Surface();
    o.ObjectLine("}");
}

void WriteBox(const Item& o) {
    o.ObjectLine("// BOX");
    o.ObjectLine("object {");
    // Cube reaches from -1 to 1 on each axis and the record's size fields are not read, so the
    // scale alone sizes the box: a factor of 3 makes it 6 wide. The intersection gives the
    // transform lines a block to stand in.
    o.out.Line(" intersection{Cube");
    o.Transforms();
    o.out.Line(" }");
    o.Surface();
    o.ObjectLine("}");
}

void WriteHeightField(const Item& o) {
    const std::string& path = o.Text(2);
    // The last three characters serve as POV-Ray's image type keyword, in lower case: "hills.TGA"
    // gives tga. A path of three characters or fewer is taken whole.
    std::string type = path.size() > 3 ? path.substr(path.size() - 3) : path;
    // The cast is needed because tolower is undefined for negative values, which a plain char
    // outside ASCII can have.
    for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Vec3& s = o.t.scale;
    o.ObjectLine("// HEIGHT_FIELD");
    o.ObjectLine("object {");
    o.out.Line(" height_field {" + type + " \"" + path + "\" water_level 0");
    // Written even when every factor is 1, because each is halved: 4, 2 and 6 become 2, 1 and 3.
    // Transforms() would write the full factors, so this writer calls the rotation and translation
    // helpers itself.
    o.out.Line("     scale < " + PointText(s.x / 2, s.y / 2, s.z / 2) + ">");
    // Without the object wrapper the rotation and translation stay inside the shape block,
    // where every other bare shape has its transform.
    if (!o.ObjectForm()) {
        WriteRotate(o.out, o.t.rotation);
        WriteTranslate(o.out, o.t.translation);
    }
    o.out.Line(" }");
    o.Surface();
    // Standing after the texture, these lines turn and move the texture together with the shape.
    if (o.ObjectForm()) {
        WriteRotate(o.out, o.t.rotation);
        WriteTranslate(o.out, o.t.translation);
    }
    o.ObjectLine("}");
}

// "<" x " " y " " z ">", each number as PrintNumber, appended where the line is written.
void AppendVertex(std::string& line, const Vec3& v) {
    line += '<';
    AppendPrintNumber(line, v.x);
    line += ' ';
    AppendPrintNumber(line, v.y);
    line += ' ';
    AppendPrintNumber(line, v.z);
    line += '>';
}

void WriteMesh(const Item& o) {
    o.ObjectLine("// RAW DATA");
    o.ObjectLine("object{");
    o.out.Line("  union {");
    // A file that cannot be read gives no triangles; one that ends inside a triangle drops it.
    if (const auto triangles = o.out.Triangles(o.Text(2))) {
        // This is the scene's own line buffer, not a copy. Each triangle is appended to it and
        // closed with EndLine, which must happen before Line is used again.
        std::string& text = o.out.lines.Buffer();
        // About the length of a line of everyday numbers, so the buffer grows once.
        text.reserve(text.size() + triangles->size() * 125);
        for (const Triangle& tri : *triangles) {
            text += "   triangle {";
            AppendVertex(text, tri[0]);
            text += ' ';
            AppendVertex(text, tri[1]);
            text += ' ';
            AppendVertex(text, tri[2]);
            text += '}';
            o.out.lines.EndLine();
        }
    }
    o.out.Line(" }");
    o.Surface();
    o.Transforms();
    o.ObjectLine("}");
}

void WriteBezier(const Item& o) {
    // The control points are written as they are: a patch set carries no transform lines.
    const auto patches = o.out.Patches(o.Text(2));
    // Returns before anything is written, so an unreadable file leaves no empty object behind.
    if (!patches) return;
    for (const Patch& patch : *patches) {
        o.ObjectLine("// BEZIER PATCH");
        o.ObjectLine("object{");
        o.out.Line("     bicubic_patch{1 8 8");
        for (size_t row = 0; row < 4; ++row) {
            std::string line = "     ";
            for (size_t col = 0; col < 4; ++col) {
                line += ' ';
                // The sixteen points are stored row by row: row 2, column 3 is point 11.
                AppendVertex(line, patch[row * 4 + col]);
                line += ' ';
            }
            o.out.Line(line);
        }
        o.out.Line("     }");
        o.Surface();
        o.ObjectLine("}");
    }
}

void WriteLight(const Item& o) {
    // The entry is the light's colour name, written without a catalogue test.
    const Vec3& p = o.t.translation;
    o.ObjectLine("// LIGHT_SOURCE");
    o.ObjectLine("object {");
    o.out.Line("  light_source{<" + PointText(p.x, p.y, p.z) + " > color " + o.texture);
    // The spotlight lines are comments themselves, so the question marks do not disturb POV-Ray.
    o.out.Line("    // If you need a spotlight, use the statements below");
    o.out.Line("    // replace ? with proper values");
    o.out.Line("    //spotlight");
    o.out.Line("    //point_at < ? ? ? >");
    o.out.Line("    //radius ?");
    o.out.Line("    //falloff ?");
    o.out.Line("    //tightness ?");
    o.out.Line("  }");
    o.ObjectLine("}");
    o.ObjectLine("");
}

// Leaves its braces open for a later record: two at depth 1, closed by ENDF, and one deeper down,
// closed by END. The depth already counts this group, so the outermost is 1, not 0.
void WriteOpener(const Item& o, const char* block) {
    // Only an outermost group gets the object wrapper that carries the group's texture.
    if (o.exportDepth == 1) o.out.Line(" object {");
    o.out.Line(block);
}

void WriteGroupEnd(const Item& o) {
    if (o.csgMode == 1) {
        o.out.Line(" }");
        // The texture stands between the two closing braces, outside the group's block but inside
        // its object, so it covers the members, which wrote none.
        pov::WriteSurfaceLine(o.out, o.texture);
        o.out.Line("}");
    } else {
        // A composite's members keep their own textures; its transform is left to the user.
        o.out.Line(" //scale < 1 1 1 >");
        o.out.Line(" //rotate < 0 0 0 >");
        o.out.Line(" //translate < 0 0 0 >");
        o.out.Line("}");
    }
}

const KindWriters<Item>& Writers() {
    // Built once, on the first call. The lambdas capture nothing, which lets them convert to the
    // plain function pointers the table holds. Codes must match exactly.
    static const KindWriters<Item> writers = {
        {"PLN", WritePlane},
        {"CYL", WriteCylinder},
        {"CON", WriteCone},
        {"SPH", WriteSphere},
        {"ELI", WriteEllipsoid},
        {"TOR", WriteTorus},
        {"BOX", WriteBox},
        {"HFL", WriteHeightField},
        {"SWP", WriteMesh},
        {"RAW", WriteMesh},
        {"BEZ", WriteBezier},
        {"LTS", WriteLight},
        {"UNION", [](const Item& o) { WriteOpener(o, "  union {"); }},
        {"DIFFR", [](const Item& o) { WriteOpener(o, "  difference {"); }},
        {"INTRS", [](const Item& o) { WriteOpener(o, "  intersection {"); }},
        {"COMPS", [](const Item& o) { o.out.Line("composite{"); }},
        {"END", [](const Item& o) { o.out.Line(" }"); }},
        {"ENDF", WriteGroupEnd},
    };
    return writers;
}

}  // namespace

void WritePovTransforms(SceneFile& out, const Vec3& scale, const std::array<float, 3>& rotation,
                        const Vec3& translation) {
    // POV-Ray applies transforms in the order written, so the translation comes last: put before a
    // scale of 2, a shift of 5 would become 10. One factor other than 1 or -1 writes all three.
    if (!IsUnit(scale.x) || !IsUnit(scale.y) || !IsUnit(scale.z))
        out.Line(std::string(Indent) + "scale < " + Triple(scale.x, scale.y, scale.z) + ">");
    WriteRotate(out, rotation);
    WriteTranslate(out, translation);
}

// Nothing is remembered between calls; the group state comes entirely from csgMode and
// exportDepth.
void WritePovObject(SceneFile& out, const std::string& record, const std::string& texture,
                    int csgMode, int exportDepth) {
    // CSG, PTH, POL and unknown codes have no POV-Ray form.
    WriteRecordWith(Writers(), out, record, texture, csgMode, exportDepth);
}

}  // namespace vexlor
