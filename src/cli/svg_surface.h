#pragma once
// A surface that writes what is drawn as SVG elements in surface units, in drawing order,
// straight into the text of the document: no element is kept as a string of its own, and the
// document is never copied while it grows.

#include <string>

#include "cli/reserved_text.h"
#include "core/file_write.h"
#include "core/surface.h"

namespace vexlor::cli {

class SvgSurface : public Surface {
  public:
    SvgSurface();

    // The viewport is always 0..10000, so the picture's viewBox is fixed.
    void SetScale(float, float, float, float) override {}
    void Clear() override;
    void SetColor(int paletteIndex) override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Circle(float x, float y, float radius) override;
    void SetAutoRedraw(bool) override {}

    // The whole document: viewBox "0 0 10000 10000", a white background, then the elements.
    std::string Document() const;
    // Writes the document in one piece; false when the file cannot be written.
    WriteOutcome Save(const std::string& path);

  private:
    // The document's head and every element drawn since the last clear.
    ReservedText text_;
    // The stroke attribute of the current colour: ` stroke="#rrggbb"`.
    std::string stroke_;
};

}  // namespace vexlor::cli
