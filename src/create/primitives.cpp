#include "create/primitives.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/number_text.h"
#include "core/records.h"
#include "create/creation_prompts.h"
#include "files/open_file_dialog.h"
#include "state/app.h"
#include "view/draw_object.h"

namespace vexlor {

namespace {

// Sizes are stored as magnitudes, positions with their sign.
std::string SizeText(float v) { return NumberText(std::fabs(v)); }

// Draws the new object in the current colour, then appends it; nothing else is redrawn. The
// preview is drawn from the record itself, so it shows exactly what a redraw will show.
void AddObject(App& app, const std::string& record) {
    DrawObject(app, record);
    AppendRecord(app, record);
}

void AddPlane(App& app, const char* axis) {
    if (!CheckRoomForRecord(app)) return;
    AddObject(app, std::string("PLN ") + axis + " " + IdentityTransformText);
}

// Asks the size prompts in order; empty as soon as one is cancelled.
template <size_t N>
std::optional<std::array<float, N>> PromptSizes(App& app,
                                                const std::array<const char*, N>& messages,
                                                const std::string& defaultText = "") {
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i) {
        std::optional<float> v = PromptSize(app.platform, messages[i], defaultText);
        if (!v) return std::nullopt;
        values[i] = *v;
    }
    return values;
}

template <size_t N>
std::optional<std::array<float, N>> PromptPositions(App& app,
                                                    const std::array<const char*, N>& messages,
                                                    const std::string& defaultText = "") {
    std::array<float, N> values{};
    for (size_t i = 0; i < N; ++i) {
        std::optional<float> v = PromptPosition(app.platform, messages[i], defaultText);
        if (!v) return std::nullopt;
        values[i] = *v;
    }
    return values;
}

}  // namespace

void PlaneXCMD(App& app) { AddPlane(app, "X"); }
void PlaneYCMD(App& app) { AddPlane(app, "Y"); }
void PlaneZCMD(App& app) { AddPlane(app, "Z"); }

void CylinderCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    auto s = PromptSizes<2>(app, {"Radius", "Length"});
    if (!s) return;
    AddObject(app,
              "CYL " + SizeText((*s)[0]) + " " + SizeText((*s)[1]) + " " + IdentityTransformText);
}

void ConeCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    auto s = PromptSizes<2>(app, {"Radius", "Height"});
    if (!s) return;
    AddObject(app,
              "CON " + SizeText((*s)[0]) + " " + SizeText((*s)[1]) + " " + IdentityTransformText);
}

void SphereCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    auto r = PromptSizes<1>(app, {"Radius"});
    if (!r) return;
    auto c = PromptPositions<3>(app, {"Xcenter", "Ycenter", "Zcenter"}, "0.0");
    if (!c) return;
    AddObject(app, "SPH " + SizeText((*r)[0]) + " 0.0 0.0 0.0 " + NumberText((*c)[0]) + " " +
                       NumberText((*c)[1]) + " " + NumberText((*c)[2]) + " 1 1 1");
}

void EllipsoidCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    auto s = PromptSizes<3>(app, {"X Radius", "Y Radius", "Z Radius"});
    if (!s) return;
    AddObject(app, "ELI " + SizeText((*s)[0]) + " " + SizeText((*s)[1]) + " " + SizeText((*s)[2]) +
                       " " + IdentityTransformText);
}

void TorusCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    // The minor radius is asked first, but the record holds the major radius first.
    auto s = PromptSizes<2>(app, {"Minor Radius", "Major Radius"});
    if (!s) return;
    AddObject(app,
              "TOR " + SizeText((*s)[1]) + " " + SizeText((*s)[0]) + " " + IdentityTransformText);
}

void BoxCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    // The box is the cube from -1 to 1; its lengths are its scale.
    auto s = PromptSizes<3>(app, {"X Length", "Y Length", "Z Length"}, "1.0");
    if (!s) return;
    AddObject(app, "BOX 0.0 0.0 0.0 0.0 0.0 0.0 " + SizeText((*s)[0]) + " " + SizeText((*s)[1]) +
                       " " + SizeText((*s)[2]));
}

void HeightFieldCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    const std::string file = OpenFileDialog(app, HeightFieldCaption, "*.*");
    // The image is only named, never opened: the geometry file name stays what it was.
    if (!file.empty()) app.files.CurrentFile = app.files.PreviousFile;
    app.files.Dialog.Pattern = "*.cad";
    if (file.empty()) return;
    if (file.find(' ') != std::string::npos) {
        Warn(app.platform, BlankFileNameMessage, "HeightField");
        return;
    }
    if (HasDoubleQuote(file)) {
        Warn(app.platform, DoubleQuoteMessage, "HeightField");
        return;
    }
    AddObject(app, "HFL " + file + " " + IdentityTransformText);
}

void LightCMD(App& app) {
    if (!CheckRoomForRecord(app)) return;
    auto p = PromptPositions<3>(app, {"X position", "Y position", "Z position"});
    if (!p) return;
    // The scale is the size of the drawn marker.
    AddObject(app, "LTS 0.0 0.0 0.0 " + NumberText((*p)[0]) + " " + NumberText((*p)[1]) + " " +
                       NumberText((*p)[2]) + " .25 .25 .25");
}

}  // namespace vexlor
