#pragma once
// CopyMoveDialog ("Copy/Move"): the modal choice of what the right button does with the current
// object. Each button runs its command, which records the choice and hides the dialog.

#include <QDialog>

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class CopyMoveDialog : public QDialog {
    Q_OBJECT
  public:
    explicit CopyMoveDialog(App& app, QWidget* parent = nullptr);
};

}  // namespace vexlor::ui
