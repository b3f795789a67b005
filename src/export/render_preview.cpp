#include "export/render_preview.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <utility>

#include "core/records.h"
#include "core/scene_gate.h"
#include "core/text_file.h"
#include "export/export_driver.h"
#include "export/pov37_export.h"
#include "files/data_file_cache.h"
#include "state/app.h"

namespace vexlor {

TempFolder::TempFolder() {
    std::error_code ec;
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "vexlor-render-XXXXXX").string();
    // mkdtemp replaces the X's in the pattern itself with a unique ending, hence the writable
    // string. On failure path_ stays empty, which the destructor and PrepareRender both test for.
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

namespace {

std::string JoinFolder(const std::string& folder, const std::string& name) {
    return (std::filesystem::path(folder) / name).string();
}

// POV-Ray reads files only from a few folders, its own working folder among them, so the
// images go beside the scene under names of their own.
std::map<std::string, std::string> CopyImages(const ObjectList& objects,
                                              const std::string& folder) {
    std::map<std::string, std::string> names;
    for (int i = 1; i <= objects.ObjectCount; ++i) {
        const Fields f = SplitRecord(objects.Record(i));
        const std::string& path = Field(f, 2);
        if (Field(f, 1) != "HFL" || names.count(path)) continue;
        const std::string found = SharedDataFiles().Find(path);
        if (!FileExists(found)) continue;
        const auto content = ReadWholeFile(found);
        // The copy's name keeps only an extension of letters and digits: the scene quotes it.
        std::string extension = std::filesystem::path(path).extension().string();
        if (!std::all_of(extension.begin() + (extension.empty() ? 0 : 1), extension.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
            extension.clear();
        const std::string name = "image" + std::to_string(names.size() + 1) + extension;
        if (content && WriteFileAtomically(JoinFolder(folder, name), *content)) names[path] = name;
    }
    return names;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        // Either character ends a line, so a carriage return with a line feed gives an extra empty
        // line between two texts. At the last piece, end is the text's size, and start then passes
        // it and ends the loop.
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

std::vector<std::string> QualityArguments(RenderQuality quality) {
    switch (quality) {
        case RenderQuality::Quick:
            return {"-A"};
        case RenderQuality::Draft:
            return {"-A", "+Q7"};
        case RenderQuality::Normal:
            return {"+A0.3"};
        case RenderQuality::High:
            return {"+A0.1", "+AM2", "+R3", "+Q11"};
    }
    return {};
}

bool ReadQuality(const std::string& name, RenderQuality& quality) {
    if (name == "draft")
        quality = RenderQuality::Draft;
    else if (name == "normal")
        quality = RenderQuality::Normal;
    else if (name == "high")
        quality = RenderQuality::High;
    else
        return false;
    return true;
}

namespace {

constexpr const char* PreviewScene = "preview.pov";

// The arguments that render the preview scene of `folder` into preview.png, kept to the folder.
RayTraceJob RenderJob(const std::string& folder, int width, int height, RenderQuality quality) {
    RayTraceJob job;
    job.workingDirectory = folder;
    job.arguments = {"povray",
                     std::string("+I") + PreviewScene,
                     "+Opreview.png",
                     "+W" + std::to_string(width),
                     "+H" + std::to_string(height),
                     "+FN",
                     "-D"};
    for (std::string& argument : QualityArguments(quality))
        job.arguments.push_back(std::move(argument));
    // The scene may come from anyone: POV-Ray reads and writes nothing outside the folder.
    KeepRayTracerToFolder(job, folder);
    return job;
}

}  // namespace

PreparedRender PrepareRender(App& app, const std::string& folder, int width, int height,
                             RenderQuality quality) {
    PreparedRender render;
    if (folder.empty()) {
        render.problem = "There is no temporary folder to render in.";
        return render;
    }
    Pov37Options options = Pov37OptionsFor(app, PreviewScene);
    options.preview = true;
    options.imageNames = CopyImages(app.objects, folder);
    const Pov37Scene scene = Pov37SceneText(app.objects, options);
    // A POV-Ray started ahead may wait at the scene's name: the scene takes it in one step.
    if (const WriteOutcome written = WriteScene(folder, PreviewScene, scene.text); !written) {
        render.problem = WriteFailureText(written) + " Nothing was rendered.";
        return render;
    }
    render.missingImages = scene.missingImages;
    render.message = Pov37Message(scene);
    render.lines = LineLabels(scene, app.objects);
    render.imagePath = JoinFolder(folder, "preview.png");
    std::error_code ec;
    std::filesystem::remove(render.imagePath, ec);
    render.job = RenderJob(folder, width, height, quality);
    return render;
}

std::string PreviewKey(App& app, int width, int height) {
    Pov37Options options = Pov37OptionsFor(app, PreviewScene);
    options.date.clear();
    options.time.clear();
    options.preview = true;
    // The names the copies would get; the images' own bytes are read only by POV-Ray.
    for (int i = 1; i <= app.objects.ObjectCount; ++i) {
        const Fields f = SplitRecord(app.objects.Record(i));
        const std::string& path = Field(f, 2);
        if (Field(f, 1) != "HFL" || options.imageNames.count(path) || !FileExists(path)) continue;
        options.imageNames[path] = "image" + std::to_string(options.imageNames.size() + 1) +
                                   std::filesystem::path(path).extension().string();
    }
    return std::to_string(width) + "x" + std::to_string(height) + "\n" +
           Pov37SceneText(app.objects, options).text;
}

std::string RayTracerErrorText(const std::string& messages) {
    std::vector<std::string> lines;
    for (std::string& line : Lines(messages))
        if (!line.empty()) lines.push_back(std::move(line));
    // From the first line about the failure; without one, the last lines POV-Ray wrote.
    size_t first = lines.size();
    // The part "rror" matches both "Error" and "error". While first equals the number of lines
    // nothing has been found, and the loop stops at the first hit.
    for (size_t i = 0; i < lines.size() && first == lines.size(); ++i)
        if (Contains(lines[i], "rror") || Contains(lines[i], "Cannot") ||
            lines[i].rfind("File '", 0) == 0)
            first = i;
    // Without a hit, 30 lines start at index 18 and so give the last 12; 12 or fewer are shown
    // from the top.
    if (first == lines.size()) first = lines.size() > 12 ? lines.size() - 12 : 0;
    std::string text;
    for (size_t i = first; i < lines.size() && i < first + 20; ++i)
        text += (text.empty() ? "" : "\n") + lines[i];
    return text;
}

std::string RayTracerWarnings(const std::string& messages) {
    std::string text;
    bool inWarning = false;
    for (const std::string& line : Lines(messages)) {
        const bool starts = (Contains(line, "Warning") && !Contains(line, "Warning Stream")) ||
                            Contains(line, "Possible Parse Error");
        // POV-Ray wraps a long message onto lines that begin with a blank.
        if (starts || (inWarning && !line.empty() && line[0] == ' ')) {
            text += (text.empty() ? "" : "\n") + line;
            inWarning = true;
        } else {
            inWarning = false;
        }
    }
    return text;
}

namespace {

void StartRender(App& app, RenderQuality quality, bool live);

using Ahead = RenderPreviewState::Ahead;

Ahead& AheadOf(RenderPreviewState& r, bool quick) { return quick ? r.aheadQuick : r.aheadFull; }

void PassSize(const RenderPreviewState& r, bool quick, int& width, int& height) {
    width = quick ? std::max(1, r.width / QuickPassDivisor) : r.width;
    height = quick ? std::max(1, r.height / QuickPassDivisor) : r.height;
}

bool OfSize(const Ahead& ahead, int width, int height) {
    return ahead.folder && ahead.width == width && ahead.height == height;
}

void EndAhead(App& app, Ahead& ahead) {
    RayTraceProcess* process = app.platform.RayTracing();
    if (ahead.folder && process) process->EndAhead(ahead.folder->Path());
    ahead = {};
}

void EndAllAhead(App& app) {
    EndAhead(app, app.render.aheadQuick);
    EndAhead(app, app.render.aheadFull);
}

// While the preview follows the changes, the POV-Ray of the next change's pass is started
// ahead: its start, a quarter of a second, is then over before the change comes.
void StartAhead(App& app, bool quick) {
    RenderPreviewState& r = app.render;
    RayTraceProcess* process = app.platform.RayTracing();
    if (!process || !r.automatic) return;
    int width = 0, height = 0;
    PassSize(r, quick, width, height);
    Ahead& ahead = AheadOf(r, quick);
    if (OfSize(ahead, width, height) && process->AheadWaits(ahead.folder->Path())) return;
    EndAhead(app, ahead);
    auto folder = std::make_shared<TempFolder>();
    if (folder->Path().empty() || !MakeSceneGate(folder->Path(), PreviewScene) ||
        !process->StartAhead(RenderJob(folder->Path(), width, height,
                                       quick ? RenderQuality::Quick : RenderQuality::Normal)))
        return;
    ahead = {std::move(folder), width, height};
}

void RenderProgress(App& app, int percent) {
    RenderPreviewState& r = app.render;
    // POV-Ray reports percentages only once it renders; before that it parses.
    r.parsing = false;
    r.percent = percent;
    r.note = "Rendering...";
    // POV-Ray has written the whole picture: it is taken now, and the program, which would idle
    // a third of a second before it exits, is ended.
    if (percent == 100 && !r.taken && !r.waiting && PngComplete(r.renderImage)) {
        r.taken = true;
        if (RayTraceProcess* process = app.platform.RayTracing()) process->EndNow();
    }
}

void RenderDone(App& app, const RayTraceResult& result) {
    RenderPreviewState& r = app.render;
    r.rendering = false;
    r.parsing = false;
    // The finished render's folder goes with it unless its picture is shown.
    std::shared_ptr<TempFolder> folder = std::move(r.folder);
    const bool live = r.live;
    const bool taken = std::exchange(r.taken, false);
    if (r.waiting) {
        // A newer change ended this render; its own render starts now.
        r.waiting = false;
        folder.reset();
        StartRender(app, RenderQuality::Quick, true);
        return;
    }
    if (result.end == RayTraceEnd::Cancelled && !taken) {
        ClearRenderedPicture(app, "The render was cancelled.");
        return;
    }
    if (result.end == RayTraceEnd::NotStarted) {
        ClearRenderedPicture(app, "POV-Ray is not installed.");
        Warn(app.platform, NoPovRayMessage, RenderTitle);
        // Without POV-Ray the switch would only fail again at every change.
        r.automatic = false;
        EndAllAhead(app);
        return;
    }
    if ((!taken && result.exitStatus != 0) || !FileExists(r.renderImage)) {
        const std::string error = ErrorAtObject(RayTracerErrorText(result.messages), r.renderLines);
        ClearRenderedPicture(app, "POV-Ray could not render the scene.");
        // While the preview follows the changes, a scene POV-Ray refuses is told on the note
        // line: a message box at every change would stop the work.
        if (live)
            r.note += "\n" + error;
        else
            Warn(app.platform, error, RayTracerErrorTitle);
        return;
    }
    r.percent = 100;
    r.imagePath = r.renderImage;
    r.imageView = r.renderView;
    r.imageRecords = r.renderRecords;
    r.shownFolder = std::move(folder);
    r.imageQuick = r.quickPass;
    ++r.imageCount;
    // The window's note line keeps what POV-Ray warned about and the images left out.
    r.note = RayTracerWarnings(result.messages);
    if (!r.renderMessage.empty()) r.note += (r.note.empty() ? "" : "\n") + r.renderMessage;
    // The quick pass is followed by the full picture, while the preview follows the changes.
    if (live && r.quickPass && r.automatic) StartRender(app, RenderQuality::Normal, true);
}

// Renders the state in a folder of its own; the caller has checked that nothing runs.
void StartRender(App& app, RenderQuality quality, bool live) {
    RayTraceProcess* process = app.platform.RayTracing();
    RenderPreviewState& r = app.render;
    const bool quick = quality == RenderQuality::Quick;
    int width = 0, height = 0;
    PassSize(r, quick, width, height);
    // A change's pass goes on in the POV-Ray waiting for it, when it waits at this size.
    std::shared_ptr<TempFolder> folder;
    if (Ahead& ahead = AheadOf(r, quick); live && OfSize(ahead, width, height))
        folder = std::exchange(ahead, {}).folder;
    else
        folder = std::make_shared<TempFolder>();
    const PreparedRender prepared = PrepareRender(app, folder->Path(), width, height, quality);
    if (!prepared.problem.empty()) {
        process->EndAhead(folder->Path());
        if (live)
            r.note = prepared.problem;
        else
            Warn(app.platform, prepared.problem, RenderTitle);
        return;
    }
    r.rendering = true;
    r.parsing = true;
    r.live = live;
    r.quickPass = quick;
    r.taken = false;
    r.percent = 0;
    r.note = ParsingNote;
    r.renderView = app.view;
    r.renderRecords.clear();
    for (int i = 1; i <= app.objects.ObjectCount; ++i)
        r.renderRecords.push_back(app.objects.Record(i));
    r.renderImage = prepared.imagePath;
    r.renderMissing = prepared.missingImages;
    r.renderMessage = prepared.message;
    r.renderLines = prepared.lines;
    r.folder = std::move(folder);
    ++r.started;
    // A change shows its picture where the preview already is; only F5 brings the window up.
    if (!live) app.platform.ShowDialog(RenderPreviewDialogName, false);
    process->Start(
        prepared.job, [&app](int percent) { RenderProgress(app, percent); },
        [&app](const RayTraceResult& result) { RenderDone(app, result); });
    if (live) {
        StartAhead(app, true);
        StartAhead(app, false);
    }
}

}  // namespace

void RenderPreviewCMD(App& app) {
    RayTraceProcess* process = app.platform.RayTracing();
    if (!process) {
        Warn(app.platform, NoRayTracingMessage, RenderTitle);
        return;
    }
    if (process->Running()) {
        app.platform.Beep();
        return;
    }
    if (app.objects.ObjectCount < 1) {
        Warn(app.platform, NoObjectsMessage, RenderTitle);
        app.platform.Beep();
        return;
    }
    RenderPreviewState& r = app.render;
    // The state F5 renders is the one a change would render.
    if (r.automatic) r.liveKey = PreviewKey(app, r.width, r.height);
    StartRender(app, RenderQuality::Normal, false);
}

void ClearRenderedPicture(App& app, const std::string& why) {
    RenderPreviewState& r = app.render;
    r.imagePath.clear();
    r.imageRecords.clear();
    r.percent = 0;
    r.note = why;
}

void ReplaceSceneInPreview(App& app, const std::string& why) {
    RayTraceProcess* process = app.platform.RayTracing();
    // A render of the scene before has nothing more to show.
    if (process && process->Running()) process->Cancel();
    ClearRenderedPicture(app, why);
}

void RenderCancelCMD(App& app) {
    RayTraceProcess* process = app.platform.RayTracing();
    if (!process) return;
    // The POV-Rays waiting for the next change go too.
    EndAllAhead(app);
    if (!process->Running()) return;
    app.render.waiting = false;
    // A picture POV-Ray had just finished is dropped too: Cancel ends the render, whatever it
    // had got to.
    app.render.taken = false;
    process->Cancel();
}

void PreviewSceneChanged(App& app) {
    RenderPreviewState& r = app.render;
    RayTraceProcess* process = app.platform.RayTracing();
    if (!r.automatic || !process) return;
    if (app.objects.ObjectCount < 1) {
        // Nothing to render: a render of the earlier scene is of no use.
        r.liveKey.clear();
        if (process->Running()) RenderCancelCMD(app);
        return;
    }
    std::string key = PreviewKey(app, r.width, r.height);
    if (key == r.liveKey) return;
    r.liveKey = std::move(key);
    if (process->Running()) {
        // The render of the earlier state ends first; its end starts the new one.
        if (!r.waiting) process->Cancel();
        r.waiting = true;
        return;
    }
    StartRender(app, RenderQuality::Quick, true);
}

void SetAutomaticPreview(App& app, bool on) {
    RenderPreviewState& r = app.render;
    if (r.automatic == on) return;
    r.automatic = on;
    r.liveKey.clear();
    if (!on) EndAllAhead(app);
    if (on) PreviewSceneChanged(app);
}

}  // namespace vexlor
