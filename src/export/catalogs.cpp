/*
 * Picks the catalogue file for a kind and ray tracer, reads its names and answers whether a name
 * is among them. A file that cannot be opened gives an empty list rather than an error, so callers
 * need no check of their own.
 */
#include "export/catalogs.h"

#include <filesystem>

#include "core/text_file.h"

namespace vexlor {

std::string TextureCatalog(RayTracer rayTracer) {
    return rayTracer == RayTracer::PovRay ? "textures.pv" : "textures.def";
}

std::string ColorCatalog(RayTracer rayTracer) {
    return rayTracer == RayTracer::PovRay ? "colors.pv" : "colors.def";
}

std::string FindCatalog(CatalogKind kind, RayTracer rayTracer, const std::string& bundledDir) {
    const bool texture = kind == CatalogKind::Texture;
    std::string name = texture ? TextureCatalog(rayTracer) : ColorCatalog(rayTracer);
    std::error_code ec;
    // With ec a failed check does not throw; it counts as no file.
    if (std::filesystem::exists(name, ec) || bundledDir.empty()) return name;
    // The bundled files exist under the .pv names only, so Polyray falls back to them too.
    const auto bundled =
        std::filesystem::path(bundledDir) / (texture ? "textures.pv" : "colors.pv");
    return std::filesystem::is_regular_file(bundled, ec) ? bundled.string() : name;
}

std::vector<std::string> ReadCatalog(const std::string& path) {
    std::vector<std::string> names;
    auto reader = ItemReader::Open(path);
    if (!reader) return names;
    while (!reader->AtEnd()) names.push_back(reader->ReadText());
    return names;
}

bool IsCatalogColor(const std::string& name, const std::string& colorCatalog) {
    return CatalogNames(colorCatalog).Contains(name);
}

CatalogNames::CatalogNames(const std::string& path) {
    // The set drops duplicates and file order, which a look-up does not need.
    for (std::string& name : ReadCatalog(path)) names_.insert(std::move(name));
}

bool CatalogNames::Contains(const std::string& name) const {
    return !name.empty() && names_.count(name) > 0;
}

}  // namespace vexlor
