/*
 * Turns one object record into the lines of a POV-Ray 3.7 shape. WritePov37Shape splits the
 * record, finds the writer for its type code and hands it a Shape, which bundles the fields, the
 * transform, the texture and the output lines. A writer opens the shape's block, adds the
 * transform lines in the order the view applies them, and lets End write the texture and the
 * closing brace. A writer that cannot make a shape leaves a comment and returns false, which the
 * group code relies on to count shapes. Missing images are collected in the context.
 */
#include "export/pov37_writer.h"

#include <array>
#include <cctype>
#include <cmath>
#include <map>

#include "core/number_text.h"
#include "core/records.h"
#include "core/text_file.h"
#include "export/catalogs.h"
#include "export/pov_colors.h"
#include "files/data_file_cache.h"

namespace vexlor {

namespace {

// A size or scale factor of zero would be refused by POV-Ray; a tiny one renders the flat shape
// that the view draws.
constexpr float Flat = 1e-05f;

// Keeps the sign of ordinary values, so -2 stays -2, but anything nearer to zero than Flat becomes
// positive Flat, whichever side it was on.
float Solid(float v) { return std::fabs(v) < Flat ? Flat : v; }

std::string Num(float v) { return NumberText(v); }

// Triangles with a mesh2 above this count: its shared vertex list keeps big meshes small.
constexpr size_t Mesh2Threshold = 500;

// Holds references to the caller's data, so a Shape must not outlive the WritePov37Shape call that
// makes it.
struct Shape {
    std::vector<std::string>& lines;
    const Fields& fields;
    const std::string& texture;
    bool bare;
    Pov37Context& context;
    Transform t;

    float Number(int field) const { return static_cast<float>(NumberValue(Field(fields, field))); }
    const std::string& Text(int field) const { return Field(fields, field); }
    void Line(const std::string& text) const { lines.push_back(text); }

    // Angles within Eps of zero on all three axes give no line. POV-Ray applies a rotate vector
    // about x, then y, then z.
    void Rotate() const {
        const auto& r = t.rotation;
        if (std::fabs(r[0]) > Eps || std::fabs(r[1]) > Eps || std::fabs(r[2]) > Eps)
            Line("  rotate " + Pov37Vector(r[0], r[1], r[2]));
    }
    void Scale() const {
        const Vec3& s = t.scale;
        // The factors are compared with 1 exactly, so only a true identity is dropped. A scale of
        // <2, 0, 1> is written with 0.00001 in the middle.
        if (s.x != 1 || s.y != 1 || s.z != 1)
            Line("  scale " + Pov37Vector(Solid(s.x), Solid(s.y), Solid(s.z)));
    }
    void Translate() const {
        const Vec3& p = t.translation;
        if (std::fabs(p.x) > Eps || std::fabs(p.y) > Eps || std::fabs(p.z) > Eps)
            Line("  translate " + Pov37Vector(p.x, p.y, p.z));
    }
    // Most kinds are rotated first and then scaled along the model axes, as the view draws them.
    void RotateScaleTranslate() const {
        Rotate();
        Scale();
        Translate();
    }
    // A bare shape takes the texture of its group, and one of its own would override that. The
    // brace closes the block the writer opened, so End comes last.
    void End() const {
        if (!bare) Line("  " + Pov37Texture(texture, context.Colors()));
        Line("}");
    }
};

bool WritePlane(const Shape& s) {
    // The view draws any letter other than X or Y as the plane of z.
    const std::string& axis = s.Text(2);
    const char* normal = axis == "X" || axis == "x" ? "x" : axis == "Y" || axis == "y" ? "y" : "z";
    // The plane passes through the origin; its position comes from the translation that follows.
    s.Line(std::string("plane { ") + normal + ", 0");
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteCylinder(const Shape& s) {
    // The cylinder is centred on the origin: height 4 runs from y = -2 to y = 2. Solid is applied
    // before halving, so a height of zero still leaves two distinct ends.
    const float half = Solid(s.Number(3)) / 2;
    s.Line("cylinder { " + Pov37Vector(0, -half, 0) + ", " + Pov37Vector(0, half, 0) + ", " +
           Num(Solid(std::fabs(s.Number(2)))));
    s.RotateScaleTranslate();
    s.End();
    return true;
}

// Radius 1 and height 3 give a base of radius 1 at <0, -3, 0> that narrows to 0 at the origin.
bool WriteCone(const Shape& s) {
    // The apex sits at the origin, the base a height below it.
    s.Line("cone { " + Pov37Vector(0, -Solid(s.Number(3)), 0) + ", " +
           Num(Solid(std::fabs(s.Number(2)))) + ", <0, 0, 0>, 0");
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteSphere(const Shape& s) {
    // The centre is the translation and only the x scale sizes it, as the view draws it.
    const Vec3& c = s.t.translation;
    // Radius 2 with an x scale of 3 gives radius 6. The translation is already the centre, so no
    // transform lines follow; they would move and scale the sphere twice.
    s.Line("sphere { " + Pov37Vector(c.x, c.y, c.z) + ", " +
           Num(Solid(std::fabs(s.Number(2) * s.t.scale.x))));
    s.End();
    return true;
}

bool WriteEllipsoid(const Shape& s) {
    s.Line("sphere { <0, 0, 0>, 1");
    // The three radii stretch a unit sphere before the record's own transform, so the rotation
    // turns the finished ellipsoid.
    s.Line("  scale " + Pov37Vector(Solid(s.Number(2)), Solid(s.Number(3)), Solid(s.Number(4))));
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteTorus(const Shape& s) {
    // The first number is the distance from the centre to the middle of the tube, the second the
    // tube's own radius, which must not be zero.
    s.Line("torus { " + Num(s.Number(2)) + ", " + Num(Solid(std::fabs(s.Number(3)))));
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteBox(const Shape& s) {
    // A box is scaled before it is rotated.
    s.Line("box { <-1, -1, -1>, <1, 1, 1>");
    s.Scale();
    s.Rotate();
    s.Translate();
    s.End();
    return true;
}

// Gives POV-Ray's keyword for the extension after the last dot, in any letter case: "Hills.JPG"
// gives "jpeg". No dot or an unknown extension gives an empty text, which the caller takes as
// unreadable.
std::string ImageType(const std::string& path) {
    static const std::map<std::string, std::string> types = {
        {"png", "png"},  {"gif", "gif"},   {"tga", "tga"}, {"jpg", "jpeg"}, {"jpeg", "jpeg"},
        {"tif", "tiff"}, {"tiff", "tiff"}, {"ppm", "ppm"}, {"pgm", "pgm"},  {"pot", "pot"},
        {"exr", "exr"},  {"hdr", "hdr"},   {"iff", "iff"}, {"sys", "sys"}};
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) return {};
    std::string extension = path.substr(dot + 1);
    // The cast to unsigned char matters because tolower is undefined for negative values, which a
    // plain char can hold.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = types.find(extension);
    return it == types.end() ? std::string() : it->second;
}

bool WriteHeightField(const Shape& s) {
    const std::string& path = s.Text(2);
    std::string named = path;
    bool found = FileExists(path);
    // In a preview the map alone decides: an image that has no copy listed counts as missing even
    // if its original exists.
    if (s.context.imagesMapped) {
        auto it = s.context.imageNames.find(path);
        found = it != s.context.imageNames.end();
        if (found) named = it->second;
    }
    // The type is read from the path in the record, not from the name of the copy.
    const std::string type = ImageType(path);
    if (!found) {
        s.Line("// HEIGHT_FIELD \"" + path + "\" left out: the image file is missing");
        // Added once per object, so two height fields with the same missing image list it twice.
        s.context.missingImages.push_back(path);
        return false;
    }
    if (type.empty()) {
        s.Line("// HEIGHT_FIELD \"" + path + "\" left out: POV-Ray does not read this image type");
        return false;
    }
    s.Line("height_field { " + type + " \"" + named + "\"");
    s.RotateScaleTranslate();
    s.End();
    return true;
}

// Tests whether the cross product of two edges is zero. Corners <0, 0, 0>, <1, 1, 0> and <2, 2, 0>
// give 1 * 2 - 1 * 2 = 0. Only an exact zero counts, so thin slivers are kept; the products are
// taken in double to lose less to rounding.
bool Degenerate(const Triangle& t) {
    const Vec3 a{t[1].x - t[0].x, t[1].y - t[0].y, t[1].z - t[0].z};
    const Vec3 b{t[2].x - t[0].x, t[2].y - t[0].y, t[2].z - t[0].z};
    const double cx = double{a.y} * b.z - double{a.z} * b.y;
    const double cy = double{a.z} * b.x - double{a.x} * b.z;
    const double cz = double{a.x} * b.y - double{a.y} * b.x;
    return cx * cx + cy * cy + cz * cz == 0;
}

std::string VectorText(const Vec3& v) { return Pov37Vector(v.x, v.y, v.z); }

void WriteMesh2(const Shape& s, const std::vector<Triangle>& triangles) {
    // Corners are shared only when all three coordinates are equal. Two triangles with a common
    // edge have six corners but store four vertices, and their faces refer to these by index.
    std::map<std::array<float, 3>, size_t> index;
    std::vector<Vec3> vertices;
    std::vector<std::array<size_t, 3>> faces;
    for (const Triangle& tri : triangles) {
        std::array<size_t, 3> face{};
        for (size_t k = 0; k < 3; ++k) {
            const std::array<float, 3> key = {tri[k].x, tri[k].y, tri[k].z};
            // The next free position is offered as the index. If the corner is already known,
            // emplace keeps the old index and no vertex is added, so the map and the list stay in
            // step.
            auto [it, added] = index.emplace(key, vertices.size());
            if (added) vertices.push_back(tri[k]);
            face[k] = it->second;
        }
        faces.push_back(face);
    }
    s.Line("mesh2 {");
    s.Line("  vertex_vectors { " + std::to_string(vertices.size()));
    for (const Vec3& v : vertices) s.Line("    , " + VectorText(v));
    s.Line("  }");
    s.Line("  face_indices { " + std::to_string(faces.size()));
    for (const auto& f : faces)
        s.Line("    , <" + std::to_string(f[0]) + ", " + std::to_string(f[1]) + ", " +
               std::to_string(f[2]) + ">");
    // Only the face list is closed here; the mesh2 block stays open for the inside vector,
    // transform and texture that WriteMesh adds.
    s.Line("  }");
}

bool WriteMesh(const Shape& s) {
    const std::string& file = s.Text(2);
    auto read = SharedDataFiles().Triangles(file);
    if (!read) {
        s.Line("// MESH \"" + file + "\" left out: the triangle file cannot be read");
        return false;
    }
    // Flat triangles are dropped into a separate list, so the size test below counts only what
    // will be written: 500 triangles still make a plain mesh, 501 a mesh2.
    std::vector<Triangle> triangles;
    for (const Triangle& tri : *read)
        if (!Degenerate(tri)) triangles.push_back(tri);
    if (triangles.empty()) {
        s.Line("// MESH \"" + file + "\" left out: it holds no triangle");
        return false;
    }
    if (triangles.size() > Mesh2Threshold) {
        WriteMesh2(s, triangles);
    } else {
        s.Line("mesh {");
        for (const Triangle& tri : triangles)
            s.Line("  triangle { " + VectorText(tri[0]) + ", " + VectorText(tri[1]) + ", " +
                   VectorText(tri[2]) + " }");
    }
    // An inside lets a difference or an intersection cut with the mesh.
    s.Line("  inside_vector <0, 0, 1>");
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteBezier(const Shape& s) {
    const std::string& file = s.Text(2);
    auto patches = SharedDataFiles().Patches(file);
    if (!patches || patches->empty()) {
        s.Line("// BEZIER \"" + file + "\" left out: the patch file " +
               (patches ? "holds no patch" : "cannot be read"));
        return false;
    }
    // The view draws the control points as they are: no transform.
    const bool several = patches->size() > 1;
    const std::string indent = several ? "  " : "";
    // Several patches need one union, so that the file counts as one shape and End can texture
    // them together.
    if (several) s.Line("union {");
    for (const Patch& patch : *patches) {
        s.Line(indent + "bicubic_patch { type 1 flatness 0.01 u_steps 3 v_steps 3");
        for (size_t row = 0; row < 4; ++row) {
            std::string line = indent + "  ";
            // The sixteen control points are written row by row, with a comma after each except
            // the last.
            for (size_t col = 0; col < 4; ++col)
                line += VectorText(patch[row * 4 + col]) + (row * 4 + col < 15 ? ", " : "");
            // Cuts the blank after a row's last comma, but keeps the comma.
            s.Line(line.substr(0, line.find_last_not_of(' ') + 1));
        }
        // Within a union each patch closes itself and End closes the union; a single patch is
        // closed by End directly.
        if (several) s.Line(indent + "}");
    }
    s.End();
    return true;
}

bool WritePolygon(const Shape& s) {
    // The three corners are x and y pairs in the plane z = 0; the transform then places them in
    // space.
    const Triangle tri = {Vec3{s.Number(2), s.Number(3), 0}, Vec3{s.Number(4), s.Number(5), 0},
                          Vec3{s.Number(6), s.Number(7), 0}};
    if (Degenerate(tri)) {
        s.Line("// POL left out: its corners lie on one line");
        return false;
    }
    s.Line("triangle { " + VectorText(tri[0]) + ", " + VectorText(tri[1]) + ", " +
           VectorText(tri[2]));
    s.RotateScaleTranslate();
    s.End();
    return true;
}

using ShapeWriter = bool (*)(const Shape&);

// Built on first use and shared afterwards. Both mesh codes use the same writer, as their
// triangles come through the same cache. A code added here also needs a case in Extent if it
// should count towards the scene's reach.
const std::map<std::string, ShapeWriter>& Writers() {
    static const std::map<std::string, ShapeWriter> writers = {
        {"PLN", WritePlane},  {"CYL", WriteCylinder},    {"CON", WriteCone},
        {"SPH", WriteSphere}, {"ELI", WriteEllipsoid},   {"TOR", WriteTorus},
        {"BOX", WriteBox},    {"HFL", WriteHeightField}, {"SWP", WriteMesh},
        {"RAW", WriteMesh},   {"BEZ", WriteBezier},      {"POL", WritePolygon},
    };
    return writers;
}

}  // namespace

std::string Pov37Vector(float x, float y, float z) {
    return "<" + Num(x) + ", " + Num(y) + ", " + Num(z) + ">";
}

std::string Pov37Vector(const Direction& d) {
    // Calls NumberText directly, since Num would first narrow the components to float.
    return "<" + NumberText(d.x) + ", " + NumberText(d.y) + ", " + NumberText(d.z) + ">";
}

bool IsPatchKind(const std::string& typeCode) { return typeCode == "BEZ"; }

std::string Pov37Texture(const std::string& entry, const std::string& colorCatalog) {
    // Makes a name list for this one lookup; the shape and group writers pass the context's list
    // instead.
    return Pov37Texture(entry, CatalogNames(colorCatalog));
}

std::string Pov37Texture(const std::string& entry, const CatalogNames& colors) {
    if (entry.empty()) return Pov37DefaultTexture;
    // With Red as a known colour, "Red" becomes a pigment of that colour; an entry that is not a
    // colour is written inside the texture braces as it stands.
    if (colors.Contains(entry) || IsPovRayColorName(entry))
        return "texture { pigment { color " + entry + " } }";
    return "texture { " + entry + " }";
}

std::string Pov37Light(const std::string& record, const std::string& entry) {
    // Only the translation places a light.
    const Vec3 p = ReadTransform(SplitRecord(record)).translation;
    return "light_source { " + Pov37Vector(p.x, p.y, p.z) + " color " +
           (entry.empty() ? std::string("White") : entry) + " }";
}

// Returns true only when a shape was written. Codes without a writer return false, and apart from
// PTH they leave no comment either.
bool WritePov37Shape(std::vector<std::string>& lines, const std::string& record,
                     const std::string& texture, bool bare, Pov37Context& context) {
    const Fields fields = SplitRecord(record);
    const std::string& code = Field(fields, 1);
    auto it = Writers().find(code);
    if (it == Writers().end()) {
        if (code == "PTH")
            lines.push_back("// PATH \"" + Field(fields, 2) + "\": a path has no surface");
        return false;
    }
    return it->second(Shape{lines, fields, texture, bare, context, ReadTransform(fields)});
}

}  // namespace vexlor
