#pragma once
// Form1: the main window. It owns the program state, runs every control's command by name and
// mirrors the state's captions and texts after each one.

#include <QMainWindow>
#include <map>
#include <memory>
#include <string>

#include "state/app.h"
#include "ui/highlight_overlay.h"
#include "ui/qt_platform.h"

class QDockWidget;
class QMenu;
class QScrollBar;

namespace vexlor::ui {

class PictureWidget;
class RenderPreviewDialog;
class SceneTreeDock;
class FormStatusBar;

class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    App& State() { return app_; }
    PictureWidget* Picture() { return picture_; }
    QtPlatform& Platform() { return platform_; }
    // The first activation: reset, maximise and the modal ray-tracer choice.
    void StartUp();
    // Runs the command of control `name` on the program state and shows its outcome; after the
    // running command when one is under way.
    void RunCommand(const std::string& name);
    // A text box's text changed: runs the command bound to it, when there is one.
    void RunTextChange(const std::string& name);
    // Copies the captions and texts of the program state into the widgets.
    void SyncFromState();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // The close box asks as Exit does.
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildControls();
    void BuildDialogs();
    void BuildSceneTree();
    void BuildHighlightItem();
    void BuildPreviewDock();
    void LayOut();

    QtPlatform platform_;
    PictureWidget* picture_;
    App app_;
    QWidget* client_ = nullptr;
    QWidget* toolColumn_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    std::map<std::string, QMenu*> menus_;
    SceneTreeDock* sceneTree_ = nullptr;
    QDockWidget* previewDock_ = nullptr;
    RenderPreviewDialog* preview_ = nullptr;
    bool docksWidened_ = false;
    bool previewSized_ = false;
    std::unique_ptr<FormStatusBar> status_;
    HighlightOverlay highlight_;
};

}  // namespace vexlor::ui
