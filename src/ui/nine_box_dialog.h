#pragma once
// A dialog of nine boxes in three groups of X, Y and Z with OK and Cancel: the transform dialog
// of an object and the one of a patch set's control points.

#include <QDialog>
#include <array>
#include <string>

#include "ui/command_runner.h"

class QLineEdit;

namespace vexlor::ui {

struct NineBoxLayout {
    const char* name;
    const char* title;
    std::array<const char*, 3> groupCaptions;
    std::array<const char*, 9> boxNames;
    const char* okCommand;
    const char* cancelCommand;
};

class NineBoxDialog : public QDialog {
    Q_OBJECT
  public:
    // `values` is the state the boxes show when the dialog opens and hand over on OK.
    NineBoxDialog(const NineBoxLayout& layout, std::array<std::string, 9>& values,
                  CommandRunner run, QWidget* parent = nullptr);
    // Escape and the close box run the Cancel command, as the Cancel button does.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    std::array<std::string, 9>& values_;
    CommandRunner run_;
    const char* cancelCommand_;
    std::array<QLineEdit*, 9> boxes_{};
};

}  // namespace vexlor::ui
