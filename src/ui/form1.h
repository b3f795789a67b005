#pragma once
// Form1: the main window. It owns the program state and mirrors its texts after every command.

#include <QMainWindow>
#include <map>
#include <string>

#include "core/app.h"
#include "ui/qt_platform.h"

class QMenu;

namespace vexlor::ui {

class PictureWidget;
class OpenDialog;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    App& State() { return app_; }
    PictureWidget* Picture() { return picture_; }
    // Runs the command of control `name` on the program state and shows its outcome.
    void RunCommand(const std::string& name);
    // A text box's text changed: runs the command bound to it, when there is one.
    void RunTextChange(const std::string& name);
    // Copies the captions and texts of the program state into the widgets.
    void SyncFromState();

private:
    void BuildMenus();

    QtPlatform platform_;
    PictureWidget* picture_;
    App app_;
    OpenDialog* openDialog_ = nullptr;
    std::map<std::string, QMenu*> menus_;
};

}  // namespace vexlor::ui
