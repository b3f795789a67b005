#pragma once
// The texture and colour catalogues: plain text files in the working directory, one name per
// line, read and never written. The ray tracer chosen at start-up decides which pair is read.

#include <string>
#include <unordered_set>
#include <vector>

#include "state/export_settings.h"

namespace vexlor {

// "textures.pv" / "textures.def".
std::string TextureCatalog(RayTracer rayTracer);
// "colors.pv" / "colors.def".
std::string ColorCatalog(RayTracer rayTracer);

enum class CatalogKind { Texture, Color };
// The file a dialog or an export reads: the ray tracer's catalogue in the working directory when
// there is one; else the program's own list of POV-Ray 3.7's names of that kind in bundledDir
// ("textures.pv", "colors.pv"); else the working-directory name, which reads as empty.
std::string FindCatalog(CatalogKind kind, RayTracer rayTracer, const std::string& bundledDir);

// The names of a catalogue file in file order; nothing when it does not exist. Names are list
// items: leading and trailing blanks are not part of an unquoted name.
std::vector<std::string> ReadCatalog(const std::string& path);

// True when the name is an item of the colour catalogue. The file is read anew at every call.
bool IsCatalogColor(const std::string& name, const std::string& colorCatalog);

// A catalogue read once: an export looks every texture entry up in it, so a catalogue
// changed while the program runs counts at the next export.
class CatalogNames {
  public:
    CatalogNames() = default;
    explicit CatalogNames(const std::string& path);
    // False for the empty name.
    bool Contains(const std::string& name) const;

  private:
    std::unordered_set<std::string> names_;
};

}  // namespace vexlor
