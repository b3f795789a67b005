/*
 * Draws the records in black on a separate surface of the render's size, then copies each pixel
 * that is not pure white onto a copy of the render. The render passed in stays unchanged.
 */
#include "ui/render_overlay.h"

#include "ui/image_surface.h"
#include "view/draw_object.h"

namespace vexlor::ui {

QImage WithWireframe(const QImage& render, const ViewState& view,
                     const std::vector<std::string>& records) {
    ImageSurface lines(render.size());
    lines.SetScale(view.VX1, view.VY1, view.VX2, view.VY2);
    lines.SetColor(Black);
    for (const std::string& record : records) DrawObject(record, view, lines);
    const QImage& drawn = lines.Image();
    // The loop below reads and writes whole QRgb values, which needs a format of 32 bits per
    // pixel.
    QImage result = render.convertToFormat(QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    for (int y = 0; y < result.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            if (from[x] != white) to[x] = from[x];
    }
    return result;
}

}  // namespace vexlor::ui
