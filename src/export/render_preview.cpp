#include "export/render_preview.h"

#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "core/records.h"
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

PreparedRender PrepareRender(App& app, const std::string& folder, int width, int height) {
    PreparedRender render;
    if (folder.empty()) {
        render.problem = "There is no temporary folder to render in.";
        return render;
    }
    Pov37Options options = Pov37OptionsFor(app, "preview.pov");
    options.preview = true;
    options.imageNames = CopyImages(app.objects, folder);
    const Pov37Scene scene = Pov37SceneText(app.objects, options);
    if (const WriteOutcome written =
            WriteFileAtomically(JoinFolder(folder, "preview.pov"), scene.text);
        !written) {
        render.problem = WriteFailureText(written) + " Nothing was rendered.";
        return render;
    }
    render.missingImages = scene.missingImages;
    render.message = Pov37Message(scene);
    render.lines = LineLabels(scene, app.objects);
    render.imagePath = JoinFolder(folder, "preview.png");
    std::error_code ec;
    std::filesystem::remove(render.imagePath, ec);
    render.job.workingDirectory = folder;
    render.job.arguments = {"povray",
                            "+Ipreview.pov",
                            "+Opreview.png",
                            "+W" + std::to_string(width),
                            "+H" + std::to_string(height),
                            "+FN",
                            "-D",
                            "+A0.3"};
    return render;
}

std::string RayTracerErrorText(const std::string& messages) {
    std::vector<std::string> lines;
    for (std::string& line : Lines(messages))
        if (!line.empty()) lines.push_back(std::move(line));
    // From the first line about the failure; without one, the last lines POV-Ray wrote.
    size_t first = lines.size();
    for (size_t i = 0; i < lines.size() && first == lines.size(); ++i)
        if (Contains(lines[i], "rror") || Contains(lines[i], "Cannot") ||
            lines[i].rfind("File '", 0) == 0)
            first = i;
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

void RenderDone(App& app, const RayTraceResult& result) {
    RenderPreviewState& r = app.render;
    r.rendering = false;
    r.parsing = false;
    if (result.end == RayTraceEnd::Cancelled) {
        ClearRenderedPicture(app, "The render was cancelled.");
        return;
    }
    if (result.end == RayTraceEnd::NotStarted) {
        ClearRenderedPicture(app, "POV-Ray is not installed.");
        Warn(app.platform, NoPovRayMessage, RenderTitle);
        return;
    }
    if (result.exitStatus != 0 || !FileExists(r.renderImage)) {
        ClearRenderedPicture(app, "POV-Ray could not render the scene.");
        Warn(app.platform, ErrorAtObject(RayTracerErrorText(result.messages), r.renderLines),
             RayTracerErrorTitle);
        return;
    }
    r.percent = 100;
    r.imagePath = r.renderImage;
    r.imageView = r.renderView;
    r.imageRecords = r.renderRecords;
    ++r.imageCount;
    // The window's note line keeps what POV-Ray warned about and the images left out.
    r.note = RayTracerWarnings(result.messages);
    if (!r.renderMessage.empty()) r.note += (r.note.empty() ? "" : "\n") + r.renderMessage;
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
    if (!r.folder) r.folder = std::make_shared<TempFolder>();
    const PreparedRender prepared = PrepareRender(app, r.folder->Path(), r.width, r.height);
    if (!prepared.problem.empty()) {
        Warn(app.platform, prepared.problem, RenderTitle);
        return;
    }
    r.rendering = true;
    r.parsing = true;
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
    app.platform.ShowDialog(RenderPreviewDialogName, false);
    process->Start(
        prepared.job,
        [&app](int percent) {
            // POV-Ray reports percentages only once it renders; before that it parses.
            app.render.parsing = false;
            app.render.percent = percent;
            app.render.note = "Rendering...";
        },
        [&app](const RayTraceResult& result) { RenderDone(app, result); });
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
    if (process && process->Running()) process->Cancel();
}

}  // namespace vexlor
