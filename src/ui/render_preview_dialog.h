#pragma once
// RenderPreviewDialog ("Render Preview"): the window beside the views that shows POV-Ray's
// progress with a Cancel button while it renders, then the picture, with a switch that lays the
// wireframe over it, and "Update automatically", which keeps the picture following every change
// (remembered between runs). It only shows the program state's render preview; the commands do
// the work.

#include <QDialog>
#include <QImage>

#include "ui/command_runner.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class QtRayTrace;

class RenderPreviewDialog : public QDialog {
    Q_OBJECT
  public:
    RenderPreviewDialog(App& app, CommandRunner run, QtRayTrace& rayTrace, QWidget* parent);
    // Copies the state into the widgets.
    void Refresh();

    // Where "Update automatically" is remembered.
    static constexpr const char* AutomaticSetting = "preview/updateAutomatically";

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    App& app_;
    QLabel* image_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QCheckBox* overlay_;
    QCheckBox* automatic_;
    // A resize renders the new size once the user has stopped dragging.
    QTimer* resized_;
    QLabel* note_;
    QImage picture_;
    int shownCount_ = 0;
    bool placed_ = false;
};

}  // namespace vexlor::ui
