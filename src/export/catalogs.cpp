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
    return CatalogNames(colorCatalog).Contains(name);
}

CatalogNames::CatalogNames(const std::string& path) {
    for (std::string& name : ReadCatalog(path)) names_.insert(std::move(name));
}

bool CatalogNames::Contains(const std::string& name) const {
    return !name.empty() && names_.count(name) > 0;
}

}  // namespace vexlor
