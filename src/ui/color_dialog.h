#pragma once
// ColorDialog ("Colors"): the names of the colour catalogue.

#include "ui/catalog_dialog.h"

namespace vexlor::ui {

class ColorDialog : public CatalogDialog {
    Q_OBJECT
  public:
    ColorDialog(App& app, QWidget* parent = nullptr);
};

}  // namespace vexlor::ui
