#include "export/catalogs.h"

#include "core/text_file.h"

namespace vexlor {

std::string TextureCatalog(RayTracer rayTracer) {
    return rayTracer == RayTracer::PovRay ? "textures.pv" : "textures.def";
}

std::string ColorCatalog(RayTracer rayTracer) {
    return rayTracer == RayTracer::PovRay ? "colors.pv" : "colors.def";
}

std::vector<std::string> ReadCatalog(const std::string& path) {
    std::vector<std::string> names;
    auto reader = ItemReader::Open(path);
    if (!reader) return names;
    while (!reader->AtEnd()) names.push_back(reader->ReadText());
    return names;
}

bool IsCatalogColor(const std::string& name, const std::string& colorCatalog) {
    if (name.empty()) return false;
    auto reader = ItemReader::Open(colorCatalog);
    if (!reader) return false;
    while (!reader->AtEnd())
        if (reader->ReadText() == name) return true;
    return false;
}

}  // namespace vexlor
