#pragma once
// BezierXformDialog ("BEZIER XFORM"): rotation, scale and translation for every control point
// of the current patch object.

#include <QDialog>
#include <array>

#include "ui/command_runner.h"

class QLineEdit;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class BezierXformDialog : public QDialog {
    Q_OBJECT
  public:
    BezierXformDialog(App& app, CommandRunner run, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    App& app_;
    std::array<QLineEdit*, 9> boxes_{};
};

}  // namespace vexlor::ui
