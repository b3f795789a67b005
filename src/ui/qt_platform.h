#pragma once
// The platform of the desktop program: Qt's input and message boxes, the dialogs by form name.

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>

#include "core/platform.h"
#include "ui/command_gate.h"

class QDialog;

namespace vexlor::ui {

class QtRayTrace;

// A dialog that takes its contents from the program state whenever a command shows it, also
// when it is still open: Qt sends no show event to a dialog that is already visible.
class RefillsWhenShown {
  public:
    virtual ~RefillsWhenShown() = default;
    virtual void Refill() = 0;
};

class QtPlatform : public Platform {
  public:
    explicit QtPlatform(QWidget* mainWindow = nullptr);
    ~QtPlatform() override;

    void SetMainWindow(QWidget* window) { mainWindow_ = window; }
    // Dialogs are created once, registered by their form name, and hidden rather than destroyed.
    void RegisterDialog(const std::string& name, QDialog* dialog);
    QDialog* Dialog(const std::string& name) const;

    std::string InputBox(const std::string& message, const std::string& title,
                         const std::string& defaultText) override;
    MessageResult MessageBox(const std::string& text, const std::string& title,
                             MessageButtons buttons, MessageIcon icon) override;
    void Beep() override;
    void ShowDialog(const std::string& name, bool modal) override;
    void HideDialog(const std::string& name) override;
    std::string ShortDate() override;
    std::string ShortTime() override;
    void MaximiseWindow() override;
    std::string PrintMainWindow() override;
    void Quit() override;
    // Exit has been answered: the main window may close.
    bool Quitting() const { return quitting_; }
    RayTraceProcess* RayTracing() override;
    QtRayTrace& RayTrace();
    RayTraceProcess* FinalRayTracing() override;
    QtRayTrace& FinalRayTrace();
    // The window answers during long work, rate-limited; commands go through the gate.
    void KeepAnswering() override;
    CommandGate& Gate() { return gate_; }

  private:
    QPointer<QWidget> mainWindow_;
    std::map<std::string, QPointer<QDialog>> dialogs_;
    std::unique_ptr<QtRayTrace> rayTrace_;
    bool quitting_ = false;
    std::unique_ptr<QtRayTrace> finalRayTrace_;
    CommandGate gate_;
};

// The title a prompt or message box shows when the command gives none.
QString WindowTitleOr(const std::string& title);

}  // namespace vexlor::ui
