#pragma once
// The texture and colour dialogs: each offers the names of its catalogue and sets the current
// object's texture entry. Their lists are read again each time they open.

#include <string>
#include <vector>

#include "export/catalogs.h"
#include "state/export_settings.h"

namespace vexlor {

struct App;

// Said the first time a dialog lists the program's own names instead of a missing file.
std::string BundledCatalogMessage(CatalogKind kind, const std::string& missing,
                                  const std::string& used);

// Show the dialog modally when there is a current object; otherwise nothing.
void TextureCMD(App& app);
void ColorsCMD(App& app);

// OK, or a click on an item of the list: the combo box's text becomes the entry.
void TextureOKCMD(App& app);
void ColorOK(App& app);
// Cancel removes the current object's texture or colour.
void TextureCancelCMD(App& app);
void ColorCancel(App& app);

}  // namespace vexlor
