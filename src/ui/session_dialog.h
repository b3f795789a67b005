#pragma once
// SessionDialog: the modeless list of the scene's records, one line per possible object.

#include <QDialog>

#include "ui/command_runner.h"

class QListWidget;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class SessionDialog : public QDialog {
    Q_OBJECT
  public:
    SessionDialog(App& app, CommandRunner run, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    App& app_;
    QListWidget* list_;
};

}  // namespace vexlor::ui
