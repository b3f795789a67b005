#pragma once
// File > "Render Image...": the scene as the preview shows it, rendered by POV-Ray at a size and
// quality of the user's choice into a PNG file, in the background, and then shown.

#include <memory>
#include <string>
#include <vector>

#include "export/render_preview.h"
#include "state/final_render_state.h"

namespace vexlor {

struct App;

struct RenderSizePreset {
    const char* caption;
    int width;
    int height;
};

// The sizes the dialog offers before "Custom".
const std::vector<RenderSizePreset>& RenderSizePresets();

// The scene's file name with .png for .cad, or VEXLOR.png for a scene never saved.
std::string DefaultRenderOutput(const App& app);
// The name with .png added when it has another or no extension.
std::string WithPngExtension(const std::string& path);

// File > "Render Image...": the dialog, its output named after the scene unless the user chose
// one for this scene already.
void RenderImageCMD(App& app);
// The dialog's Render and Cancel buttons.
void RenderImageOKCMD(App& app);
void RenderImageCancelCMD(App& app);

inline constexpr const char* RenderImageDialogName = "RenderImageDialog";
inline constexpr const char* RenderImageTitle = "Render Image";
inline constexpr int MaxRenderSide = 8192;
inline constexpr const char* RenderSizeMessage =
    "The width and height must be whole numbers of pixels from 1 to 8192.";

}  // namespace vexlor
