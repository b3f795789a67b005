#pragma once
// A dialog text box bound to a text of the program state: typing changes the text at once, and
// the box shows the text again whenever the dialog is shown.

#include <QLineEdit>
#include <string>

namespace vexlor::ui {

class BoundTextBox : public QLineEdit {
    Q_OBJECT
  public:
    BoundTextBox(const char* name, std::string& value, QWidget* parent);
    // Copies the state's text into the box.
    void Load();

  private:
    std::string& value_;
};

}  // namespace vexlor::ui
