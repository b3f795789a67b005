#include "cli/svg_surface.h"

#include <charconv>
#include <memory>

#include "cli/picture_output.h"
#include "core/text_file.h"
#include "view/palette.h"

namespace vexlor::cli {

namespace {

// The shortest text that reads back as the same single; a point whatever the locale.
std::string Number(float v) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + value + "\"";
}

}  // namespace

void SvgSurface::Line(float x1, float y1, float x2, float y2) {
    elements_.push_back("<line" + Attribute("x1", Number(x1)) + Attribute("y1", Number(y1)) +
                        Attribute("x2", Number(x2)) + Attribute("y2", Number(y2)) +
                        Attribute("stroke", PaletteHex(color_)) + "/>");
}

void SvgSurface::Circle(float x, float y, float radius) {
    elements_.push_back("<circle" + Attribute("cx", Number(x)) + Attribute("cy", Number(y)) +
                        Attribute("r", Number(radius)) + Attribute("stroke", PaletteHex(color_)) +
                        Attribute("fill", "none") + "/>");
}

std::string SvgSurface::Document() const {
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10000 10000\">\n"
        "<rect width=\"10000\" height=\"10000\" fill=\"#ffffff\"/>\n"
        // Lines a tenth of a percent of the picture wide stay visible at any size.
        "<g stroke-width=\"10\">\n";
    for (const std::string& e : elements_) svg += e + "\n";
    svg += "</g>\n</svg>\n";
    return svg;
}

namespace {

class SvgOutput : public PictureOutput {
  public:
    Surface& Canvas() override { return surface_; }
    WriteOutcome Save(const std::string& path) override {
        return WriteFileAtomically(path, surface_.Document());
    }

  private:
    SvgSurface surface_;
};

}  // namespace

std::unique_ptr<PictureOutput> MakeSvgOutput() { return std::make_unique<SvgOutput>(); }

}  // namespace vexlor::cli
