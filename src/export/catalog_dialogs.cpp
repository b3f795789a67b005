#include "export/catalog_dialogs.h"

#include "core/records.h"
#include "export/catalogs.h"
#include "state/app.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

void ShowCatalogDialog(App& app, CatalogDialogState& dialog, CatalogKind kind, const char* name) {
    if (app.objects.CurrentObject < 1) return;
    // Read at every opening, so a catalogue made while the program runs is seen.
    const std::string file =
        FindCatalog(kind, app.exports.RayTracerChoice, app.exports.BundledCatalogs);
    dialog.Items = ReadCatalog(file);
    dialog.File = file;
    dialog.Filled = true;
    const std::string own = kind == CatalogKind::Texture
                                ? TextureCatalog(app.exports.RayTracerChoice)
                                : ColorCatalog(app.exports.RayTracerChoice);
    // Said in the dialog itself, under the list, each time it lists the program's own file.
    dialog.Notice = file != own ? BundledCatalogMessage(kind, own, file) : std::string();
    app.platform.ShowDialog(name, true);
}

// The name must be the dialog constant itself, not a copy of its text, because it is compared as a
// pointer to pick the warning's title.
void SetEntryAndClose(App& app, const std::string& entry, const char* name) {
    if (HasDoubleQuote(entry)) {
        // The dialog stays open with the name, so that the user can correct it.
        Warn(app.platform, DoubleQuoteMessage, name == TextureDialogName ? "Textures" : "Colors");
        return;
    }
    const int current = app.objects.CurrentObject;
    // Entries count from 1. With no valid current object nothing is stored, but the dialog still
    // closes.
    if (current >= 1 && current <= app.objects.ObjectCount)
        app.objects.TextureEntries[static_cast<size_t>(current)] = entry;
    // Cancel refreshes the read-outs too, so TextureText never shows a removed entry.
    ShowCurrentObject(app);
    app.platform.HideDialog(name);
    // Without the persistent image the closed dialog leaves its area unpainted.
    if (app.form.Get("AutoRedrawIcon") != "AutoRedraw ON") RedrawAll(app);
}

}  // namespace

// The text speaks of POV-Ray's names for either ray tracer, since FindCatalog has one bundled file
// per kind.
std::string BundledCatalogMessage(CatalogKind kind, const std::string& missing,
                                  const std::string& used) {
    const bool texture = kind == CatalogKind::Texture;
    return "There is no " + missing + " in the working directory, so the list holds the " +
           (texture ? "texture" : "colour") + " names of POV-Ray 3.7's " +
           (texture ? "textures.inc" : "colors.inc") + ", read from " + used + ". A " + missing +
           " of your own in the working directory takes its place.";
}

void TextureCMD(App& app) {
    ShowCatalogDialog(app, app.exports.TextureDialog, CatalogKind::Texture, TextureDialogName);
}

void ColorsCMD(App& app) {
    ShowCatalogDialog(app, app.exports.ColorDialog, CatalogKind::Color, ColorDialogName);
}

// The text is not looked up in Items, so a typed name that the list lacks is accepted.
void TextureOKCMD(App& app) {
    SetEntryAndClose(app, app.exports.TextureDialog.Text, TextureDialogName);
}
void ColorOK(App& app) { SetEntryAndClose(app, app.exports.ColorDialog.Text, ColorDialogName); }
void TextureCancelCMD(App& app) { SetEntryAndClose(app, "", TextureDialogName); }
// Only the object's entry is emptied; ColorDialog.Text keeps its name for the next showing.
void ColorCancel(App& app) { SetEntryAndClose(app, "", ColorDialogName); }

}  // namespace vexlor
