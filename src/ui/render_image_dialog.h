#pragma once
// RenderImageDialog ("Render Image"): the size (a preset or custom), the quality and the PNG file
// of a final render, its progress with Cancel, and the finished picture. The values live in the
// program state's final render; the commands do the work.

#include <QDialog>

#include "ui/command_runner.h"
#include "ui/qt_platform.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class QtRayTrace;

class RenderImageDialog : public QDialog, public RefillsWhenShown {
    Q_OBJECT
  public:
    RenderImageDialog(App& app, CommandRunner run, QtRayTrace& rayTrace, QWidget* parent);
    void Refill() override;
    // Shows the render's progress and the last picture.
    void Refresh();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SizeChosen(int index);

    App& app_;
    QComboBox* size_;
    QSpinBox* width_;
    QSpinBox* height_;
    QComboBox* quality_;
    QLineEdit* output_;
    QProgressBar* progress_;
    QPushButton* render_;
    QPushButton* cancel_;
    QLabel* picture_;
    QLabel* note_;
    int shownCount_ = 0;
};

}  // namespace vexlor::ui
