/*
 * Renders the scene to a PNG file with POV-Ray running as a separate process. The OK command
 * checks the input, prepares the job in a temporary folder and starts the process; FinalRenderDone
 * later receives the result and saves the picture under the chosen name. Both work on
 * app.finalRender, which carries the target, the folder and the progress from one to the other.
 */
#include "export/final_render.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/text_file.h"
#include "export/export_driver.h"
#include "export/pov37_export.h"
#include "state/app.h"

namespace vexlor {

const std::vector<RenderSizePreset>& RenderSizePresets() {
    static const std::vector<RenderSizePreset> presets = {
        {"640 x 480", 640, 480},
        {"800 x 600", 800, 600},
        {"1024 x 768", 1024, 768},
        {"1280 x 720 (HD)", 1280, 720},
        {"1920 x 1080 (Full HD)", 1920, 1080},
        {"3840 x 2160 (4K)", 3840, 2160},
    };
    return presets;
}

// The comparison ignores case, and another extension is kept: "a.PNG" stays as it is, while
// "a.jpg" becomes "a.jpg.png".
std::string WithPngExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png" ? path : path + ".png";
}

// Only the extension is replaced, so the picture goes beside the scene: "models/house.abc" gives
// "models/house.png".
std::string DefaultRenderOutput(const App& app) {
    const std::string& scene = app.files.CurrentFile;
    if (scene.empty()) return "VEXLOR.png";
    return std::filesystem::path(scene).replace_extension(".png").string();
}

void RenderImageCMD(App& app) {
    FinalRenderState& f = app.finalRender;
    // A name the user typed stays while the scene is the same; another scene brings its own.
    if (f.output.empty() || f.outputScene != app.files.CurrentFile)
        f.output = DefaultRenderOutput(app);
    // Remembered so that the next opening can tell whether the scene has changed.
    f.outputScene = app.files.CurrentFile;
    app.platform.ShowDialog(RenderImageDialogName, false);
}

namespace {

void FinalRenderDone(App& app, const RayTraceResult& result) {
    FinalRenderState& f = app.finalRender;
    f.rendering = false;
    // The local pointer keeps the folder until this function returns, long enough to read the
    // picture, and lets go of it on every path.
    const std::shared_ptr<TempFolder> folder = std::move(f.folder);
    if (result.end == RayTraceEnd::Cancelled) {
        f.note = "The render was cancelled.";
        return;
    }
    if (result.end == RayTraceEnd::NotStarted) {
        f.note = "POV-Ray is not installed.";
        Warn(app.platform, NoPovRayMessage, RenderImageTitle);
        return;
    }
    const auto picture = ReadWholeFile(f.renderImage);
    // A zero exit status alone is not enough: the image must also be readable.
    if (result.exitStatus != 0 || !picture) {
        f.note = "POV-Ray could not render the scene.";
        Warn(app.platform, RayTracerErrorText(result.messages), RayTracerErrorTitle);
        return;
    }
    if (const WriteOutcome outcome = WriteFileAtomically(f.target, *picture); !outcome) {
        f.note = "The picture was not saved.";
        Warn(app.platform, WriteFailureText(outcome), RenderImageTitle);
        return;
    }
    f.percent = 100;
    f.picturePath = f.target;
    // Rises with each saved picture, even when the path is the same as before.
    ++f.pictureCount;
    f.note = "Saved " + f.target + ".";
    if (const std::string warnings = RayTracerWarnings(result.messages); !warnings.empty())
        f.note += "\n" + warnings;
}

}  // namespace

void RenderImageOKCMD(App& app) {
    FinalRenderState& f = app.finalRender;
    RayTraceProcess* process = app.platform.FinalRayTracing();
    if (!process) {
        Warn(app.platform, NoRayTracingMessage, RenderImageTitle);
        return;
    }
    // Tested before any field changes, because the target and folder still belong to the running
    // render.
    if (process->Running()) {
        app.platform.Beep();
        return;
    }
    if (app.objects.ObjectCount < 1) {
        Warn(app.platform, NoObjectsMessage, RenderImageTitle);
        app.platform.Beep();
        return;
    }
    // Both sides may run from 1 to MaxRenderSide inclusive.
    if (f.width < 1 || f.height < 1 || f.width > MaxRenderSide || f.height > MaxRenderSide) {
        Warn(app.platform, RenderSizeMessage, RenderImageTitle);
        return;
    }
    if (f.output.empty()) f.output = DefaultRenderOutput(app);
    f.output = WithPngExtension(f.output);
    // Stays local until the preparation succeeds, so an early return drops it and leaves f.folder
    // alone.
    auto folder = std::make_shared<TempFolder>();
    const PreparedRender prepared =
        PrepareRender(app, folder->Path(), f.width, f.height, f.quality);
    if (!prepared.problem.empty()) {
        Warn(app.platform, prepared.problem, RenderImageTitle);
        return;
    }
    f.rendering = true;
    f.percent = 0;
    f.note = "Rendering " + std::to_string(f.width) + " x " + std::to_string(f.height) + "...";
    if (!prepared.missingImages.empty())
        f.note += "\n" + MissingImagesMessage(prepared.missingImages);
    std::error_code ec;
    // Made absolute at the start, so a working directory changed during the render does not move
    // the output; if that fails, the name is used as given.
    f.target = std::filesystem::absolute(f.output, ec).string();
    if (ec) f.target = f.output;
    f.renderImage = prepared.imagePath;
    f.folder = std::move(folder);
    // Everything FinalRenderDone reads is set before this call. The callbacks hold app by
    // reference, so it must outlive the render.
    process->Start(
        prepared.job, [&app](int percent) { app.finalRender.percent = percent; },
        [&app](const RayTraceResult& result) { FinalRenderDone(app, result); });
}

void RenderImageCancelCMD(App& app) {
    RayTraceProcess* process = app.platform.FinalRayTracing();
    // Only asks the process to stop; the note and the rendering flag change when FinalRenderDone
    // gets the Cancelled result.
    if (process && process->Running()) process->Cancel();
}

}  // namespace vexlor
