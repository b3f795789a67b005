#pragma once
// Where `vexlor-cli draw` sends its picture: a surface to draw on and a file to write it to.

#include <memory>
#include <string>

#include "core/file_write.h"
#include "core/surface.h"

namespace vexlor::cli {

class PictureOutput {
  public:
    virtual ~PictureOutput() = default;
    virtual Surface& Canvas() = 0;
    // Writes the picture drawn since the last Clear.
    virtual WriteOutcome Save(const std::string& path) = 0;
};

std::unique_ptr<PictureOutput> MakeSvgOutput();
// A square picture of size by size pixels, drawn as Picture1 draws.
std::unique_ptr<PictureOutput> MakePngOutput(int size);

}  // namespace vexlor::cli
