#pragma once
// TextureDialog ("Textures"): the names of the texture catalogue.

#include "ui/catalog_dialog.h"

namespace vexlor::ui {

class TextureDialog : public CatalogDialog {
    Q_OBJECT
  public:
    TextureDialog(App& app, QWidget* parent = nullptr);
};

}  // namespace vexlor::ui
