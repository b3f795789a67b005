#pragma once
// BezierDialog ("Bezier Patch Options"): modeless, beside the main window. Its check boxes and
// scroll bar edit the Bezier display options in App.

#include <QDialog>

#include "ui/command_runner.h"

class QCheckBox;
class QLabel;
class QScrollBar;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class BezierDialog : public QDialog {
    Q_OBJECT
  public:
    BezierDialog(App& app, CommandRunner run, QWidget* parent = nullptr);
    // Shows the values in force. The dialog stays open beside the window, where New resets them.
    void Load();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    App& app_;
    QCheckBox* mesh_;
    QCheckBox* grid_;
    QScrollBar* lines_;
    QLabel* linesText_;
};

}  // namespace vexlor::ui
