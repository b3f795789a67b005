#pragma once
// ViewpointDialog ("Viewpoint"): the Polyray viewpoint block as labels around its text boxes,
// and the option that includes it in every later Polyray export.

#include <QDialog>
#include <vector>

class QRadioButton;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class BoundTextBox;

class ViewpointDialog : public QDialog {
    Q_OBJECT
  public:
    ViewpointDialog(App& app, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    App& app_;
    std::vector<BoundTextBox*> boxes_;
    QRadioButton* status_;
};

}  // namespace vexlor::ui
