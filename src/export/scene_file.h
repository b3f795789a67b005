#pragma once
// The scene file being written: its lines, and the colour catalogue that decides whether a
// texture entry is written as a colour or as a texture. Both writers only say what to write.

#include <string>

#include "core/text_file.h"

namespace vexlor {

struct SceneFile {
    LineWriter lines;
    std::string colorCatalog;

    void Line(std::string_view text) { lines.WriteLine(text); }
};

}  // namespace vexlor
