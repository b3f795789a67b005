#pragma once
// What the writer tests share: a colour catalogue holding "Red", "Blue" and "White", and the
// lines one call of a writer appends.

#include <string>
#include <vector>

#include "export/scene_file.h"
#include "support/test_app.h"

namespace vexlor::testing {

class WriterFixture {
  public:
    WriterFixture() { WriteFile(dir.Path("colors.pv"), "Red\r\n   Blue\r\nWhite\r\n"); }

    using Writer = void (*)(SceneFile&, const std::string&, const std::string&, int, int);
    std::string Write(Writer writer, const std::string& record, const std::string& texture,
                      int csgMode, int exportDepth) const {
        SceneFile out;
        out.colors = CatalogNames(dir.Path("colors.pv"));
        writer(out, record, texture, csgMode, exportDepth);
        return out.lines.Content();
    }

    TempDir dir;
};

// One writer call and the whole lines it must append.
struct WriterCase {
    const char* name;
    std::string record;
    std::string texture;
    int csgMode;
    int exportDepth;
    std::vector<std::string> lines;
};

// The text of whole lines, each ended by CR LF.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace vexlor::testing
