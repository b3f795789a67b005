/*
 * Builds the whole scene text. The flat object list is first bracketed into a tree, with the
 * lights taken out; then the header, camera, lights and objects are written in that order. Each
 * top-level node is emitted recursively into its own list of lines, and every group learns from
 * its members how many shapes they made before it writes its own opening line. One context is
 * shared by all nodes, so the missing images of the whole scene end up in a single list.
 */
#include "export/pov37_scene.h"

#include "core/records.h"
#include "core/text_file.h"
#include "export/pov37_camera.h"
#include "export/pov37_writer.h"

namespace vexlor {

namespace {

// A record and, for a group, its members in order; the group's texture comes from the record
// that closes it.
struct Node {
    std::string code;
    std::string record;
    std::string texture;
    std::vector<Node> members;
    // Comment lines written after the members, inside the group.
    std::vector<std::string> notes;
};

struct Tree {
    std::vector<Node> top;
    std::vector<std::pair<std::string, std::string>> lights;  // record, entry
    std::vector<std::string> notes;
};

bool IsOpener(const std::string& code) {
    return code == "UNION" || code == "DIFFR" || code == "INTRS" || code == "COMPS";
}

// Lights are lifted out of the groups: POV-Ray does not cut with them.
Tree BuildTree(const ObjectList& objects) {
    Tree tree;
    // The groups still open, innermost last; a new record joins the last one, or the top level
    // when there is none.
    std::vector<Node> open;
    const auto close = [&](const std::string& texture) {
        // Moved out before the pop, which destroys the stack's element; only then does back() mean
        // the enclosing group.
        Node done = std::move(open.back());
        open.pop_back();
        done.texture = texture;
        (open.empty() ? tree.top : open.back().members).push_back(std::move(done));
    };
    for (int i = 1; i <= objects.ObjectCount; ++i) {
        const std::string& record = objects.Record(i);
        const std::string& entry = objects.TextureEntry(i);
        const std::string code = Field(SplitRecord(record), 1);
        if (IsOpener(code)) {
            open.push_back(Node{code, record, "", {}, {}});
        } else if (code == "END" || code == "ENDF") {
            if (open.empty()) {
                tree.notes.push_back("// " + code + " without an open group left out");
                continue;
            }
            // ENDF closes the outermost group, with the inner ones still open.
            while (code == "ENDF" && open.size() > 1) close("");
            close(entry);
        } else if (code == "LTS") {
            tree.lights.emplace_back(record, entry);
        } else {
            (open.empty() ? tree.top : open.back().members)
                .push_back(Node{code, record, entry, {}, {}});
        }
    }
    while (!open.empty()) {
        // Each group left open gets its own note and an empty texture entry, which Pov37Texture
        // turns into the default texture.
        open.back().notes.push_back("// The group was not closed: it ends here");
        close("");
    }
    return tree;
}

const char* Keyword(const std::string& opener) {
    if (opener == "DIFFR") return "difference {";
    if (opener == "INTRS") return "intersection {";
    return "union {";
}

void Indent(std::vector<std::string>& into, const std::vector<std::string>& lines) {
    for (const std::string& l : lines) into.push_back("  " + l);
}

// Writes a node; true when it made a shape. Members of a union, difference or intersection at
// the outermost level are bare and take the group's texture; a composite's keep their own.
bool Emit(std::vector<std::string>& out, const Node& node, bool bare, bool outermost,
          Pov37Context& context) {
    if (!IsOpener(node.code)) return WritePov37Shape(out, node.record, node.texture, bare, context);

    const bool tree = outermost && node.code != "COMPS";
    // Bareness is inherited: a composite inside an outermost union has bare members too, because
    // the union's texture covers them.
    const bool membersBare = bare || tree;
    const bool cuts = node.code == "DIFFR" || node.code == "INTRS";
    std::vector<std::string> body;
    int shapes = 0;
    for (const Node& member : node.members) {
        if (cuts && IsPatchKind(member.code)) {
            body.push_back("// " + member.record + ": a patch has no inside to cut with");
            continue;
        }
        // A member that is left out may still add a comment to the body, so shapes are counted by
        // the result and not by the lines.
        if (Emit(body, member, membersBare, false, context)) ++shapes;
    }
    body.insert(body.end(), node.notes.begin(), node.notes.end());
    const std::string texture = "  " + Pov37Texture(node.texture, context.Colors());
    // An empty group would not parse, so only its comments stay. Returning false lets the
    // enclosing group leave it out of its own count.
    if (shapes == 0) {
        out.insert(out.end(), body.begin(), body.end());
        out.push_back("// " + node.code + " group without shapes left out");
        return false;
    }
    // POV-Ray wants two shapes in a group; one alone is the group's result.
    if (shapes == 1 && !tree) {
        out.insert(out.end(), body.begin(), body.end());
        return true;
    }
    out.push_back("// " + node.code);
    // An outermost group with a single shape still needs a wrapper to hold the group's texture,
    // and object accepts one shape where union wants two.
    out.push_back(shapes == 1 ? "object {" : Keyword(node.code));
    Indent(out, body);
    if (tree) out.push_back(texture);
    out.push_back("}");
    return true;
}

}  // namespace

Pov37Scene Pov37SceneText(const ObjectList& objects, const Pov37Options& options) {
    LineWriter out;
    out.WriteLine("// " + options.fileName + ": a POV-Ray 3.7 scene generated with VEXLOR 2.0b");
    out.WriteLine("// Created on " + options.date + " " + options.time);
    // The version comes before any other statement, since POV-Ray 3.7 otherwise assumes an older
    // syntax.
    out.WriteLine("#version 3.7;");
    out.WriteLine("global_settings { assumed_gamma 1.0 }");
    out.WriteLine("");
    // These define the names that later lines use, such as White in the light sources, so they
    // precede the camera, lights and objects.
    for (const char* include : {"colors.inc", "textures.inc", "shapes.inc"})
        out.WriteLine(std::string("#include \"") + include + "\"");
    out.WriteLine("");
    out.WriteLine(Pov37Background);
    out.WriteLine("");

    const float reach = SceneReach(objects);
    const Pov37Camera camera = options.camera.CameraStatus ? DialogCamera(options.camera, reach)
                                                           : ViewCamera(options.view, reach);
    for (const std::string& line : camera.lines) out.WriteLine(line);
    out.WriteLine("");

    const Tree tree = BuildTree(objects);
    // The tree is built before this test, so a light inside a group counts as well.
    if (tree.lights.empty() && options.preview) {
        out.WriteLine("// The scene has no light: the preview lights it from the camera");
        out.WriteLine("light_source { " +
                      Pov37Vector(camera.location.x, camera.location.y, camera.location.z) +
                      " color White }");
    }
    for (const auto& [record, entry] : tree.lights) out.WriteLine(Pov37Light(record, entry));
    for (const std::string& note : tree.notes) out.WriteLine(note);

    Pov37Context context;
    context.colorCatalog = options.colorCatalog;
    context.imagesMapped = options.preview;
    context.imageNames = options.imageNames;
    for (const Node& node : tree.top) {
        std::vector<std::string> lines;
        // Starts not bare and outermost: a single object writes its own texture, and a union,
        // difference or intersection supplies one for its members.
        Emit(lines, node, false, true, context);
        for (const std::string& line : lines) out.WriteLine(line);
    }
    return {out.Content(), context.missingImages};
}

}  // namespace vexlor
