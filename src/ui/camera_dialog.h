#pragma once
// CameraDialog ("Camera"): the POV-Ray camera block as labels around its text boxes, and the
// option that includes it in every later POV-Ray export.

#include <QDialog>
#include <vector>

class QRadioButton;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class BoundTextBox;

class CameraDialog : public QDialog {
    Q_OBJECT
  public:
    CameraDialog(App& app, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    App& app_;
    std::vector<BoundTextBox*> boxes_;
    QRadioButton* status_;
};

}  // namespace vexlor::ui
