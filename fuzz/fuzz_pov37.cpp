// The POV-Ray 3.7 writer and the render preview's scene on records and texture entries of any
// content: whatever they hold, no directive of their own and no unbalanced brace reaches the
// scene, so no record or entry can bring POV-Ray code along.

#include <string_view>

#include "export/pov37_scene.h"
#include "fuzz_support.h"
#include "view/projection.h"

using namespace vexlor;

namespace {

// The only directives the scene writes: its header.
bool HeaderDirective(std::string_view line) {
    return line == "#version 3.7;" || line == "#include \"colors.inc\"" ||
           line == "#include \"textures.inc\"" || line == "#include \"shapes.inc\"";
}

// Reads the scene as POV-Ray's scanner would: comments to the end of the line (or nested block
// comments), strings to the next quote; everything else is code.
void CheckScene(const std::string& text) {
    int depth = 0;
    size_t lineStart = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lineStart = i + 1;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i + 1 < text.size() && text[i + 1] != '\r' && text[i + 1] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            fuzz::Require(false, "a block comment in the scene");
        } else if (c == '"') {
            const size_t end = text.find('"', i + 1);
            fuzz::Require(end != std::string::npos, "a string that does not end");
            const std::string_view inside(text.data() + i + 1, end - i - 1);
            fuzz::Require(inside.find_first_of("\r\n\\") == std::string_view::npos,
                          "a string with a line break or an escape");
            i = end;
        } else if (c == '#') {
            const size_t end = text.find_first_of("\r\n", i);
            const std::string_view line(text.data() + lineStart,
                                        (end == std::string::npos ? text.size() : end) - lineStart);
            fuzz::Require(i == lineStart && HeaderDirective(line) && lineStart < 400,
                          "a directive in the scene");
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            fuzz::Require(--depth >= 0, "a closing brace without an opening one");
        }
    }
    fuzz::Require(depth == 0, "an opening brace without a closing one");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterSandbox();
    fuzz::WriteEveryKindDataFiles();
    fuzz::WriteSandboxFile("hill.png", "\x89PNG");
    fuzz::WriteSandboxFile("hill", "BM");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text = fuzz::Text(data + 1, size - 1);
    if (!fuzz::NamesOnlyTheSandbox(text)) return 0;
    const uint8_t flags = data[0];

    const ObjectList objects = fuzz::ObjectsOfLines(text);

    Pov37Options options;
    options.fileName = "out.pov";
    options.camera.CameraStatus = (flags & 1) != 0;
    options.preview = (flags & 2) != 0;
    if (options.preview) options.imageNames = {{"hill.png", "image1.png"}, {"hill", "image2"}};
    const float angles[][2] = {{0.4f, 0.4f}, {0, 0}, {0, 1.5707964f}, {1.5707964f, 0}};
    SetViewAngles(options.view, angles[(flags >> 2) % 4][0], angles[(flags >> 2) % 4][1], 0);
    const Pov37Scene scene = Pov37SceneText(objects, options);
    CheckScene(scene.text);
    return 0;
}
