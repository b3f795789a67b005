// The objects, textures and transformations of a scene, read into the tree of shapes.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "core/number_text.h"
#include "import/pov_parser.h"

namespace vexlor::pov {

// Matrices --------------------------------------------------------------------------------------

Point Affine::Linear(const Point& v) const {
    // Uses the matrix alone, so a direction such as the camera's up keeps its meaning when the map
    // also shifts points. m is indexed [row][column] and multiplies column vectors.
    Point r{};
    for (size_t i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

Point Affine::Apply(const Point& p) const {
    // The matrix comes first and the shift is added after it, so an Affine's own translation is
    // not scaled or turned by its own matrix. After and Inverse both depend on this order.
    Point r = Linear(p);
    for (size_t i = 0; i < 3; ++i) r[i] += t[i];
    return r;
}

Affine Affine::After(const Affine& first) const {
    // The result applies `first` and then this map, so a modifier that is read later is written
    // newer.After(older). Example: Scaling(<2,2,2>).After(Translation(<1,0,0>)) takes the origin
    // to <1,0,0> and then to <2,0,0>.
    Affine r;
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * first.m[0][j] + m[i][1] * first.m[1][j] + m[i][2] * first.m[2][j];
    // The shift of `first` is a point that this map still has to move, so it goes through Apply
    // and picks up this map's own shift as well; Linear would lose that shift.
    r.t = Apply(first.t);
    return r;
}

double Affine::Determinant() const {
    // Expansion along the first row. The result is 0 when the map flattens space and negative when
    // it mirrors it.
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

bool Affine::Inverse(Affine& out) const {
    // The inverse is the matrix of cofactors, transposed and divided by the determinant. When the
    // determinant is zero, infinite or not a number the result is false and `out` keeps its old
    // value.
    const double d = Determinant();
    if (d == 0 || !std::isfinite(d)) return false;
    // Worked out in a local and assigned at the end, so `out` may be the very object being
    // inverted.
    Affine r;
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / d;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) / d;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) / d;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) / d;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) / d;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) / d;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / d;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) / d;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) / d;
    // From p = M*q + t follows q = inv(M)*p - inv(M)*t, so the new shift is the old one taken
    // through the new matrix and negated. Example: scale 2 with shift <4,0,0> takes 1 to 6; the
    // inverse has 0.5 and shift -2 and takes 6 back to 1.
    const Point nt = r.Linear(t);
    r.t = {-nt[0], -nt[1], -nt[2]};
    out = r;
    return true;
}

Affine Translation(const Point& v) {
    // This and the two functions after it fill in just the numbers that differ, so they rely on a
    // default Affine being the identity.
    Affine a;
    a.t = v;
    return a;
}

Affine Scaling(const Point& s) {
    Affine a;
    for (size_t i = 0; i < 3; ++i) a.m[i][i] = s[i];
    return a;
}

Affine Rotation(const Point& degrees) {
    // Three separate turns are joined: about x first, then y, then z. Turns do not commute, so
    // another order would give another orientation.
    Affine r;
    for (size_t axis = 0; axis < 3; ++axis) {
        const double a = degrees[axis] * 3.14159265358979323846 / 180;
        // A turn by zero would only multiply by the identity, so it is skipped.
        if (a == 0) continue;
        const double c = std::cos(a), s = std::sin(a);
        Affine one;
        // The two axes that turn are taken in cyclic order: x gives (y, z), y gives (z, x), z
        // gives (x, y). That lets one sign pattern serve all three. Example: 90 degrees about z
        // has s = 1, and <1,0,0> becomes <0,1,0> apart from rounding.
        const size_t i = (axis + 1) % 3, j = (axis + 2) % 3;
        one.m[i][i] = c;
        one.m[i][j] = -s;
        one.m[j][i] = s;
        one.m[j][j] = c;
        r = one.After(r);
    }
    return r;
}

// Blocks ------------------------------------------------------------------------------------------

void Parser::SkipBlockFrom(const Token& open) {
    // The caller has already read the opening brace, so the count starts at 1. It may also have
    // read part of the block, as long as every inner block it entered is closed again.
    int depth = 1;
    while (depth > 0) {
        Token t = Next();
        // The error names the opening brace, because the end of the input says nothing about which
        // block was left open.
        if (t.kind == TokenKind::End) Fail(open, "the block that starts here is not closed");
        // Braces count just as symbols; one inside a string is part of a String token and leaves
        // the depth alone.
        if (t.kind == TokenKind::Symbol) {
            if (t.text == "{") ++depth;
            if (t.text == "}") --depth;
        }
    }
}

void Parser::SkipBlock() {
    // For a block whose brace is still ahead; a caller that has already read it must use
    // SkipBlockFrom, or the depth would be off by one.
    Token open = Next();
    if (open.kind != TokenKind::Symbol || open.text != "{") Fail(open, "'{' expected");
    SkipBlockFrom(open);
}

namespace {

const std::vector<std::string>& Kinds() {
    // The words Object can build a node from. A word added here needs its own branch in Object
    // too: the last branch there takes whatever is left over as a group and would export it as
    // UNION.
    static const std::vector<std::string> kinds = {
        "sphere",       "box",          "cylinder",     "cone",          "torus", "plane",
        "height_field", "mesh",         "mesh2",        "bicubic_patch", "union", "merge",
        "difference",   "intersection", "light_source", "object"};
    return kinds;
}

// Kinds of the language that have no counterpart here.
const std::vector<std::string>& ForeignKinds() {
    // These words still count as object keywords, so Object can note them and skip their block
    // instead of failing the whole scene. Inside a mesh, triangle and smooth_triangle do not come
    // this way: the mesh branch in Object reads them itself.
    static const std::vector<std::string> kinds = {"isosurface",
                                                   "blob",
                                                   "text",
                                                   "lathe",
                                                   "sor",
                                                   "prism",
                                                   "superellipsoid",
                                                   "julia_fractal",
                                                   "polygon",
                                                   "triangle",
                                                   "smooth_triangle",
                                                   "disc",
                                                   "quadric",
                                                   "cubic",
                                                   "quartic",
                                                   "poly",
                                                   "polynomial",
                                                   "parametric",
                                                   "sphere_sweep",
                                                   "ovus",
                                                   "lemon",
                                                   "fractal",
                                                   "spline_object"};
    return kinds;
}

bool Flag(const std::string& w) {
    // Switches with an optional on/off value. Object drops both the word and the value without a
    // note, and tests for them before it looks at what the shape itself allows.
    static const std::vector<std::string> flags = {
        "hollow",      "no_shadow",  "no_image", "no_reflection", "double_illuminate",
        "open",        "sturm",      "smooth",   "no_radiosity",  "cutaway_textures",
        "split_union", "uv_mapping", "hierarchy"};
    return std::find(flags.begin(), flags.end(), w) != flags.end();
}

}  // namespace

bool Parser::IsObjectKeyword(const std::string& word) const {
    // True for the foreign kinds as well, so a caller must be ready for Object to return nothing.
    if (std::find(Kinds().begin(), Kinds().end(), word) != Kinds().end()) return true;
    return std::find(ForeignKinds().begin(), ForeignKinds().end(), word) != ForeignKinds().end();
}

Affine Parser::MatrixValues() {
    // matrix <12 numbers>: the rows of the linear part, then the translation.
    Expect("<");
    // The old value is kept and put back, rather than reset to false, so a caller that is itself
    // inside a vector finds its state unchanged.
    const bool saved = inVector_;
    inVector_ = true;
    std::array<double, 12> v{};
    for (size_t i = 0; i < 12; ++i) {
        if (i > 0) Comma();
        v[i] = Float();
    }
    inVector_ = saved;
    Expect(">");
    Affine m;
    // The scene lists the matrix for row vectors while Affine multiplies column vectors, so it is
    // transposed on the way in. Example: the second number, v[1], lands in m[1][0], where it adds
    // a share of x to y.
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 3; ++c) m.m[c][r] = v[r * 3 + c];
    m.t = {v[9], v[10], v[11]};
    return m;
}

Affine Parser::TransformBlock() {
    // transform Name, or transform { modifiers }
    Affine a;
    // The name form hands back the declared transform as a copy, so what the caller composes with
    // it leaves the declaration alone.
    if (Peek().kind == TokenKind::Word) {
        Token name = Next();
        const Value* v = Lookup(name.text);
        if (!v || v->kind != Value::Kind::Transform) Fail(name, name.text + " is not a transform");
        return *v->transform;
    }
    Token open = Next();
    if (open.text != "{") Fail(open, "'{' expected after transform");
    // Each modifier is composed outside those read so far, so they act in the order written.
    // Example: scale 2 and then translate <1,0,0> takes <1,0,0> to <2,0,0> and on to <3,0,0>.
    for (;;) {
        Token t = Next();
        if (t.text == "}") return a;
        if (t.kind == TokenKind::End) Fail(open, "the transform here is not closed");
        if (t.text == "translate") {
            a = Translation(Vector3()).After(a);
        } else if (t.text == "rotate") {
            a = Rotation(Vector3()).After(a);
        } else if (t.text == "scale") {
            // A zero factor is read as 1, so <2,0,2> becomes <2,1,2>. A zero would flatten the
            // object and leave a matrix that Inverse refuses.
            Point s = Vector3();
            for (double& c : s)
                if (c == 0) c = 1;
            a = Scaling(s).After(a);
        } else if (t.text == "matrix") {
            a = MatrixValues().After(a);
        } else if (t.text == "transform") {
            a = TransformBlock().After(a);
        } else if (t.text == "inverse") {
            // Inverts what the block has gathered up to this word; modifiers that follow are then
            // composed onto the inverse.
            Affine inv;
            if (!a.Inverse(inv)) Fail(t, "the transform cannot be inverted");
            a = inv;
        } else if (t.kind == TokenKind::Word && Lookup(t.text) &&
                   Lookup(t.text)->kind == Value::Kind::Transform) {
            a = Lookup(t.text)->transform->After(a);
        } else {
            Fail(t, "a transformation expected, not '" + t.text + "'");
        }
    }
}

std::string Parser::ColorEntry(const Value& color, const Token& at, std::vector<Note>& notes) {
    // The steps go from the most readable entry to the plainest: a name, then a colour found in
    // colorList_, then the numbers as rgb text. An empty result means that there is no entry to
    // write.
    if (color.kind == Value::Kind::None) return color.name;  // a name the scene never declared
    // This comes before the check for filter and transmit, so a standard colour that has them
    // keeps its name and yields no note.
    if (color.standard && !color.name.empty()) return color.name;
    if (color.kind != Value::Kind::Vector && color.kind != Value::Kind::Float) return {};
    std::array<double, 5> c = color.v;
    // A single number stands for a grey: 0.5 becomes <0.5, 0.5, 0.5> with no filter and no
    // transmit.
    if (color.kind == Value::Kind::Float) c = {color.f, color.f, color.f, 0, 0};
    if (c[3] != 0 || c[4] != 0)
        notes.push_back(Note{at.file, at.line, "the colour's filter and transmit left out"});
    // Narrowed to float in the same way as in CollectColors, so the exact comparisons below match
    // when the scene and the list hold the same decimal number. Comparing the doubles with floats
    // would miss values such as 0.6.
    const std::array<float, 3> f = {static_cast<float>(c[0]), static_cast<float>(c[1]),
                                    static_cast<float>(c[2])};
    // The grey an object without a texture is exported with reads back as no texture.
    if (f == std::array<float, 3>{0.6f, 0.6f, 0.6f}) return {};
    // The first match wins, so the order in which CollectColors filled the list decides between
    // names with the same numbers.
    for (const auto& [name, value] : colorList_)
        if (value == f) return name;
    return "rgb <" + NumberText(f[0]) + ", " + NumberText(f[1]) + ", " + NumberText(f[2]) + ">";
}

namespace {

bool IsPattern(const std::string& w) {
    // Words that open a pattern or a map instead of a plain colour. TextureBlock notes such a word
    // and gives up the rest of the block, since an entry cannot hold it.
    static const std::vector<std::string> patterns = {
        "agate",        "aoi",          "average",    "boxed",           "bozo",
        "brick",        "bumps",        "cells",      "checker",         "crackle",
        "cylindrical",  "density_file", "dents",      "facets",          "function",
        "gradient",     "granite",      "hexagon",    "image_map",       "image_pattern",
        "leopard",      "mandel",       "marble",     "object",          "onion",
        "pavement",     "planar",       "quilted",    "radial",          "ripples",
        "slope",        "spherical",    "spiral1",    "spiral2",         "spotted",
        "square",       "tiling",       "triangular", "waves",           "wood",
        "wrinkles",     "julia",        "magnet",     "pigment_pattern", "uv_mapping",
        "cubic",        "color_map",    "colour_map", "pigment_map",     "bump_map",
        "material_map", "texture_map"};
    return std::find(patterns.begin(), patterns.end(), w) != patterns.end();
}

bool IsTransformWord(const std::string& w) {
    // Modifiers that leave the entry as it is. TextureBlock reads their arguments to keep its
    // place in the tokens and drops them without a note. The wave words take no argument, so for
    // them the word alone is consumed.
    return w == "translate" || w == "rotate" || w == "scale" || w == "matrix" || w == "transform" ||
           w == "warp" || w == "turbulence" || w == "octaves" || w == "omega" || w == "lambda" ||
           w == "frequency" || w == "phase" || w == "ramp_wave" || w == "triangle_wave" ||
           w == "sine_wave" || w == "scallop_wave" || w == "cubic_wave" || w == "poly_wave" ||
           w == "noise_generator" || w == "quick_color" || w == "quick_colour";
}

}  // namespace

Texture Parser::TextureBlock(const Token& keyword) {
    // Reads a texture or a pigment block down to its closing brace; the keyword has already been
    // read. A pigment inside a texture is read by a nested call. What the entry cannot hold goes
    // into tex.leftOut, and the caller decides where those notes end up.
    Texture tex;
    const bool pigment = keyword.text == "pigment";
    Token open = Next();
    if (open.text != "{") Fail(open, "'{' expected after " + keyword.text);
    // Correct only while the loop stands directly inside this block, not in a nested one, because
    // SkipBlockFrom starts counting at depth 1.
    const auto skipRest = [&]() { SkipBlockFrom(open); };
    const auto leftOut = [&](const Token& at, const std::string& what) {
        tex.leftOut.push_back(
            Note{at.file, at.line, what + " left out: a texture entry holds a name or a colour"});
    };
    for (;;) {
        // A copy, since t is still needed for notes after Next has moved past it.
        const Token t = Peek();
        if (t.kind == TokenKind::End) Fail(open, "the " + keyword.text + " here is not closed");
        if (t.text == "}") {
            Next();
            // An empty block comes back unset and without notes, and Object then leaves the node's
            // texture as it was.
            tex.set = tex.set || !tex.entry.empty();
            return tex;
        }
        // Commas and other stray symbols are passed over. The three exceptions can begin a colour
        // expression, so they must stay for ColorValue.
        if (t.kind == TokenKind::Symbol && t.text != "<" && t.text != "(" && t.text != "-") {
            Next();
            continue;
        }
        if (t.kind == TokenKind::Word) {
            const Value* v = Lookup(t.text);
            if (v && (v->kind == Value::Kind::Texture || v->kind == Value::Kind::Pigment)) {
                Next();
                const Value named = *v;
                // A standard texture is written by its name. A declared one is replaced by the
                // entry its own block gave.
                if (named.standard && named.kind == Value::Kind::Texture && !pigment) {
                    tex.entry = named.name;
                } else if (named.texture) {
                    // An entry already found in this block stays; the named texture's notes are
                    // added either way.
                    if (tex.entry.empty()) tex.entry = named.texture->entry;
                    // Reported where the scene uses the texture.
                    for (Note n : named.texture->leftOut) {
                        n.file = t.file;
                        n.line = t.line;
                        tex.leftOut.push_back(n);
                    }
                }
                tex.set = true;
                continue;
            }
            if (v && v->kind == Value::Kind::Finish) {
                Next();
                leftOut(t, "finish");
                continue;
            }
            if (!pigment && t.text == "pigment") {
                Next();
                Texture p = TextureBlock(t);
                // A pigment fills the entry just when the block has none yet, so in texture { Name
                // pigment { ... } } the entry of Name stays. The texture counts as set even when
                // the pigment was a pattern and gave an empty entry.
                if (tex.entry.empty()) tex.entry = p.entry;
                tex.leftOut.insert(tex.leftOut.end(), p.leftOut.begin(), p.leftOut.end());
                tex.set = true;
                continue;
            }
            if (!pigment && (t.text == "finish" || t.text == "normal")) {
                Next();
                // Both forms occur: finish Name and finish { ... }.
                if (Peek().kind == TokenKind::Word)
                    Next();
                else
                    SkipBlock();
                leftOut(t, t.text);
                continue;
            }
            if (IsTransformWord(t.text)) {
                Next();
                if (t.text == "transform") {
                    // The result is dropped; the call is there to consume the name or the block.
                    TransformBlock();
                } else if (t.text == "warp") {
                    SkipBlock();
                } else if (t.text == "quick_color" || t.text == "quick_colour") {
                    ColorValue();
                } else if (t.text == "turbulence" || t.text == "translate" || t.text == "rotate" ||
                           t.text == "scale" || t.text == "octaves" || t.text == "omega" ||
                           t.text == "lambda" || t.text == "frequency" || t.text == "phase" ||
                           t.text == "poly_wave") {
                    // Expression is used because these take a number or a vector, as in scale 2
                    // and scale <1, 2, 1>.
                    Expression();
                } else if (t.text == "matrix") {
                    Expression();
                } else if (t.text == "noise_generator") {
                    Float();
                }
                continue;
            }
            // The prefix test accepts rgb, rgbf, rgbt and rgbft with one comparison. Words that
            // begin a colour must not be caught here, since ColorValue reads them further down.
            if (IsPattern(t.text) ||
                (!v && !(t.text == "color" || t.text == "colour" || t.text.rfind("rgb", 0) == 0 ||
                         t.text.rfind("srgb", 0) == 0 || t.text == "red" || t.text == "green" ||
                         t.text == "blue"))) {
                Next();
                if (!v) {
                    // Nothing is known about the arguments of such a word, so the rest of the
                    // block is skipped as a whole. An entry found before it is kept.
                    leftOut(t,
                            pigment ? "the pigment pattern " + t.text : "the texture's " + t.text);
                    skipRest();
                    tex.set = tex.set || !tex.entry.empty();
                    return tex;
                }
            }
        }
        if (!pigment) {
            // A colour straight in a texture, as older writers put it, is read as its pigment.
            if (t.kind == TokenKind::Word &&
                (t.text == "color" || t.text == "colour" || t.text.rfind("rgb", 0) == 0)) {
                tex.entry = ColorEntry(ColorValue(), t, tex.leftOut);
                tex.set = true;
            } else {
                // Each pass has to consume at least one token; without this the loop would peek at
                // the same one forever.
                Next();
            }
            continue;
        }
        const Value c = ColorValue();
        // In a pigment a later colour replaces an earlier one, unlike the named textures above,
        // which fill an empty entry.
        tex.entry = ColorEntry(c, t, tex.leftOut);
        tex.set = true;
    }
}

void Parser::CollectColors(const std::map<std::string, Value>& scope,
                           const std::vector<std::string>& order) {
    // `order` carries the names as the text has them, because a map would hand them out
    // alphabetically. Words in it that are not declared colours are simply not found or have
    // another kind, so the caller may pass every word of the file.
    for (const std::string& name : order) {
        auto it = scope.find(name);
        if (it == scope.end() || it->second.kind != Value::Kind::Vector) continue;
        const Value& v = it->second;
        // The list holds three numbers per colour, so a colour with filter or transmit would lose
        // them and match an opaque one.
        if (v.v[3] != 0 || v.v[4] != 0) continue;
        const std::array<float, 3> f = {static_cast<float>(v.v[0]), static_cast<float>(v.v[1]),
                                        static_cast<float>(v.v[2])};
        // One name per colour: of several names with the same numbers the first in `order` stays.
        // This also makes repeated words in `order` harmless.
        if (std::none_of(colorList_.begin(), colorList_.end(),
                         [&](const auto& e) { return e.second == f; }))
            colorList_.emplace_back(name, f);
    }
}

// Objects -----------------------------------------------------------------------------------------

std::optional<Node> Parser::Object(const Token& keyword) {
    // Reads one object from its opening brace to its closing one; the keyword has already been
    // read. The shape's own numbers come first in a fixed order, then a loop takes modifiers,
    // textures and members in any order. No result means the object was left out, but its block
    // has still been consumed, so the caller can go straight on.
    const std::string& k = keyword.text;
    if (std::find(ForeignKinds().begin(), ForeignKinds().end(), k) != ForeignKinds().end()) {
        // Reported where it is used: in a group that is used, or as an object of the scene.
        const Note note{keyword.file, keyword.line, k + " left out: VEXLOR has no such kind"};
        // Inside another object the note goes to that object's list and travels with it. At the
        // outer level it goes to the scene's notes, unless a declaration is being read.
        if (sink_)
            sink_->push_back(note);
        else if (declaring_ == 0)
            notes_.push_back(note);
        SkipBlock();
        return std::nullopt;
    }
    Node node;
    node.keyword = k;
    node.file = keyword.file;
    node.line = keyword.line;
    Token open = Next();
    if (open.text != "{") Fail(open, "'{' expected after " + k);

    bool dropped = false;  // an object {} of something left out
    if (k == "object") {
        Token t = Next();
        const Value* v = t.kind == TokenKind::Word ? Lookup(t.text) : nullptr;
        Value element;
        if (v && v->kind == Value::Kind::Array) {
            // An array name is put back so that Postfix can read it together with its index, as in
            // Parts[2]. The value found is kept in `element`, which lives as long as v points to
            // it.
            Back(t);
            element = Postfix(Primary());
            v = &element;
        }
        if (v && v->kind == Value::Kind::Object) {
            // The node is copied, so the modifiers that follow change the place and texture of
            // this use alone. Triangles and patches hang on shared pointers, so their data stays
            // common to all uses of the name.
            const std::shared_ptr<const Node> shared = v->object;
            node = *shared;
        } else if (v && v->kind == Value::Kind::Other) {
            const Note note{t.file, t.line,
                            v->otherWhat + " " + t.text + " left out: VEXLOR has no such kind"};
            if (sink_)
                sink_->push_back(note);
            else
                notes_.push_back(note);
            dropped = true;
        } else if (t.kind == TokenKind::Word && IsObjectKeyword(t.text)) {
            std::optional<Node> inner = Object(t);
            if (inner)
                node = std::move(*inner);
            else
                dropped = true;
        } else {
            Fail(t, (t.kind == TokenKind::Word && !v ? t.text + " is not declared"
                                                     : "an object expected, not '" + t.text + "'"));
        }
    } else if (k == "sphere") {
        node.shape = Shape::Sphere;
        const Point c = Vector3();
        Comma();
        const double r = Float();
        // Each shape has its own fixed layout in p, here the centre and then the radius. Code that
        // reads p must pick the layout by node.shape.
        node.p = {c[0], c[1], c[2], r};
    } else if (k == "box") {
        node.shape = Shape::Box;
        const Point a = Vector3();
        Comma();
        const Point b = Vector3();
        node.p = {a[0], a[1], a[2], b[0], b[1], b[2]};
    } else if (k == "cylinder") {
        node.shape = Shape::Cylinder;
        const Point a = Vector3();
        Comma();
        const Point b = Vector3();
        Comma();
        const double r = Float();
        node.p = {a[0], a[1], a[2], b[0], b[1], b[2], r};
    } else if (k == "cone") {
        node.shape = Shape::Cone;
        const Point a = Vector3();
        Comma();
        const double ra = Float();
        Comma();
        const Point b = Vector3();
        Comma();
        const double rb = Float();
        // The radius of each end follows its point, so rb is p[7]. A cylinder has one radius,
        // which stands last, at p[6].
        node.p = {a[0], a[1], a[2], ra, b[0], b[1], b[2], rb};
    } else if (k == "torus") {
        node.shape = Shape::Torus;
        const double major = Float();
        Comma();
        node.p = {major, Float()};
    } else if (k == "plane") {
        node.shape = Shape::Plane;
        const Point n = Vector3();
        Comma();
        node.p = {n[0], n[1], n[2], Float()};
    } else if (k == "height_field") {
        node.shape = Shape::HeightField;
        Token t = Next();
        if (t.kind == TokenKind::Word && t.text == "function") {
            Report(keyword,
                   "height_field of a function left out: VEXLOR's height fields are images");
            // The brace was read above, so SkipBlock would not fit here.
            SkipBlockFrom(open);
            return std::nullopt;
        }
        // A first word is taken as the image type, as in png "hills.png", and dropped. The word
        // after it may be the name of a declared string.
        if (t.kind == TokenKind::Word) t = Next();
        if (t.kind == TokenKind::Word) {
            const Value* v = Lookup(t.text);
            if (v && v->kind == Value::Kind::String) t.text = v->s, t.kind = TokenKind::String;
        }
        if (t.kind != TokenKind::String) Fail(t, "the height field's image file expected");
        node.image = t.text;
    } else if (k == "light_source") {
        node.shape = Shape::Light;
        const Token& first = Peek();
        const Value* named = first.kind == TokenKind::Word ? Lookup(first.text) : nullptr;
        // A light may begin with the name of a declared light, which then brings its position and
        // colour; otherwise both are read here.
        if (named && named->kind == Value::Kind::Object && named->object->shape == Shape::Light) {
            Next();
            node = *named->object;
            node.line = keyword.line;
        } else {
            const Point p = Vector3();
            node.p = {p[0], p[1], p[2]};
            if (IsSymbol(",")) Next();
            std::vector<Note> notes;
            const Token at = Peek();
            node.lightColor = ColorEntry(ColorValue(), at, notes);
            node.notes.insert(node.notes.end(), notes.begin(), notes.end());
        }
    } else if (k == "mesh" || k == "mesh2") {
        node.shape = Shape::Mesh;
        // Created at once, even before the first triangle, because the final check for an empty
        // mesh follows this pointer.
        node.triangles = std::make_shared<std::vector<MeshTriangle>>();
    } else if (k == "bicubic_patch") {
        node.shape = Shape::Patches;
        node.patches = std::make_shared<std::vector<PatchPoints>>();
        PatchPoints points{};
        size_t n = 0;
        // Settings may stand before or between the points, so the loop counts points and not
        // tokens. A brace or the end of the file before the sixteenth point is an error.
        while (n < 16) {
            Token t = Peek();
            if (t.kind == TokenKind::Word &&
                (t.text == "type" || t.text == "flatness" || t.text == "u_steps" ||
                 t.text == "v_steps" || t.text == "accuracy")) {
                Next();
                Float();
                continue;
            }
            if (t.text == ",") {
                Next();
                continue;
            }
            if (t.kind == TokenKind::End || t.text == "}")
                Fail(keyword, "a bicubic_patch needs 16 points");
            points[n++] = Vector3();
        }
        node.patches->push_back(points);
    } else {
        node.shape = Shape::Group;
        // union and merge both become UNION.
        node.group = k == "difference" ? "DIFFR" : k == "intersection" ? "INTRS" : "UNION";
    }

    // The body after the shape's own numbers: members, modifiers, textures.
    std::vector<Note> inside;
    // While the body is read, sink_ points at `inside`, a local of this call. Nested Object calls
    // redirect it in the same way, so each must put back the list it found.
    std::vector<Note>* const outer = sink_;
    sink_ = &inside;
    // The destructor puts sink_ back when a Fault leaves this function too; otherwise sink_ would
    // point at a list that no longer exists.
    struct Restore {
        std::vector<Note>*& sink;
        std::vector<Note>* outer;
        ~Restore() { sink = outer; }
    } restore{sink_, outer};
    // Counts the texture and pigment blocks written in this body. A texture copied from a declared
    // object is not counted, so the first texture written at the use replaces it.
    int textures = 0;
    for (;;) {
        Token t = Next();
        if (t.kind == TokenKind::End) Fail(open, "the " + k + " that starts here is not closed");
        if (t.kind == TokenKind::Symbol) {
            if (t.text == "}") break;
            if (t.text == ",") continue;
            Fail(t, "'" + t.text + "' is out of place in the " + k);
        }
        const std::string& w = t.text;
        if (w == "translate") {
            // Each modifier acts after those before it, including those of a declared object this
            // node was copied from. Example: translate <1,0,0> and then rotate <0,0,90> puts the
            // origin at <0,1,0>, not at <1,0,0>.
            node.place = Translation(Vector3()).After(node.place);
        } else if (w == "rotate") {
            node.place = Rotation(Vector3()).After(node.place);
        } else if (w == "scale") {
            Point s = Vector3();
            // Zero factors count as 1, as in TransformBlock.
            for (double& c : s)
                if (c == 0) c = 1;
            node.place = Scaling(s).After(node.place);
        } else if (w == "matrix" || w == "transform") {
            Affine a;
            if (w == "transform") {
                a = TransformBlock();
            } else {
                a = MatrixValues();
            }
            node.place = a.After(node.place);
        } else if (w == "inverse") {
            inside.push_back(Note{t.file, t.line,
                                  "inverse left out: VEXLOR's objects are not turned inside out"});
        } else if (w == "texture" || w == "pigment") {
            Texture tex = TextureBlock(t);
            if (++textures > 1 && w == "texture") {
                inside.push_back(Note{t.file, t.line,
                                      "the layered texture left out: an entry holds one texture"});
            } else if (!node.texture.set || w == "texture") {
                // A block that gave nothing but notes leaves the entry alone; the notes themselves
                // are added below in every case.
                if (tex.set || !tex.leftOut.empty()) {
                    node.texture.set = tex.set || node.texture.set;
                    if (tex.set) node.texture.entry = tex.entry;
                }
            }
            inside.insert(inside.end(), tex.leftOut.begin(), tex.leftOut.end());
        } else if (w == "finish" || w == "normal") {
            if (Peek().kind == TokenKind::Word)
                Next();
            else
                SkipBlock();
            inside.push_back(
                Note{t.file, t.line, w + " left out: a texture entry holds a name or a colour"});
        } else if (w == "interior" || w == "material" || w == "interior_texture" ||
                   w == "photons" || w == "radiosity" || w == "bounded_by" || w == "clipped_by" ||
                   w == "looks_like" || w == "projected_through" || w == "media") {
            if (Peek().kind == TokenKind::Word)
                Next();
            else
                SkipBlock();
            // bounded_by, photons and radiosity are dropped silently; the other words here get a
            // note, with a wording of its own for clipped_by.
            if (w == "clipped_by")
                inside.push_back(Note{t.file, t.line,
                                      "clipped_by left out: VEXLOR does not cut objects this way"});
            else if (w != "bounded_by" && w != "photons" && w != "radiosity")
                inside.push_back(Note{t.file, t.line, w + " left out: VEXLOR has no such part"});
        } else if (Flag(w)) {
            const Token& n = Peek();
            // The value is optional, so the next token is taken only when it looks like one. In
            // hollow translate <1,0,0> the word translate must stay for the next pass.
            if (n.kind == TokenKind::Number || n.text == "on" || n.text == "off" ||
                n.text == "true" || n.text == "false" || n.text == "yes" || n.text == "no")
                Next();
        } else if (node.shape == Shape::Light) {
            static const std::vector<std::string> withVector = {"point_at", "area_light"};
            // Every word that gets this far in a light ends in this branch, so an unknown one is
            // passed over and does not fail the import.
            if (w == "spotlight" || w == "cylinder" || w == "parallel" || w == "shadowless" ||
                w == "area_light" || w == "fade_distance" || w == "fade_power" ||
                w == "projected_through") {
                inside.push_back(
                    Note{t.file, t.line, w + " left out: VEXLOR's lights are point lights"});
            }
            if (w == "area_light") {
                // An area light is followed by two axis vectors and two counts. All four are read
                // to keep the place in the tokens and then dropped.
                Vector3();
                Comma();
                Vector3();
                Comma();
                Float();
                Comma();
                Float();
            } else if (w == "point_at" || w == "radius" || w == "falloff" || w == "tightness" ||
                       w == "fade_distance" || w == "fade_power" || w == "adaptive" ||
                       w == "media_attenuation" || w == "media_interaction" || w == "jitter") {
                // Expression takes both the vector of point_at and the plain numbers of the
                // others; jitter stands alone.
                if (w != "jitter") Expression();
            } else if (w == "color" || w == "colour" || w.rfind("rgb", 0) == 0) {
                // The word is part of the colour, so it goes back for ColorValue to read.
                Back(t);
                std::vector<Note> notes;
                node.lightColor = ColorEntry(ColorValue(), t, notes);
            }
        } else if (node.shape == Shape::Mesh && (w == "triangle" || w == "smooth_triangle")) {
            Expect("{");
            std::array<Point, 3> v{};
            for (size_t i = 0; i < 3; ++i) {
                if (i > 0) Comma();
                v[i] = Vector3();
                if (w == "smooth_triangle") {
                    // In a smooth triangle a normal follows each corner; it is read and dropped,
                    // since a triangle here is three points.
                    Comma();
                    Vector3();
                }
            }
            // Looks for the brace that closes the triangle. A texture has to go through
            // TextureBlock, because its own closing brace would otherwise end the triangle too
            // early.
            for (;;) {
                Token m = Next();
                if (m.text == "}") break;
                if (m.kind == TokenKind::End) Fail(t, "the triangle here is not closed");
                if (m.text == "texture")
                    Back(m), Next(), TextureBlock(m);
                else if (m.text == "uv_vectors")
                    Vector3(), Expect(","), Vector3(), Expect(","), Vector3();
            }
            // One running count is checked for the triangles of mesh and mesh2 alike, so many
            // small meshes reach the limit just as one large mesh does. The check comes before the
            // triangle is stored.
            if (++TriangleCount() > Limits().triangles)
                Fail(t, "the meshes hold more than " + std::to_string(Limits().triangles) +
                            " triangles: too large to import");
            node.triangles->push_back(v);
        } else if (node.shape == Shape::Mesh &&
                   (w == "vertex_vectors" || w == "normal_vectors" || w == "uv_vectors" ||
                    w == "face_indices" || w == "normal_indices" || w == "uv_indices" ||
                    w == "texture_list")) {
            Expect("{");
            const double count = Float();
            // The test is written as !(count >= 0) so that a value that is not a number fails too.
            // It must come before the cast below, where a negative or huge double has no defined
            // result.
            if (!(count >= 0) || count > static_cast<double>(Limits().triangles))
                Fail(t, "the " + w + " of " + NumberText(count) + " items are too large to import");
            for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
                // Commas between items are optional.
                if (IsSymbol(",")) Next();
                if (w == "texture_list") {
                    Token tt = Next();
                    TextureBlock(tt);
                    continue;
                }
                // Each item is read as one expression. Normals, uv vectors and their indices are
                // dropped after that; just vertices and faces are used.
                Value v = Expression();
                if (w == "vertex_vectors") {
                    // A vertex with two components gets z = 0.
                    meshVertices_.push_back(
                        {v.v[0], v.v[1], v.kind == Value::Kind::Vector && v.size > 2 ? v.v[2] : 0});
                } else if (w == "face_indices") {
                    if (IsSymbol(",")) {
                        // texture indices after the face
                    }
                    // Turns a face's index into the vertex itself, counting from 0: with 4
                    // vertices, 0 to 3 are valid and 4 fails. So vertex_vectors has to come before
                    // face_indices. Triangles hold copies of the points and do not need the vertex
                    // list afterwards.
                    const auto idx = [&](double d) -> Point {
                        const auto k2 = static_cast<long long>(WholeNumber(d));
                        if (k2 < 0 || static_cast<size_t>(k2) >= meshVertices_.size())
                            Fail(t, "a face names vertex " + std::to_string(k2) +
                                        ", which the mesh2 does not have");
                        return meshVertices_[static_cast<size_t>(k2)];
                    };
                    if (++TriangleCount() > Limits().triangles)
                        Fail(t, "the meshes hold more than " + std::to_string(Limits().triangles) +
                                    " triangles: too large to import");
                    node.triangles->push_back({idx(v.v[0]), idx(v.v[1]), idx(v.v[2])});
                    // Texture indices may follow a face.
                    while (IsSymbol(",")) {
                        Next();
                        if (Peek().kind == TokenKind::Number)
                            Float();
                        else {
                            // This comma separates the face from the next one, so it is pushed
                            // back for the outer loop. Example: in <0,1,2>, 0, <1,2,3> the 0 is
                            // dropped with the comma before it, and the second comma is put back.
                            Back(Token{TokenKind::Symbol, ",", 0, t.line, t.file});
                            break;
                        }
                    }
                }
            }
            if (IsSymbol(",")) Next();
            Expect("}");
            // The vertices belong to this mesh2 alone; left in place, they would shift the indices
            // of the next one.
            if (w == "face_indices") meshVertices_.clear();
        } else if (node.shape == Shape::Mesh && w == "inside_vector") {
            Vector3();
        } else if (node.shape == Shape::HeightField && w == "water_level") {
            Float();
        } else if (node.shape == Shape::Group && IsObjectKeyword(w)) {
            // Members are read by the same function, to any depth. One that is left out is missing
            // from the group, while the group itself stays.
            std::optional<Node> member = Object(t);
            if (member) node.members.push_back(std::move(*member));
        } else if (node.shape == Shape::Group && w == "light_source") {
            std::optional<Node> member = Object(t);
            if (member) node.members.push_back(std::move(*member));
        } else if (w == "threshold" || w == "strength" || w == "accuracy" || w == "max_gradient") {
            Expression();
        } else {
            const Value* v = Lookup(w);
            if (v && (v->kind == Value::Kind::Texture || v->kind == Value::Kind::Pigment)) {
                // An identifier of a texture standing alone.
                continue;
            }
            // An unknown word stops the import, because without knowing its arguments there is no
            // way to tell where the next modifier begins.
            Fail(t, "'" + w + "' is out of place in the " + k);
        }
    }
    // Put back here and not just by Restore at the return, so that the Report call below already
    // runs with the caller's list in place.
    sink_ = outer;
    if (dropped) {
        // The body was read to its end although the object is dropped, so the parser stands after
        // the closing brace. An enclosing object takes over the notes; without one they go with
        // the object.
        if (outer) outer->insert(outer->end(), inside.begin(), inside.end());
        return std::nullopt;
    }
    // Appended, since a node copied from a declared object already brings the notes of its
    // declaration.
    for (Note& n : inside) node.notes.push_back(n);
    if (node.shape == Shape::Mesh && node.triangles->empty()) {
        Report(keyword, k + " left out: it holds no triangle");
        return std::nullopt;
    }
    return node;
}

// The scene ---------------------------------------------------------------------------------------

void Parser::Camera(const Token& keyword) {
    Token open = Next();
    if (open.text != "{") Fail(open, "'{' expected after camera");
    SceneCamera c;
    c.found = true;
    // Modifiers are gathered here and applied after the loop, so it makes no difference whether
    // location stands before or after a translate.
    Affine place;
    for (;;) {
        Token t = Next();
        if (t.kind == TokenKind::End) Fail(open, "the camera that starts here is not closed");
        if (t.text == "}") break;
        const std::string& w = t.text;
        if (w == "location")
            c.location = Vector3();
        else if (w == "look_at")
            c.lookAt = Vector3();
        else if (w == "up")
            c.up = Vector3();
        else if (w == "right")
            c.right = Vector3();
        else if (w == "direction")
            c.direction = Vector3();
        else if (w == "sky")
            Vector3();
        else if (w == "angle") {
            if (Peek().kind != TokenKind::Word || Lookup(Peek().text)) Float();
        } else if (w == "translate")
            place = Translation(Vector3()).After(place);
        else if (w == "rotate")
            place = Rotation(Vector3()).After(place);
        else if (w == "scale" || w == "aperture" || w == "blur_samples" || w == "focal_point" ||
                 w == "confidence" || w == "variance")
            Expression();
        else if (w == "normal" || w == "transform") {
            if (w == "transform")
                place = TransformBlock().After(place);
            else
                SkipBlock();
        } else if (w == "matrix") {
            Expression();
        } else if (t.kind == TokenKind::Word) {
            const Value* v = Lookup(w);
            if (!v && w != "perspective" && w != "orthographic" && w != "fisheye" &&
                w != "ultra_wide_angle" && w != "omnimax" && w != "panoramic" && w != "spherical" &&
                w != "cylinder" && w != "mesh_camera")
                Fail(t, "'" + w + "' is out of place in the camera");
            // The cylinder projection is followed by a type number, which has to be consumed even
            // though the projection is left out.
            if (w == "cylinder") Float();
            if (w != "perspective" && w != "orthographic" && !v)
                Report(t, "the camera's " + w +
                              " left out: the camera dialog has a perspective camera");
        }
    }
    // The two points take the whole map, the three directions just its linear part. Example:
    // translate <0,5,0> raises location and look_at by 5 and leaves up, right and direction as
    // they were.
    c.location = place.Apply(c.location);
    c.lookAt = place.Apply(c.lookAt);
    c.up = place.Linear(c.up);
    c.right = place.Linear(c.right);
    c.direction = place.Linear(c.direction);
    if (camera_.found) Report(keyword, "a second camera left out: the last one is kept");
    camera_ = c;
}

void Parser::TopLevel(ParsedScene& scene) {
    for (;;) {
        Token t = Next();
        if (t.kind == TokenKind::End) return;
        if (t.kind == TokenKind::Symbol && t.text == ";") continue;
        if (t.kind != TokenKind::Word) Fail(t, "'" + t.text + "' is out of place here");
        const std::string& w = t.text;
        if (IsObjectKeyword(w)) {
            std::optional<Node> node = Object(t);
            if (!node) continue;
            // An object over the limit is still read in full and then counted in scene.dropped, so
            // a camera further down is found and errors are still reported.
            if (scene.objects.size() >= limits_.nodes) {
                ++scene.dropped;
                continue;
            }
            scene.objects.push_back(std::move(*node));
            continue;
        }
        if (w == "camera") {
            Camera(t);
            continue;
        }
        if (w == "global_settings" || w == "background" || w == "default") {
            if (w == "background" || w == "default")
                SkipBlock();
            else
                SkipBlock();
            continue;
        }
        if (w == "sky_sphere" || w == "fog" || w == "rainbow" || w == "media" || w == "photons" ||
            w == "radiosity") {
            // The block is skipped before the note is made; t is a copy and still holds the word's
            // file and line.
            SkipBlock();
            Report(t, w + " left out: VEXLOR has no such kind");
            continue;
        }
        const Value* v = Lookup(w);
        // An unknown word with a block can be skipped, since its braces show where it ends.
        // Without a block its extent is unknown, and the scene fails below.
        if (!v && IsSymbol("{")) {
            Report(t, w + " left out: VEXLOR has no such kind");
            SkipBlock();
            continue;
        }
        Fail(t, v ? "'" + w + "' is out of place here: an object needs object { " + w + " }"
                  : "'" + w + "' is not a word of POV-Ray's scene language");
    }
}

ParsedScene Parser::Parse(const std::string& path) {
    stackBase_ = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const size_t slash = path.rfind('/');
    // The folder keeps its slash, so it can be put straight in front of a relative name:
    // scenes/a.pov gives scenes/, and a bare a.pov gives an empty text.
    sceneDir_ = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    scopes_.emplace_back();
    // files_, standardFile_ and tokens_ run in parallel, and the scene is number 0 in each. An
    // entry added to one needs its partner in the others.
    files_.push_back(SourceFile{path, slash == std::string::npos ? path : path.substr(slash + 1)});
    standardFile_.push_back(false);
    tokens_.emplace_back();
    // POV-Ray's colour list, so that a colour given by its numbers gets its name back.
    if (!includeDir_.empty()) {
        // The colour file is read through the scene's own slot 0, and that state is then cleared
        // again. If the file is missing or cannot be split into tokens, the list stays empty and
        // the import goes on.
        const std::string colors = includeDir_ + "/colors.inc";
        std::ifstream in(colors, std::ios::binary);
        if (in) {
            std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            TokenizeResult r = Tokenize(text, 0);
            if (r.error.empty()) {
                tokens_[0] = std::move(r.tokens);
                // On just while the colour file occupies the slot; it must be off again before the
                // scene is read from the same slot.
                standardFile_[0] = true;
                Frame f;
                f.end = tokens_[0].size();
                f.scope = false;
                scopes_.emplace_back();
                frames_.push_back(f);
                std::vector<std::string> order;
                try {
                    // The tokens themselves are dropped: fetching them with Next is what carries
                    // out the declarations and fills the scope. A Fault ends the loop, and the
                    // colours declared before it are still collected.
                    for (;;) {
                        Token t = Next();
                        if (t.kind == TokenKind::End) break;
                    }
                } catch (const Fault&) {
                }
                // Taken from the raw tokens to get the order of the text; keywords among them do
                // no harm in CollectColors.
                for (const Token& t : tokens_[0])
                    if (t.kind == TokenKind::Word) order.push_back(t.text);
                // Has to happen before the scopes are cleared, since the values live there. What
                // colorList_ gains here is kept for the whole import.
                CollectColors(scopes_.front(), order);
                // Everything the colour file left behind is reset, so its names are not declared
                // in the scene and its steps do not count against the scene.
                frames_.clear();
                scopes_.clear();
                scopes_.emplace_back();
                pushed_.clear();
                steps_ = 0;
                standardFile_[0] = false;
            }
        }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Fault(0, 0, "the file cannot be read");
    in.seekg(0, std::ios::end);
    // The size is known before any memory is taken for the text, so an oversized file is refused
    // early. tellg gives -1 on failure, which is caught before the cast to an unsigned type.
    const auto size = static_cast<long long>(in.tellg());
    if (size < 0) throw Fault(0, 0, "the file cannot be read");
    if (static_cast<size_t>(size) > limits_.fileBytes)
        throw Fault(0, 0,
                    "the file is too large to import (more than " +
                        std::to_string(limits_.fileBytes >> 20) + " MB)");
    in.seekg(0);
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), size);
    TokenizeResult r = Tokenize(text, 0);
    if (!r.error.empty()) throw Fault(0, r.errorLine, r.error);
    // Replaces the colour file's tokens, if there were any, so slot 0 now holds the scene.
    tokens_[0] = std::move(r.tokens);
    fileIndex_[path] = 0;
    Frame f;
    f.end = tokens_[0].size();
    frames_.push_back(f);
    ParsedScene scene;
    TopLevel(scene);
    // Copied after TopLevel, because files, camera and notes are still changing while the scene is
    // read. A Fault on the way leaves this function without a scene.
    scene.files = files_;
    scene.camera = camera_;
    scene.notes = notes_;
    return scene;
}

}  // namespace vexlor::pov
