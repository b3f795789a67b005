#pragma once
// RayTracerDialog: the one-time choice of the target ray tracer at start-up. No cancel button;
// closing it keeps the selected option.

#include <QDialog>

#include "ui/command_runner.h"

class QRadioButton;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class RayTracerDialog : public QDialog {
    Q_OBJECT
  public:
    RayTracerDialog(App& app, CommandRunner run, QWidget* parent = nullptr);

  private:
    App& app_;
    QRadioButton* pov_;
};

}  // namespace vexlor::ui
