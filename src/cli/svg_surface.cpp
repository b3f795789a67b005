#include "cli/svg_surface.h"

#include <charconv>
#include <memory>

#include "cli/picture_output.h"
#include "core/text_file.h"
#include "view/palette.h"

namespace vexlor::cli {

namespace {

constexpr std::string_view Head =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10000 10000\">\n"
    "<rect width=\"10000\" height=\"10000\" fill=\"#ffffff\"/>\n"
    // Lines a tenth of a percent of the picture wide stay visible at any size.
    "<g stroke-width=\"10\">\n";
constexpr std::string_view Tail = "</g>\n</svg>\n";

// ` name="v"` with the shortest text that reads back as the same single; a point whatever the
// locale.
void Attribute(ReservedText& out, std::string_view name, float v) {
    out.Append(' ');
    out.Append(name);
    out.Append("=\"");
    char* room = out.Room(32);
    out.Commit(std::to_chars(room, room + 32, v).ptr);
    out.Append('"');
}

}  // namespace

SvgSurface::SvgSurface() {
    text_.Append(Head);
    SetColor(0);
}

void SvgSurface::Clear() {
    text_.Resize(0);
    text_.Append(Head);
}

void SvgSurface::SetColor(int paletteIndex) {
    stroke_ = " stroke=\"" + PaletteHex(paletteIndex) + "\"";
}

void SvgSurface::Line(float x1, float y1, float x2, float y2) {
    text_.Append("<line");
    Attribute(text_, "x1", x1);
    Attribute(text_, "y1", y1);
    Attribute(text_, "x2", x2);
    Attribute(text_, "y2", y2);
    text_.Append(stroke_);
    text_.Append("/>\n");
}

void SvgSurface::Circle(float x, float y, float radius) {
    text_.Append("<circle");
    Attribute(text_, "cx", x);
    Attribute(text_, "cy", y);
    Attribute(text_, "r", radius);
    text_.Append(stroke_);
    text_.Append(" fill=\"none\"/>\n");
}

std::string SvgSurface::Document() const {
    std::string svg(text_.View());
    svg += Tail;
    return svg;
}

WriteOutcome SvgSurface::Save(const std::string& path) {
    // The tail is added for the write and taken away again, so drawing may go on.
    const size_t size = text_.Size();
    text_.Append(Tail);
    const WriteOutcome written = WriteFileAtomically(path, text_.View());
    text_.Resize(size);
    return written;
}

namespace {

class SvgOutput : public PictureOutput {
  public:
    Surface& Canvas() override { return surface_; }
    WriteOutcome Save(const std::string& path) override { return surface_.Save(path); }

  private:
    SvgSurface surface_;
};

}  // namespace

std::unique_ptr<PictureOutput> MakeSvgOutput() { return std::make_unique<SvgOutput>(); }

}  // namespace vexlor::cli
