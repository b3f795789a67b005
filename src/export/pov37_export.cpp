#include "export/pov37_export.h"

#include "core/text_file.h"
#include "curves/save_path.h"
#include "state/app.h"

namespace vexlor {

Pov37Options Pov37OptionsFor(App& app, const std::string& fileName) {
    Pov37Options options;
    options.fileName = fileName;
    options.date = app.platform.ShortDate();
    options.time = app.platform.ShortTime();
    options.colorCatalog =
        FindCatalog(CatalogKind::Color, app.exports.RayTracerChoice, app.exports.BundledCatalogs);
    options.camera = app.exports.Camera;
    options.view = app.view;
    return options;
}

std::string MissingImagesMessage(const std::vector<std::string>& images) {
    std::string text = "These height-field images were not found; their objects are left out:";
    for (const std::string& image : images) text += "\n" + image;
    return text;
}

ExportResult ExportPov37(App& app) {
    if (app.objects.ObjectCount < 1) {
        Warn(app.platform, NoObjectsMessage, Pov37Title);
        app.platform.Beep();
        return ExportResult::NoObjects;
    }
    const std::string name =
        app.platform.InputBox(ExportPromptMessage, Pov37Title, Pov37DefaultName);
    if (name.empty()) return ExportResult::Cancelled;
    const Pov37Scene scene = Pov37SceneText(app.objects, Pov37OptionsFor(app, name));
    if (const WriteOutcome outcome = WriteFileAtomically(name, scene.text); !outcome) {
        Warn(app.platform, WriteFailureText(outcome) + " Nothing was exported.", Pov37Title);
        return ExportResult::WriteFailed;
    }
    if (!scene.missingImages.empty())
        Warn(app.platform, MissingImagesMessage(scene.missingImages), Pov37Title);
    return ExportResult::Written;
}

void POV37CMD(App& app) {
    SavePathCMD(app);
    ExportPov37(app);
}

}  // namespace vexlor
