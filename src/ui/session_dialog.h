#pragma once
// SessionDialog: the modeless list of the scene's records, one line per possible object.

#include <QDialog>

#include "ui/command_runner.h"
#include "ui/qt_platform.h"

class QListWidget;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class SessionDialog : public QDialog, public RefillsWhenShown {
    Q_OBJECT
  public:
    SessionDialog(App& app, CommandRunner run, QWidget* parent = nullptr);
    // The snapshot of the records that Session or Select has just taken.
    void Refill() override;
    // Escape and the close box run SessionCancelCMD, as the Cancel button does.
    void reject() override;

  private:
    App& app_;
    CommandRunner run_;
    QListWidget* list_;
};

}  // namespace vexlor::ui
