/*
 * Sets up the shared CatalogDialog for textures, handing it the state, kind, names and commands it
 * works with.
 */
#include "ui/texture_dialog.h"

#include "export/catalog_dialogs.h"
#include "state/app.h"

namespace vexlor::ui {

TextureDialog::TextureDialog(App& app, QWidget* parent)
    : CatalogDialog(
          app, app.exports.TextureDialog, CatalogKind::Texture,
          {TextureDialogName, "Textures", "TextureBox", "TextureOKCMD", "TextureCancelCMD"},
          TextureOKCMD, TextureCancelCMD, parent) {}

}  // namespace vexlor::ui
