#include "export/swatches.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "core/file_write.h"
#include "core/ray_trace.h"
#include "export/pov37_entry.h"

namespace vexlor {

std::string SwatchCacheDir() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    std::filesystem::path base;
    if (cache && *cache) {
        base = cache;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".cache";
    } else {
        return {};
    }
    return (base / "vexlor" / "swatches").string();
}

namespace {

// FNV-1a, 64 bits: the cache needs a stable name, not a secret.
uint64_t Hash(const std::string& text, uint64_t hash = 14695981039346656037ull) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    static const char digits[] = "0123456789abcdef";
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<size_t>(i)] = digits[value & 15];
    return text;
}

// A name safe in a file name: letters, digits, '_' and '-', others as '_'.
std::string Readable(const std::string& name) {
    std::string text;
    for (unsigned char c : name.substr(0, 40))
        text += std::isalnum(c) || c == '_' || c == '-' ? static_cast<char>(c) : '_';
    return text;
}

}  // namespace

std::string SwatchFileName(CatalogKind kind, const std::string& name,
                           const std::string& catalogue) {
    const std::string what = kind == CatalogKind::Color ? "color" : "texture";
    // The scene is part of the key too: a new look of the swatches renders them again.
    const uint64_t hash = Hash(SwatchScene(kind, name), Hash(catalogue, Hash(what + "\n" + name)));
    return what + "-" + Readable(name) + "-" + Hex(hash) + ".png";
}

std::string SwatchScene(CatalogKind kind, const std::string& name) {
    // A catalogue is a file of the scene's folder: only a name POV-Ray declares (or the
    // program's own colour form) reaches the scene, never a line of the file as it stands.
    const Pov37Entry entry = ReadPov37Entry(name);
    if (entry.kind != EntryKind::Color && entry.kind != EntryKind::Texture &&
        entry.kind != EntryKind::Rgb)
        return "";
    const std::string texture =
        kind == CatalogKind::Color
            ? "texture { pigment { color " + entry.text + " } finish { phong 0.6 phong_size 40 } }"
            : "texture { " + entry.text + " }";
    return "#version 3.7;\n"
           "global_settings { assumed_gamma 1.0 }\n"
           "#include \"colors.inc\"\n"
           "#include \"textures.inc\"\n"
           "background { color rgb <1, 1, 1> }\n"
           "camera { location <0, 1.6, -3.4> look_at <0, 0.45, 0> angle 38 }\n"
           "light_source { <-3, 5, -4> color rgb <1, 1, 1> }\n"
           "light_source { <3, 2, -3> color rgb <0.35, 0.35, 0.35> shadowless }\n"
           "plane { y, 0 pigment { checker color rgb <0.9, 0.9, 0.9> color rgb <0.45, 0.45, "
           "0.45> scale 0.5 } }\n"
           "sphere { <0, 0.8, 0>, 0.8\n  " +
           texture + "\n}\n";
}

RayTraceJob PrepareSwatch(CatalogKind kind, const std::string& name, const std::string& folder) {
    RayTraceJob job;
    const std::string scene = SwatchScene(kind, name);
    if (folder.empty() || scene.empty() ||
        !WriteFileAtomically((std::filesystem::path(folder) / "swatch.pov").string(), scene))
        return job;
    job.workingDirectory = folder;
    const std::string side = std::to_string(SwatchSide);
    job.arguments = {"povray",    "+Iswatch.pov", std::string("+O") + SwatchPicture,
                     "+W" + side, "+H" + side,    "+FN",
                     "-D",        "+A0.3",        "+WT1"};
    KeepRayTracerToFolder(job, folder);
    return job;
}

}  // namespace vexlor
