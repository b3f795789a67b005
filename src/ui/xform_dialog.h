#pragma once
// XformDialog ("XFORM"): the nine transform boxes of the current object.

#include <QDialog>
#include <array>

#include "ui/command_runner.h"

class QLineEdit;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class XformDialog : public QDialog {
    Q_OBJECT
  public:
    XformDialog(App& app, CommandRunner run, QWidget* parent = nullptr);
    // Escape and the close box run XformCancelCMD, as the Cancel button does.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    App& app_;
    CommandRunner run_;
    std::array<QLineEdit*, 9> boxes_{};
};

}  // namespace vexlor::ui
