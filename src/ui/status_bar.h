#pragma once
// Form1's status bar: one label per field of StatusFields, in order, refreshed after every
// command and pointer move.

#include <map>
#include <string>

class QLabel;
class QStatusBar;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

class FormStatusBar {
  public:
    explicit FormStatusBar(QStatusBar* bar) : bar_(bar) {}
    void Show(const App& app);

  private:
    QStatusBar* bar_;
    std::map<std::string, QLabel*> labels_;
};

}  // namespace vexlor::ui
