/*
 * Sets up the shared catalogue dialog for colours, giving it the colour list's state, control
 * names and command handlers.
 */
#include "ui/color_dialog.h"

#include "export/catalog_dialogs.h"
#include "state/app.h"

namespace vexlor::ui {

ColorDialog::ColorDialog(App& app, QWidget* parent)
    : CatalogDialog(app, app.exports.ColorDialog, CatalogKind::Color,
                    {ColorDialogName, "Colors", "ColorCombo", "ColorOK", "ColorCancel"}, ColorOK,
                    ColorCancel, parent) {}

}  // namespace vexlor::ui
