#include "export/catalog_dialogs.h"

#include "core/records.h"
#include "export/catalogs.h"
#include "program/app.h"
#include "view/view_window.h"

namespace vexlor {

namespace {

void ShowCatalogDialog(App& app, CatalogDialogState& dialog, const std::string& catalog,
                       const char* name) {
    if (app.objects.CurrentObject < 1) return;
    if (!dialog.Filled) {
        dialog.Items = ReadCatalog(catalog);
        dialog.Filled = true;
    }
    app.platform.ShowDialog(name, true);
}

void SetEntryAndClose(App& app, const std::string& entry, const char* name) {
    if (HasDoubleQuote(entry)) {
        // The dialog stays open with the name, so that the user can correct it.
        Warn(app.platform, DoubleQuoteMessage, name == TextureDialogName ? "Textures" : "Colors");
        return;
    }
    const int current = app.objects.CurrentObject;
    if (current >= 1 && current <= app.objects.ObjectCount)
        app.objects.TextureEntries[static_cast<size_t>(current)] = entry;
    // Cancel refreshes the read-outs too, so TextureText never shows a removed entry.
    ShowCurrentObject(app);
    app.platform.HideDialog(name);
    // Without the persistent image the closed dialog leaves its area unpainted.
    if (app.form.Get("AutoRedrawIcon") != "AutoRedraw ON") RedrawAll(app);
}

}  // namespace

void TextureCMD(App& app) {
    ShowCatalogDialog(app, app.exports.TextureDialog, TextureCatalog(app.exports.RayTracerChoice),
                      TextureDialogName);
}

void ColorsCMD(App& app) {
    ShowCatalogDialog(app, app.exports.ColorDialog, ColorCatalog(app.exports.RayTracerChoice),
                      ColorDialogName);
}

void TextureOKCMD(App& app) {
    SetEntryAndClose(app, app.exports.TextureDialog.Text, TextureDialogName);
}
void ColorOK(App& app) { SetEntryAndClose(app, app.exports.ColorDialog.Text, ColorDialogName); }
void TextureCancelCMD(App& app) { SetEntryAndClose(app, "", TextureDialogName); }
void ColorCancel(App& app) { SetEntryAndClose(app, "", ColorDialogName); }

}  // namespace vexlor
