// The PNG picture of `vexlor-cli draw`: the same off-screen surface that Picture1 draws on.

#include <QBuffer>
#include <cerrno>
#include <memory>

#include "cli/picture_output.h"
#include "core/text_file.h"
#include "ui/image_surface.h"

namespace vexlor::cli {

namespace {

class PngOutput : public PictureOutput {
  public:
    explicit PngOutput(int size) : surface_(QSize(size, size)) {}
    Surface& Canvas() override { return surface_; }
    WriteOutcome Save(const std::string& path) override {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The PNG is built in memory first, so the output file is not touched when encoding fails.
        buffer.open(QIODevice::WriteOnly);
        // Qt reports only success or failure here, so a fixed error code fills the outcome.
        if (!surface_.Image().save(&buffer, "PNG"))
            return WriteOutcome{.ok = false, .path = path, .error = ENOMEM};
        // The length is passed explicitly because PNG data contains zero bytes, at which a plain C
        // string would end.
        return WriteFileAtomically(
            path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())));
    }

  private:
    ui::ImageSurface surface_;
};

}  // namespace

std::unique_ptr<PictureOutput> MakePngOutput(int size) { return std::make_unique<PngOutput>(size); }

}  // namespace vexlor::cli
