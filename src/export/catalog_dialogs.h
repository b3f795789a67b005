#pragma once
// The texture and colour dialogs: each offers the names of its catalogue and sets the current
// object's texture entry. Their lists are filled once, when first shown, and then kept.

#include <string>
#include <vector>

namespace vexlor {

struct App;

inline constexpr const char* TextureDialogName = "TextureDialog";
inline constexpr const char* ColorDialogName = "ColorDialog";

struct CatalogDialogState {
    bool Filled = false;
    std::vector<std::string> Items;
    // The combo box's text: the name chosen or typed. It stays between showings.
    std::string Text;
};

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
