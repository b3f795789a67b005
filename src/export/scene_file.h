#pragma once
// The scene file being written: its lines, the colour catalogue that decides whether a
// texture entry is written as a colour or as a texture, and the data files that could not be
// read. Both writers only say what to write.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_file.h"
#include "export/catalogs.h"
#include "files/data_files.h"

namespace vexlor {

struct SceneFile {
    LineWriter lines;
    // Read once at the start of the export.
    CatalogNames colors;
    // The data files named by records that could not be read, in the order first met.
    std::vector<std::string> unreadable;

    void Line(std::string_view text) { lines.WriteLine(text); }
    bool IsColor(const std::string& name) const { return colors.Contains(name); }

    // A data file's groups, read through the shared cache; nothing, and the file noted, when
    // it cannot be read.
    std::shared_ptr<const std::vector<Triangle>> Triangles(const std::string& path);
    std::shared_ptr<const std::vector<Patch>> Patches(const std::string& path);
};

}  // namespace vexlor
