/*
 * Turns one object record, or one light, into lines of POV-Ray 3.7 scene text. WritePov37Shape
 * splits the record, picks a writer by the type code in field 1 and hands it a Shape that bundles
 * the fields, transform, texture and output lines. The writer opens a block, adds the transform
 * lines and lets Shape::End add the texture and the closing brace. An object that cannot be
 * written becomes a scene comment, while notes and lists of missing or unreadable files collect in
 * the shared Pov37Context. A number that is not finite only sets a flag during writing, and
 * WritePov37Shape then discards the whole result.
 */
#include "export/pov37_writer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

#include "core/number_text.h"
#include "core/records.h"
#include "core/text_file.h"
#include "export/pov37_entry.h"
#include "files/data_file_cache.h"

namespace vexlor {

namespace {

// A size or scale factor of zero would be refused by POV-Ray. The flat shape the view draws
// keeps a thousandth of the object's size, which renders from any distance; a shape that is
// nothing but a point keeps this.
constexpr float Flat = 1e-05f;

// Lifts a value too close to zero to a thousandth of the size, keeping its sign: with size 5, 0
// becomes 0.005 and -0.001 becomes -0.005. With size 0 the floor is Flat.
float Solid(float v, float size) {
    const float least = std::max(Flat, std::fabs(size) * 1e-3f);
    return std::fabs(v) < least ? (v < 0 ? -least : least) : v;
}

float Biggest(float a, float b, float c = 0) {
    return std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
}

// Triangles with a mesh2 above this count: its shared vertex list keeps big meshes small.
constexpr size_t Mesh2Threshold = 500;

std::string EntryComment(const std::string& entry) { return CommentSafe(entry); }

// Lives for one WritePov37Shape call and holds references to that call's fields and lines, so it
// must not outlive them. The const methods can still add lines through the reference and set the
// mutable flag.
struct Shape {
    std::vector<std::string>& lines;
    const Fields& fields;
    const std::string& texture;
    // Suppresses the default texture for an object that names none of its own; a texture given by
    // name is written all the same.
    bool bare;
    Pov37Context& context;
    Transform t;
    // Set when a number does not fit a single: POV-Ray reads no infinite number, so the whole
    // object is left out.
    mutable bool outOfRange = false;

    // Fields 0 and 1 are not shape data here: field 1 is the type code, and the writers read their
    // own values from field 2 on.
    float Number(int field) const { return static_cast<float>(NumberValue(Field(fields, field))); }
    const std::string& Text(int field) const { return Field(fields, field); }
    void Line(const std::string& text) const { lines.push_back(text); }

    // Returns a harmless "0" for an infinite or undefined number so that the writer can run to its
    // end; the flag makes WritePov37Shape throw the lines away, so that zero never reaches the
    // scene.
    std::string Num(float v) const {
        if (!std::isfinite(v)) {
            outOfRange = true;
            return "0";
        }
        return NumberText(v);
    }
    std::string Vector(float x, float y, float z) const {
        return "<" + Num(x) + ", " + Num(y) + ", " + Num(z) + ">";
    }
    std::string Vector(const Vec3& v) const { return Vector(v.x, v.y, v.z); }

    void Rotate() const {
        const auto& r = t.rotation;
        if (std::fabs(r[0]) > Eps || std::fabs(r[1]) > Eps || std::fabs(r[2]) > Eps)
            Line("  rotate " + Vector(r[0], r[1], r[2]));
    }
    // The floor for a zero factor follows the largest of the three: a scale of 2, 0, 1 is written
    // as 2, 0.002, 1. Exact ones are left out, since they change nothing.
    void Scale() const {
        const Vec3& s = t.scale;
        const float size = Biggest(s.x, s.y, s.z);
        if (s.x != 1 || s.y != 1 || s.z != 1)
            Line("  scale " + Vector(Solid(s.x, size), Solid(s.y, size), Solid(s.z, size)));
    }
    void Translate() const {
        const Vec3& p = t.translation;
        if (std::fabs(p.x) > Eps || std::fabs(p.y) > Eps || std::fabs(p.z) > Eps)
            Line("  translate " + Vector(p.x, p.y, p.z));
    }
    // Most kinds are rotated first and then scaled along the model axes, as the view draws them.
    void RotateScaleTranslate() const {
        // POV-Ray applies transforms in the order they are written, so swapping these calls
        // changes the shape whenever a rotation meets an uneven scale.
        Rotate();
        Scale();
        Translate();
    }
    // Closes the block the writer opened, so each writer must leave exactly one brace open. The
    // texture comes last, after the transforms, and so is not moved or scaled by them.
    void End() const {
        if (!bare || !texture.empty()) WritePov37Texture(lines, "  ", texture, context);
        Line("}");
    }
};

bool WritePlane(const Shape& s) {
    // The view draws any letter other than X or Y as the plane of z.
    const std::string& axis = s.Text(2);
    const char* normal = axis == "X" || axis == "x" ? "x" : axis == "Y" || axis == "y" ? "y" : "z";
    s.Line(std::string("plane { ") + normal + ", 0");
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteCylinder(const Shape& s) {
    const float size = Biggest(s.Number(2), s.Number(3));
    // The height is lifted from zero before it is halved. Radius 1 and height 4 run from y -2 to
    // 2; radius 1 and height 0 give a disc 0.001 thick.
    const float half = Solid(s.Number(3), size) / 2;
    s.Line("cylinder { " + s.Vector(0, -half, 0) + ", " + s.Vector(0, half, 0) + ", " +
           s.Num(Solid(std::fabs(s.Number(2)), size)));
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteCone(const Shape& s) {
    // The apex sits at the origin, the base a height below it.
    const float size = Biggest(s.Number(2), s.Number(3));
    // The sign of the height survives: 3 puts the base at y -3, and -3 puts it at y 3, above the
    // apex. The radius loses its sign.
    s.Line("cone { " + s.Vector(0, -Solid(s.Number(3), size), 0) + ", " +
           s.Num(Solid(std::fabs(s.Number(2)), size)) + ", <0, 0, 0>, 0");
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteSphere(const Shape& s) {
    // The centre is the translation and only the x scale sizes it, as the view draws it.
    const Vec3& c = s.t.translation;
    // The scale is multiplied into the radius, so radius 2 with x scale -3 gives 6. No transform
    // lines follow, as they would apply the translation and scale a second time.
    s.Line("sphere { " + s.Vector(c.x, c.y, c.z) + ", " +
           s.Num(Solid(std::fabs(s.Number(2) * s.t.scale.x), 0)));
    s.End();
    return true;
}

bool WriteEllipsoid(const Shape& s) {
    const float a = s.Number(2), b = s.Number(3), c = s.Number(4);
    const float size = Biggest(a, b, c);
    s.Line("sphere { <0, 0, 0>, 1");
    // The three half axes stretch a unit sphere before the object's own rotation and scale.
    // Merging the two scales into one line would be wrong as soon as the object is rotated.
    s.Line("  scale " + s.Vector(Solid(a, size), Solid(b, size), Solid(c, size)));
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteTorus(const Shape& s) {
    // The view draws a ring of the radius's magnitude.
    const float major = std::fabs(s.Number(2)), minor = std::fabs(s.Number(3));
    // Just the tube radius is lifted from zero: radii 2 and 0 are written as 2 and 0.002.
    s.Line("torus { " + s.Num(major) + ", " + s.Num(Solid(minor, Biggest(major, minor))));
    s.RotateScaleTranslate();
    s.End();
    return true;
}

bool WriteBox(const Shape& s) {
    // A box is scaled before it is rotated.
    s.Line("box { <-1, -1, -1>, <1, 1, 1>");
    // The box spans -1 to 1, so a factor is half an edge: a scale of 3 gives an edge of 6. Scaling
    // first keeps the corners square under any rotation.
    s.Scale();
    s.Rotate();
    s.Translate();
    s.End();
    return true;
}

// Gives POV-Ray's keyword for the file type, or an empty string when the extension is absent or
// not in the table; WriteHeightField then looks at the file's content.
std::string TypeByExtension(const std::string& path) {
    static const std::map<std::string, std::string> types = {
        {"png", "png"},  {"gif", "gif"},   {"tga", "tga"}, {"jpg", "jpeg"}, {"jpeg", "jpeg"},
        {"tif", "tiff"}, {"tiff", "tiff"}, {"ppm", "ppm"}, {"pgm", "pgm"},  {"pot", "pot"},
        {"exr", "exr"},  {"hdr", "hdr"},   {"iff", "iff"}, {"sys", "sys"},  {"bmp", "bmp"}};
    const size_t dot = path.rfind('.');
    // A slash after the last dot means that the dot belongs to a folder: "maps.v2/hill" has no
    // extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return {};
    std::string extension = path.substr(dot + 1);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = types.find(extension);
    return it == types.end() ? std::string() : it->second;
}

// The type an image's first bytes show, for a name that does not tell it.
std::string TypeByContent(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The zeroed buffer covers a file that is missing or shorter than twelve bytes: the unread
    // bytes stay zero, and no signature begins with a zero, so an unopened file yields an empty
    // type.
    char head[12] = {};
    in.read(head, sizeof head);
    const auto starts = [&](const char* magic, size_t n) {
        return std::memcmp(head, magic, n) == 0;
    };
    if (starts("\x89PNG", 4)) return "png";
    if (starts("GIF8", 4)) return "gif";
    if (starts("BM", 2)) return "bmp";
    if (starts("\xFF\xD8\xFF", 3)) return "jpeg";
    // The lengths are given by hand because these signatures contain a zero byte, which would end
    // a string comparison early.
    if (starts("II*\0", 4) || starts("MM\0*", 4)) return "tiff";
    if (starts("P6", 2) || starts("P3", 2)) return "ppm";
    if (starts("P5", 2) || starts("P2", 2)) return "pgm";
    if (starts("v/1\x01", 4)) return "exr";
    if (starts("#?RADIANCE", 10) || starts("#?RGBE", 6)) return "hdr";
    if (starts("FORM", 4)) return "iff";
    return {};
}

// A name POV-Ray reads back as written: its strings know escapes, and a line ends them.
bool SafeInString(const std::string& name) {
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Without the unsigned cast, the bytes of accented letters could count as negative and be
        // taken for control characters.
        return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 32;
    });
}

// Checks in turn that the image exists, that its name can be quoted and that its type is known.
// Each failure leaves one comment line in the scene, tells the context and returns false.
bool WriteHeightField(const Shape& s) {
    const std::string& path = s.Text(2);
    const std::string shown = CommentSafe(path);
    // An image found beside the scene is named where it was found.
    std::string named = SharedDataFiles().Find(path);
    bool found = FileExists(named);
    // With a map in use, the map alone decides: an image that exists on disk but has no entry
    // counts as missing, and a mapped one is written under its mapped name.
    if (s.context.imagesMapped) {
        auto it = s.context.imageNames.find(path);
        found = it != s.context.imageNames.end();
        if (found) named = it->second;
    }
    if (!found) {
        s.Line("// HEIGHT_FIELD \"" + shown + "\" left out: the image file is missing");
        s.context.missingImages.push_back(path);
        return false;
    }
    if (!SafeInString(named)) {
        s.Line("// HEIGHT_FIELD \"" + shown + "\" left out: its name cannot be written in a scene");
        s.context.Note("the height-field image name " + shown +
                       " holds a character a POV-Ray scene cannot quote; it was left out.");
        return false;
    }
    // The type is taken from the record's path, not from the name written to the scene. The
    // content is read only when the extension settles nothing.
    std::string type = TypeByExtension(path);
    if (type.empty()) type = TypeByContent(SharedDataFiles().Find(path));
    if (type.empty()) {
        s.Line("// HEIGHT_FIELD \"" + shown + "\" left out: POV-Ray does not read this image type");
        s.context.Note("POV-Ray does not read the image type of " + shown +
                       "; the height field was left out.");
        return false;
    }
    s.Line("height_field { " + type + " \"" + named + "\"");
    s.RotateScaleTranslate();
    s.End();
    return true;
}

// Tests whether the cross product of two edges is exactly zero, so thin but real triangles stay.
// Corners (0,0), (1,1), (2,2) give 1*2 - 1*2 = 0. The products are doubles because tiny floats
// multiplied and squared as floats would underflow to zero and look flat. Infinite corners do not
// count as flat, so callers test Finite as well.
bool Degenerate(const Triangle& t) {
    const Vec3 a{t[1].x - t[0].x, t[1].y - t[0].y, t[1].z - t[0].z};
    const Vec3 b{t[2].x - t[0].x, t[2].y - t[0].y, t[2].z - t[0].z};
    const double cx = double{a.y} * b.z - double{a.z} * b.y;
    const double cy = double{a.z} * b.x - double{a.x} * b.z;
    const double cz = double{a.x} * b.y - double{a.y} * b.x;
    return cx * cx + cy * cy + cz * cz == 0;
}

bool Finite(const Triangle& t) {
    for (const Vec3& v : t)
        if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    return true;
}

// The corners of a mesh, each once in the order first met, and each triangle's three indices.
// An open-addressing table keyed on the corners' bits (with -0 taken as 0, as the values
// compare) keeps this linear in the number of triangles.
struct SharedCorners {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> faces;  // three per triangle
};

// Corners that compare equal must give equal bits, or the table would store them twice. The 64-bit
// result makes the multiplications in CornerHash run in 64 bits.
uint64_t Bits(float v) {
    v += 0.0f;  // -0 becomes 0
    uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

uint64_t CornerHash(const Vec3& corner) {
    uint64_t h = Bits(corner.x) * 0x9E3779B97F4A7C15ull;
    h ^= Bits(corner.y) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
    h ^= Bits(corner.z) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    // The table uses just the low bits of the hash, while round floats have their low bits empty:
    // 1.0 ends in 23 zero bits, and a multiplication keeps them. This folds the high bits down.
    return h ^ (h >> 29);
}

// The triangles that are not flat, in order.
template <typename Take>
void ForEachSolid(const std::vector<Triangle>& triangles, Take take) {
    for (const Triangle& tri : triangles)
        if (!Degenerate(tri)) take(tri);
}

// Triangles (A, B, C) and (C, B, D) give four vertices and the faces 0, 1, 2, 2, 1, 3. The count
// is that of the triangles that are not flat, and the corners must be finite, since an undefined
// number never equals itself and would never be shared.
SharedCorners ShareCorners(const std::vector<Triangle>& triangles, size_t count) {
    SharedCorners shared;
    // Kept at most half full; it grows as corners come, as meshes share most of theirs.
    size_t slots = 16;
    while (slots < count) slots *= 2;
    // UINT32_MAX marks an empty slot, so it can never serve as a vertex index.
    std::vector<uint32_t> table(slots, UINT32_MAX);
    shared.faces.reserve(count * 3);
    const auto same = [](const Vec3& a, const Vec3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    };
    // Used when the table is rebuilt. The stored vertices are all different, so it looks for a
    // free slot without comparing any.
    const auto place = [&](uint32_t index) {
        size_t slot = static_cast<size_t>(CornerHash(shared.vertices[index])) & (slots - 1);
        while (table[slot] != UINT32_MAX) slot = (slot + 1) & (slots - 1);
        table[slot] = index;
    };
    ForEachSolid(triangles, [&](const Triangle& tri) {
        for (const Vec3& corner : tri) {
            size_t slot = static_cast<size_t>(CornerHash(corner)) & (slots - 1);
            // Steps on until it meets the same corner or an empty slot. It must end, because at
            // least half of the slots are empty.
            while (table[slot] != UINT32_MAX && !same(shared.vertices[table[slot]], corner))
                slot = (slot + 1) & (slots - 1);
            if (table[slot] != UINT32_MAX) {
                shared.faces.push_back(table[slot]);
                continue;
            }
            const auto index = static_cast<uint32_t>(shared.vertices.size());
            shared.vertices.push_back(corner);
            shared.faces.push_back(index);
            // With 1024 slots the 512th vertex still fits and the 513th makes the table double.
            if (shared.vertices.size() * 2 <= slots) {
                table[slot] = index;
                continue;
            }
            slots *= 2;
            table.assign(slots, UINT32_MAX);
            // The new vertex is already in the list, so the rebuild places it along with the old
            // ones. Old slot numbers are void once the size changes.
            for (uint32_t i = 0; i < shared.vertices.size(); ++i) place(i);
        }
    });
    return shared;
}

void AppendIndex(std::string& out, uint32_t v) {
    char digits[16];
    // A 32-bit number has at most ten digits, so the buffer always suffices and the conversion
    // cannot fail.
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}

// Unlike Shape::Num this does not check for infinite numbers; WriteMesh has refused such a mesh
// before it gets here.
void AppendVector(std::string& out, const Vec3& v) {
    out += '<';
    AppendNumberText(out, v.x);
    out += ", ";
    AppendNumberText(out, v.y);
    out += ", ";
    AppendNumberText(out, v.z);
    out += '>';
}

// The whole mesh2 as one piece of text: a line per corner and per triangle.
void WriteMesh2(const Shape& s, const std::vector<Triangle>& triangles, size_t count) {
    const SharedCorners shared = ShareCorners(triangles, count);
    std::string text;
    // Room for the lines before it too: the scene takes this text as its buffer.
    text.reserve(shared.vertices.size() * 40 + shared.faces.size() * 8 + (1u << 20));
    // Each list starts with its length, and each item brings its own leading comma, so the last
    // one needs no special case. The line ends are written here because the block is a single
    // entry in the list of lines.
    text += "mesh2 {\r\n  vertex_vectors { ";
    AppendIndex(text, static_cast<uint32_t>(shared.vertices.size()));
    for (const Vec3& v : shared.vertices) {
        text += "\r\n    , ";
        AppendVector(text, v);
    }
    text += "\r\n  }\r\n  face_indices { ";
    AppendIndex(text, static_cast<uint32_t>(shared.faces.size() / 3));
    for (size_t i = 0; i < shared.faces.size(); i += 3) {
        text += "\r\n    , <";
        AppendIndex(text, shared.faces[i]);
        text += ", ";
        AppendIndex(text, shared.faces[i + 1]);
        text += ", ";
        AppendIndex(text, shared.faces[i + 2]);
        text += '>';
    }
    text += "\r\n  }";
    // The mesh2 block is still open: WriteMesh adds the inside vector and the transforms, and End
    // closes it.
    s.lines.push_back(std::move(text));
}

// Names a file once, however many objects use it.
void NoteUnreadable(Pov37Context& context, const std::string& file) {
    if (std::find(context.unreadable.begin(), context.unreadable.end(), file) ==
        context.unreadable.end())
        context.unreadable.push_back(file);
}

bool WriteMesh(const Shape& s) {
    const std::string& file = s.Text(2);
    auto read = SharedDataFiles().Triangles(file);
    if (!read) {
        s.Line("// MESH \"" + CommentSafe(file) + "\" left out: the triangle file cannot be read");
        NoteUnreadable(s.context, file);
        return false;
    }
    size_t count = 0;
    for (const Triangle& tri : *read) {
        // Tested before any line is written and before Degenerate, whose result means nothing for
        // infinite corners. The flag makes WritePov37Shape write the comment and the note.
        if (!Finite(tri)) {
            s.outOfRange = true;
            return false;
        }
        if (!Degenerate(tri)) ++count;
    }
    if (count == 0) {
        s.Line("// MESH \"" + CommentSafe(file) + "\" left out: it holds no triangle");
        return false;
    }
    // Flat triangles are not counted: 500 solid ones are still written singly, 501 go to mesh2.
    // Both branches leave the block open for the lines below.
    if (count > Mesh2Threshold) {
        WriteMesh2(s, *read, count);
    } else {
        s.Line("mesh {");
        ForEachSolid(*read, [&](const Triangle& tri) {
            s.Line("  triangle { " + s.Vector(tri[0]) + ", " + s.Vector(tri[1]) + ", " +
                   s.Vector(tri[2]) + " }");
        });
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
        s.Line("// BEZIER \"" + CommentSafe(file) + "\" left out: the patch file " +
               (patches ? "holds no patch" : "cannot be read"));
        if (!patches) NoteUnreadable(s.context, file);
        return false;
    }
    // The view draws the control points as they are: no transform.
    const bool several = patches->size() > 1;
    const std::string indent = several ? "  " : "";
    if (several) s.Line("union {");
    for (const Patch& patch : *patches) {
        s.Line(indent + "bicubic_patch { type 1 flatness 0.01 u_steps 3 v_steps 3");
        for (size_t row = 0; row < 4; ++row) {
            std::string line = indent + "  ";
            // The sixteen points lie row by row, so row 2, column 3 is point 11. Point 15 is the
            // last and takes no comma.
            for (size_t col = 0; col < 4; ++col)
                line += s.Vector(patch[row * 4 + col]) + (row * 4 + col < 15 ? ", " : "");
            // Cuts the space that follows the comma at the end of a row.
            s.Line(line.substr(0, line.find_last_not_of(' ') + 1));
        }
        if (several) s.Line(indent + "}");
    }
    s.End();
    return true;
}

bool WritePolygon(const Shape& s) {
    const Triangle tri = {Vec3{s.Number(2), s.Number(3), 0}, Vec3{s.Number(4), s.Number(5), 0},
                          Vec3{s.Number(6), s.Number(7), 0}};
    // Infinite corners skip this branch and reach Num, so the object is reported as out of range
    // and not as flat.
    if (Finite(tri) && Degenerate(tri)) {
        s.Line("// POL left out: its corners lie on one line");
        return false;
    }
    s.Line("triangle { " + s.Vector(tri[0]) + ", " + s.Vector(tri[1]) + ", " + s.Vector(tri[2]));
    s.RotateScaleTranslate();
    s.End();
    return true;
}

using ShapeWriter = bool (*)(const Shape&);

// Built at the first call and shared afterwards. The keys are the type codes of field 1; a code
// without an entry is not drawn as a shape.
const std::map<std::string, ShapeWriter>& Writers() {
    static const std::map<std::string, ShapeWriter> writers = {
        {"PLN", WritePlane},  {"CYL", WriteCylinder},    {"CON", WriteCone},
        {"SPH", WriteSphere}, {"ELI", WriteEllipsoid},   {"TOR", WriteTorus},
        {"BOX", WriteBox},    {"HFL", WriteHeightField}, {"SWP", WriteMesh},
        {"RAW", WriteMesh},   {"BEZ", WriteBezier},      {"POL", WritePolygon},
    };
    return writers;
}

std::string TextureOf(const Pov37Entry& e) {
    switch (e.kind) {
        case EntryKind::Color:
        case EntryKind::Rgb:
            return "texture { pigment { color " + e.text + " } }";
        case EntryKind::Texture:
            return "texture { " + e.text + " }";
        case EntryKind::Empty:
        case EntryKind::Unknown:
            break;
    }
    // An empty entry and an unknown one look the same here; telling the user about the unknown one
    // is left to the callers that have a context.
    return Pov37DefaultTexture;
}

}  // namespace

// Takes the object number and type code from the context, so the caller must have set both for the
// current object. The result reads like "Object 7 (BOX): ...".
void Pov37Context::Note(const std::string& what) {
    notes.push_back("Object " + std::to_string(object) + " (" + CommentSafe(code) + "): " + what);
}

std::string Pov37Vector(float x, float y, float z) {
    return "<" + NumberText(x) + ", " + NumberText(y) + ", " + NumberText(z) + ">";
}

std::string Pov37Vector(const Direction& d) {
    return "<" + NumberText(d.x) + ", " + NumberText(d.y) + ", " + NumberText(d.z) + ">";
}

// POV-Ray's patch objects: a bicubic patch and a single triangle.
bool IsPatchKind(const std::string& typeCode) { return typeCode == "BEZ" || typeCode == "POL"; }

std::string Pov37Texture(const std::string& entry) { return TextureOf(ReadPov37Entry(entry)); }

std::string Pov37Texture(const std::string& entry, Pov37Context& context) {
    const Pov37Entry e = ReadPov37Entry(entry);
    if (e.kind == EntryKind::Unknown)
        context.Note("the texture " + EntryComment(entry) +
                     " is not one POV-Ray knows; it was rendered grey.");
    return TextureOf(e);
}

// An unknown texture is reported twice on purpose of place: a comment line in the scene here, and
// a note for the user from the Pov37Texture call below.
void WritePov37Texture(std::vector<std::string>& lines, const std::string& indent,
                       const std::string& entry, Pov37Context& context) {
    if (ReadPov37Entry(entry).kind == EntryKind::Unknown)
        lines.push_back(indent + "// The texture " + EntryComment(entry) +
                        " is not one POV-Ray knows: the default grey instead");
    lines.push_back(indent + Pov37Texture(entry, context));
}

std::vector<std::string> Pov37Light(const std::string& record, const std::string& entry,
                                    Pov37Context& context) {
    std::vector<std::string> lines;
    // Only the translation places a light.
    const Vec3 p = ReadTransform(SplitRecord(record)).translation;
    // Pov37Vector writes whatever it is given, so a position that is not finite has to be stopped
    // here.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
        lines.push_back("// LTS left out: a number is out of range");
        context.Note("a number is out of range; the light was left out.");
        return lines;
    }
    const Pov37Entry e = ReadPov37Entry(entry);
    std::string color = "White";
    switch (e.kind) {
        case EntryKind::Color:
            // A light takes no filter or transmit: their colour part only.
            color = e.filtered
                        ? "rgb <" + e.text + ".red, " + e.text + ".green, " + e.text + ".blue>"
                        : e.text;
            break;
        case EntryKind::Rgb:
            color = e.text;
            break;
        case EntryKind::Texture:
            lines.push_back("// The light's entry " + e.text +
                            " is a texture, not a colour: White");
            context.Note("the texture " + e.text + " is not a colour; the light shines White.");
            break;
        case EntryKind::Unknown:
            lines.push_back("// The light's entry " + EntryComment(entry) +
                            " is not a colour POV-Ray knows: White");
            context.Note("the texture " + EntryComment(entry) +
                         " is not a colour POV-Ray knows; the light shines White.");
            break;
        // A light without an entry shines White with no comment or note, since nothing was asked
        // for that could not be given.
        case EntryKind::Empty:
            break;
    }
    lines.push_back("light_source { " + Pov37Vector(p.x, p.y, p.z) + " color " + color + " }");
    return lines;
}

// Returns true only when the object itself was written. False may still come with a comment line
// added, or with no line at all for a code that has no writer.
bool WritePov37Shape(std::vector<std::string>& lines, const std::string& record,
                     const std::string& texture, bool bare, Pov37Context& context) {
    const Fields fields = SplitRecord(record);
    const std::string& code = Field(fields, 1);
    auto it = Writers().find(code);
    if (it == Writers().end()) {
        if (code == "PTH")
            lines.push_back("// PATH \"" + CommentSafe(Field(fields, 2)) +
                            "\": a path has no surface");
        return false;
    }
    // The writer fills a list of its own, so a half-written object can be dropped without touching
    // the lines already in the scene.
    std::vector<std::string> written;
    const size_t notes = context.notes.size();
    Shape shape{written, fields, texture, bare, context, ReadTransform(fields)};
    const bool made = it->second(shape);
    if (shape.outOfRange) {
        // Takes back the notes the writer added, such as one about an unknown texture, since the
        // object is not in the scene. If there were two before and the writer added one, two
        // remain, and the note below becomes the third.
        context.notes.resize(notes);
        lines.push_back("// " + CommentSafe(code) + " left out: a number is out of range");
        context.Note("a number is out of range; the object was left out.");
        return false;
    }
    // Strings are moved, not copied, which matters for a mesh2 held as one very long text.
    if (lines.empty())
        lines = std::move(written);
    else
        lines.insert(lines.end(), std::make_move_iterator(written.begin()),
                     std::make_move_iterator(written.end()));
    return made;
}

}  // namespace vexlor
