#include "export/pov37_scene.h"

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "core/records.h"
#include "core/text_file.h"
#include "export/pov37_camera.h"
#include "export/pov37_entry.h"
#include "export/pov37_writer.h"
#include "files/data_file_cache.h"
#include "files/data_files.h"
#include "view/projection.h"

namespace vexlor {

namespace {

// A record and, for a group, its members in order; the group's texture comes from the record
// that closes it.
struct Node {
    std::string code;
    std::string record;
    std::string texture;
    int object = 0;  // the record's number in the list
    int closer = 0;  // a group's closing record
    std::vector<Node> members;
    std::vector<std::string> notes;
};

struct Light {
    std::string record;
    std::string entry;
    int object = 0;
};

struct Tree {
    std::vector<Node> top;
    std::vector<Light> lights;
    std::vector<std::string> notes;
};

bool IsOpener(const std::string& code) {
    return code == "UNION" || code == "DIFFR" || code == "INTRS" || code == "COMPS";
}

// Lights are lifted out of the groups: POV-Ray does not cut with them.
Tree BuildTree(const ObjectList& objects) {
    Tree tree;
    std::vector<Node> open;
    const auto close = [&](const std::string& texture, int closer) {
        Node done = std::move(open.back());
        open.pop_back();
        done.texture = texture;
        done.closer = closer;
        (open.empty() ? tree.top : open.back().members).push_back(std::move(done));
    };
    for (int i = 1; i <= objects.ObjectCount; ++i) {
        const std::string& record = objects.Record(i);
        const std::string& entry = objects.TextureEntry(i);
        const std::string code = Field(SplitRecord(record), 1);
        if (IsOpener(code)) {
            open.push_back(Node{code, record, "", i, 0, {}, {}});
        } else if (code == "END" || code == "ENDF") {
            if (open.empty()) {
                tree.notes.push_back("// " + code + " without an open group left out");
                continue;
            }
            // ENDF closes the outermost group, with the inner ones still open.
            while (code == "ENDF" && open.size() > 1) close("", i);
            close(entry, i);
        } else if (code == "LTS") {
            tree.lights.push_back({record, entry, i});
        } else {
            (open.empty() ? tree.top : open.back().members)
                .push_back(Node{code, record, entry, i, 0, {}, {}});
        }
    }
    while (!open.empty()) {
        open.back().notes.push_back("// The group was not closed: it ends here");
        close("", 0);
    }
    return tree;
}

const char* Keyword(const std::string& opener) {
    if (opener == "DIFFR") return "difference {";
    if (opener == "INTRS") return "intersection {";
    return "union {";
}

// Lines of the scene, each with the object that wrote it. A line may hold several lines of the
// file (a big mesh comes as one piece).
struct Block {
    std::vector<std::string> lines;
    std::vector<int> owners;
    void Add(std::string line, int owner) {
        lines.push_back(std::move(line));
        owners.push_back(owner);
    }
    void Append(Block&& other) {
        lines.insert(lines.end(), std::make_move_iterator(other.lines.begin()),
                     std::make_move_iterator(other.lines.end()));
        owners.insert(owners.end(), other.owners.begin(), other.owners.end());
    }
    void AppendIndented(Block&& other) {
        for (std::string& l : other.lines) {
            std::string indented;
            indented.reserve(l.size() + 2);
            indented += "  ";
            for (char c : l) {
                indented += c;
                if (c == '\n') indented += "  ";
            }
            l = std::move(indented);
        }
        Append(std::move(other));
    }
};

// Where a node is written.
struct Place {
    bool outermost = true;
    // The node takes its group's texture when it has none of its own.
    bool inherits = false;
    // Some group around it cuts (a difference or an intersection), which a patch cannot join.
    bool underCut = false;
};

bool HasPatch(const Node& node) {
    if (IsPatchKind(node.code)) return true;
    return std::any_of(node.members.begin(), node.members.end(), HasPatch);
}

void Note(Pov37Context& context, int object, const std::string& code, const std::string& what) {
    context.object = object;
    context.code = code;
    context.Note(what);
}

bool Emit(Block& out, const Node& node, Place place, Pov37Context& context);

// The members of a group in order; returns how many made a shape.
int EmitMembers(Block& body, const Node& node, size_t from, Place inner, Pov37Context& context) {
    int shapes = 0;
    for (size_t i = from; i < node.members.size(); ++i)
        if (Emit(body, node.members[i], inner, context)) ++shapes;
    return shapes;
}

// A difference whose first member cannot be cut (a patch, or a group of patches only): the
// first member alone, uncut, as the view draws it, and the cutters left out.
bool EmitUncutBase(Block& out, const Node& node, Place place, Pov37Context& context) {
    const Node& base = node.members.front();
    const bool textured = place.outermost || !node.texture.empty();
    Place alone;
    alone.outermost = false;
    alone.inherits = textured || place.inherits;
    // A difference inside another cut still cannot hold a patch.
    alone.underCut = place.underCut;
    Block body;
    if (!Emit(body, base, alone, context)) {
        out.Append(std::move(body));
        out.Add("// DIFFR left out: its first member makes no shape", node.object);
        return false;
    }
    out.Add("// " + node.code +
                ": its first member is a patch, which cannot be cut; it is shown "
                "uncut and the cutters are left out",
            node.object);
    Note(context, node.object, node.code,
         "its first member is a patch, which has no inside to cut; the patch is shown uncut and "
         "the cutters were left out.");
    if (!textured) {
        out.Append(std::move(body));
        return true;
    }
    out.Add("object {", node.object);
    out.AppendIndented(std::move(body));
    Block texture;
    context.object = node.closer;
    context.code = "ENDF";
    WritePov37Texture(texture.lines, "  ", node.texture, context);
    for (std::string& l : texture.lines) out.Add(std::move(l), node.closer);
    out.Add("}", node.object);
    return true;
}

// Writes a node; true when it made a shape. The outermost group of each kind but a composite
// carries a texture (its closer's entry, else the default); members write their own entry when
// they have one, so each shows what the scene tree shows.
bool Emit(Block& out, const Node& node, Place place, Pov37Context& context) {
    context.object = node.object;
    context.code = node.code;
    if (!IsOpener(node.code)) {
        if (place.underCut && IsPatchKind(node.code)) {
            out.Add("// " + CommentSafe(node.record) + ": a patch has no inside to cut with",
                    node.object);
            context.Note(
                "a patch has no inside, so it cannot be part of a difference or an "
                "intersection; it was left out.");
            return false;
        }
        std::vector<std::string> lines;
        const bool made =
            WritePov37Shape(lines, node.record, node.texture, place.inherits, context);
        for (std::string& l : lines) out.Add(std::move(l), node.object);
        return made;
    }

    const bool cuts = node.code == "DIFFR" || node.code == "INTRS";
    const bool composite = node.code == "COMPS";
    // The texture the group writes on itself: the outermost always does, an inner one when it
    // has an entry; a composite never does, its members keep their own.
    const bool textured = !composite && (place.outermost || !node.texture.empty());
    Place inner;
    inner.outermost = false;
    inner.inherits = textured || place.inherits;
    inner.underCut = place.underCut || cuts;

    if (node.code == "DIFFR" && !node.members.empty() && HasPatch(node.members.front())) {
        Block probe;
        Pov37Context quiet = context;
        if (!Emit(probe, node.members.front(), inner, quiet))
            return EmitUncutBase(out, node, place, context);
    }

    Block body;
    int shapes = 0;
    if (node.code == "DIFFR" && !node.members.empty()) {
        // Without its first member a difference is nothing: the cutters alone would show.
        if (!Emit(body, node.members.front(), inner, context)) {
            out.Append(std::move(body));
            out.Add("// DIFFR left out: its first member makes no shape", node.object);
            return false;
        }
        shapes = 1 + EmitMembers(body, node, 1, inner, context);
    } else {
        shapes = EmitMembers(body, node, 0, inner, context);
    }
    for (const std::string& note : node.notes) body.Add(note, node.object);
    if (shapes == 0) {
        out.Append(std::move(body));
        out.Add("// " + node.code + " group without shapes left out", node.object);
        return false;
    }
    // POV-Ray wants two shapes in a group; one alone is the group's result.
    if (shapes == 1 && !textured) {
        out.Append(std::move(body));
        return true;
    }
    out.Add("// " + node.code, node.object);
    out.Add(shapes == 1 ? "object {" : Keyword(node.code), node.object);
    out.AppendIndented(std::move(body));
    if (textured) {
        context.object = node.closer;
        context.code = "ENDF";
        std::vector<std::string> texture;
        WritePov37Texture(texture, "  ", node.texture, context);
        for (std::string& l : texture) out.Add(std::move(l), node.closer);
    }
    out.Add("}", node.object);
    return true;
}

Vec3 Minus(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A point an object stands at, for telling on which side of a plane it is.
bool ObjectPoint(const Node& node, Vec3& point) {
    const Fields f = SplitRecord(node.record);
    if (node.code == "BEZ") {
        const auto patches = SharedDataFiles().Patches(Field(f, 2));
        if (!patches || patches->empty()) return false;
        Vec3 sum{0, 0, 0};
        float n = 0;
        for (const Patch& p : *patches)
            for (const Vec3& v : p) sum = {sum.x + v.x, sum.y + v.y, sum.z + v.z}, n += 1;
        point = {sum.x / n, sum.y / n, sum.z / n};
        return true;
    }
    if (FirstTransformField(node.code) == 0) return false;
    // The middle of the shape before its transform: a cone hangs below its apex, a height
    // field fills the unit cube; the others are centred on their origin.
    Vec3 middle{0, 0, 0};
    if (node.code == "CON")
        middle = {0, -static_cast<float>(NumberValue(Field(f, 3))) / 2, 0};
    else if (node.code == "HFL")
        middle = {.5f, .5f, .5f};
    const Transform t = ReadTransformRad(f);
    if (node.code == "BOX") {
        point = t.translation;
        return true;
    }
    const Vec3 turned = RotateAboutZ(
        RotateAboutY(RotateAboutX(middle, t.rotation[0]), t.rotation[1]), t.rotation[2]);
    point = {turned.x * t.scale.x + t.translation.x, turned.y * t.scale.y + t.translation.y,
             turned.z * t.scale.z + t.translation.z};
    return true;
}

void CollectPoints(const Node& node, std::vector<Vec3>& points) {
    if (IsOpener(node.code)) {
        for (const Node& m : node.members) CollectPoints(m, points);
        return;
    }
    Vec3 p;
    if (node.code != "PLN" && ObjectPoint(node, p)) points.push_back(p);
}

// A plane at the outermost level that has the camera on one side and an object on the other
// would hide that object: it is written with no_image and no_shadow, so it neither hides the
// objects nor darkens them (it stands as often between them and the light), and still shows in
// their reflections.
bool PlaneHides(const Node& node, const Vec3& camera, const std::vector<Vec3>& points) {
    if (node.code != "PLN") return false;
    const Fields f = SplitRecord(node.record);
    const std::string& axis = Field(f, 2);
    Vec3 normal = axis == "X" || axis == "x"   ? Vec3{1, 0, 0}
                  : axis == "Y" || axis == "y" ? Vec3{0, 1, 0}
                                               : Vec3{0, 0, 1};
    const Transform t = ReadTransformRad(f);
    normal = RotateAboutZ(RotateAboutY(RotateAboutX(normal, t.rotation[0]), t.rotation[1]),
                          t.rotation[2]);
    // A scale along the model axes turns the normal by its inverse.
    const auto inverse = [](float s) { return std::fabs(s) < 1e-30f ? 1e30f : 1 / s; };
    normal = {normal.x * inverse(t.scale.x), normal.y * inverse(t.scale.y),
              normal.z * inverse(t.scale.z)};
    const float cameraSide = Dot(Minus(camera, t.translation), normal);
    for (const Vec3& p : points) {
        const float side = Dot(Minus(p, t.translation), normal);
        if ((cameraSide > 0 && side < -Eps) || (cameraSide < 0 && side > Eps)) return true;
    }
    return false;
}

// A key light above and to the right of the camera, with shadows, and a soft fill from the
// left, both far out along the camera's view so they light the whole scene alike.
std::vector<std::string> DefaultLights(const Pov37Camera& camera) {
    const Vec3& c = camera.location;
    const Vec3& t = camera.target;
    const double bx = double{c.x} - t.x, by = double{c.y} - t.y, bz = double{c.z} - t.z;
    const double far = std::max(1.0, std::sqrt(bx * bx + by * by + bz * bz));
    const Vec3& u = camera.up;
    const Vec3& r = camera.right;
    const auto at = [&](double up, double right) {
        return Direction{c.x + (u.x * up + r.x * right) * far, c.y + (u.y * up + r.y * right) * far,
                         c.z + (u.z * up + r.z * right) * far};
    };
    return {
        "// The scene has no light: a key light above and to the right of the camera, a fill "
        "light from the left",
        "light_source { " + Pov37Vector(at(.7, .5)) + " color rgb <1, 1, 1> }",
        "light_source { " + Pov37Vector(at(-.2, -.8)) + " color rgb <.35, .35, .35> shadowless }",
    };
}

}  // namespace

Pov37Scene Pov37SceneText(const ObjectList& objects, const Pov37Options& options) {
    Pov37Scene scene;
    LineWriter out;
    int line = 0;
    const auto mark = [&](int owner) {
        if (scene.objectLines.empty() || scene.objectLines.back().second != owner)
            scene.objectLines.emplace_back(line + 1, owner);
    };
    const auto write = [&](const std::string& text, int owner) {
        mark(owner);
        out.WriteLine(text);
        line += 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    };
    write(
        "// " + CommentSafe(options.fileName) + ": a POV-Ray 3.7 scene generated with VEXLOR 2.0b",
        0);
    write("// Created on " + CommentSafe(options.date) + " " + CommentSafe(options.time), 0);
    write("#version 3.7;", 0);
    write("global_settings { assumed_gamma 1.0 }", 0);
    write("", 0);
    for (const char* include : {"colors.inc", "textures.inc", "shapes.inc"})
        write(std::string("#include \"") + include + "\"", 0);
    write("", 0);
    write(Pov37Background, 0);
    write("", 0);

    const float reach = SceneReach(objects);
    const Pov37Camera camera = options.camera.CameraStatus ? DialogCamera(options.camera, reach)
                                                           : ViewCamera(options.view, reach);
    for (const std::string& l : camera.lines) write(l, 0);
    write("", 0);

    Pov37Context context;
    context.imagesMapped = options.preview;
    context.imageNames = options.imageNames;

    const Tree tree = BuildTree(objects);
    if (tree.lights.empty())
        for (const std::string& l : DefaultLights(camera)) write(l, 0);
    for (const Light& light : tree.lights) {
        context.object = light.object;
        context.code = "LTS";
        for (const std::string& l : Pov37Light(light.record, light.entry, context))
            write(l, light.object);
    }
    for (const std::string& note : tree.notes) write(note, 0);

    std::vector<Vec3> points;
    for (const Node& node : tree.top) CollectPoints(node, points);
    for (const Node& node : tree.top) {
        Block block;
        Emit(block, node, Place{}, context);
        if (PlaneHides(node, camera.location, points) && block.lines.size() >= 2) {
            // The plane's statement ends with its texture line and the closing brace.
            block.lines.insert(block.lines.end() - 1, "  no_image no_shadow");
            block.owners.insert(block.owners.end() - 1, node.object);
            block.lines.insert(block.lines.begin(),
                               "// The plane stands between the camera and objects: it shows in "
                               "reflections only, and neither hides nor shadows them");
            block.owners.insert(block.owners.begin(), node.object);
        }
        for (size_t i = 0; i < block.lines.size(); ++i) {
            std::string& text = block.lines[i];
            std::string& buffer = out.Buffer();
            if (text.size() > (1u << 20) && text.size() > buffer.size()) {
                // A big mesh's text becomes the scene's buffer rather than being copied into it.
                mark(block.owners[i]);
                line += 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
                text.insert(0, buffer);
                buffer = std::move(text);
                out.EndLine();
            } else {
                write(text, block.owners[i]);
            }
            std::string().swap(text);
        }
    }
    scene.text = out.TakeContent();
    scene.missingImages = std::move(context.missingImages);
    scene.unreadable = std::move(context.unreadable);
    scene.notes = std::move(context.notes);
    return scene;
}

int ObjectAtLine(const Pov37Scene& scene, int line) {
    int object = 0;
    for (const auto& [first, owner] : scene.objectLines) {
        if (first > line) break;
        object = owner;
    }
    return object;
}

std::string ObjectLabel(const ObjectList& objects, int object) {
    if (object < 1 || object > objects.ObjectCount) return {};
    std::string label = "Object " + std::to_string(object) + " (" +
                        CommentSafe(Field(SplitRecord(objects.Record(object)), 1));
    const std::string& entry = objects.TextureEntry(object);
    if (!entry.empty()) label += ", texture " + CommentSafe(entry);
    return label + ")";
}

std::string Pov37Message(const Pov37Scene& scene) {
    std::string text;
    const auto add = [&](const std::string& part) { text += (text.empty() ? "" : "\n") + part; };
    if (!scene.missingImages.empty()) add(MissingImagesMessage(scene.missingImages));
    if (!scene.unreadable.empty()) add(UnreadableDataFilesMessage(scene.unreadable, "exported"));
    for (const std::string& note : scene.notes) add(note);
    return text;
}

SceneLineLabels LineLabels(const Pov37Scene& scene, const ObjectList& objects) {
    SceneLineLabels labels;
    labels.objectLines = scene.objectLines;
    for (int i = 1; i <= objects.ObjectCount; ++i) labels.labels.push_back(ObjectLabel(objects, i));
    return labels;
}

std::string ErrorAtObject(const std::string& error, const SceneLineLabels& lines) {
    // POV-Ray names the place as "File 'NAME' line N:".
    const size_t at = error.find("File '");
    if (at == std::string::npos) return error;
    const size_t lineAt = error.find("' line ", at);
    if (lineAt == std::string::npos) return error;
    const int line = static_cast<int>(NumberValue(std::string_view(error).substr(lineAt + 7)));
    Pov37Scene places;
    places.objectLines = lines.objectLines;
    const int object = ObjectAtLine(places, line);
    if (object < 1 || object > static_cast<int>(lines.labels.size())) return error;
    return lines.labels[static_cast<size_t>(object - 1)] + ": " + error;
}

std::string MissingImagesMessage(const std::vector<std::string>& images) {
    std::string text = "These height-field images were not found; their objects are left out:";
    for (const std::string& image : images) text += "\n" + image;
    return text;
}

}  // namespace vexlor
