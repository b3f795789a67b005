/*
 * Builds the main window from two tables, the menu rows and the tool-column places, and joins
 * controls to the program by name. A menu item, button or scroll bar passes its name to
 * RunCommand, which goes through the platform's gate, runs the command on the shared App state and
 * then has SyncFromState copy that state back into the widgets. Start-up, repaints and redraws
 * after a resize use the same gate. The build steps depend on their order: menus come first, and
 * the preview dock needs both the dialogs and the scene tree.
 */
#include "ui/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>

#include "bezier/bezier_options.h"
#include "bezier/bezier_xform.h"
#include "commands/command_registry.h"
#include "commands/run_command.h"
#include "export/render_preview.h"
#include "files/open_file_dialog.h"
#include "shell/startup.h"
#include "ui/bezier_dialog.h"
#include "ui/camera_dialog.h"
#include "ui/color_dialog.h"
#include "ui/command_table.h"
#include "ui/copy_move_dialog.h"
#include "ui/drawing_status.h"
#include "ui/form_layout.h"
#include "ui/menu_keys.h"
#include "ui/nine_box_dialog.h"
#include "ui/open_dialog.h"
#include "ui/picture_mouse.h"
#include "ui/picture_widget.h"
#include "ui/ray_tracer_dialog.h"
#include "export/final_render.h"
#include "ui/render_image_dialog.h"
#include "ui/render_preview_dialog.h"
#include "ui/scene_tree.h"
#include "ui/session_dialog.h"
#include "ui/status_bar.h"
#include "ui/texture_dialog.h"
#include "ui/twips.h"
#include "ui/undo_menu.h"
#include "ui/viewpoint_dialog.h"
#include "view/view_window.h"
#include "xform/copy_move.h"
#include "xform/xform_dialog.h"

namespace vexlor::ui {

// Members are initialised in the order the class declares them: app_ takes platform_ and
// *picture_, so both must stand before it. The picture starts without a parent and is put under
// client_ in the body, which then owns it.
Form1::Form1(QWidget* parent)
    : QMainWindow(parent),
      platform_(this),
      picture_(new PictureWidget),
      app_(platform_, *picture_) {
    setObjectName("Form1");
    setWindowIcon(QIcon(":/vexlor.svg"));
    client_ = new QWidget(this);
    client_->setObjectName("Form1Client");
    setCentralWidget(client_);
    picture_->setParent(client_);
    new PictureMouse(app_, picture_, platform_.Gate(), [this] { SyncFromState(); });
    // A repaint goes through the gate, so it waits behind a command that is already under way.
    picture_->SetRepaintRequest(
        [this] { platform_.Gate().Run([this] { Picture1Repaint(app_); }); });
    // The callback reads highlight_ each time it runs, so it must be removed before that member is
    // destroyed.
    picture_->SetOverlay([this](QPainter& painter) {
        highlight_.Paint(painter, [this](float x, float y) { return picture_->ToPixels(x, y); });
    });
    toolColumn_ = new QWidget(client_);
    toolColumn_->setObjectName("ToolColumn");
    client_->setMinimumSize(Twips(9600), Twips(PictureSide));

    // Fills menus_, from which later steps fetch "ViewCMD" with at(), which throws when the entry
    // is missing. The order of those steps is also the order of their View items: scene tree,
    // highlight, preview.
    BuildMenus();
    BuildControls();
    LetUndoKeysThrough(this);
    BuildDialogs();
    BuildSceneTree();
    BuildHighlightItem();
    BuildPreviewDock();
    ApplyMenuKeys(*this);
    status_ = std::make_unique<FormStatusBar>(statusBar());
    new DrawingStatus(picture_, statusBar(), this);
    LayOut();
    // The state the reset gives, so the window reads right even before start-up has run.
    NewScene(app_);
    SyncFromState();
}

// app_ and highlight_ are destroyed before the base class deletes the child widgets, so a child
// could still call back into them. The overlay and the tree's signals are therefore cut here,
// while the members still exist.
Form1::~Form1() {
    picture_->SetOverlay(nullptr);
    // The tree's rows go after the program state; their removal must not choose an object.
    if (sceneTree_) sceneTree_->Tree()->blockSignals(true);
}

void Form1::StartUp() {
    platform_.Gate().Run([this] {
        // The prefix is needed: a plain StartUp would find this method instead of the program's
        // function.
        vexlor::StartUp(app_);
        SyncFromState();
    });
}

// A row's parent must be a submenu row listed earlier, because menus_.at throws for a name not yet
// stored. An empty parent puts the row on the menu bar. Submenu rows only open; the other rows
// become actions that run their command.
void Form1::BuildMenus() {
    for (const CommandRow& row : CommandTable()) {
        const QString caption = QString::fromUtf8(row.caption);
        const bool onMenuBar = std::string(row.parent).empty();
        if (row.submenu) {
            QMenu* menu =
                onMenuBar ? menuBar()->addMenu(caption) : menus_.at(row.parent)->addMenu(caption);
            menu->setObjectName(row.name);
            menu->menuAction()->setObjectName(row.name);
            menus_[row.name] = menu;
            continue;
        }
        // Xform, Texture, Colors and Session run straight from the menu bar.
        QAction* action =
            onMenuBar ? menuBar()->addAction(caption) : menus_.at(row.parent)->addAction(caption);
        action->setObjectName(row.name);
        const std::string name = row.name;
        connect(action, &QAction::triggered, this, [this, name] { RunCommand(name); });
    }
    SetUpUndoItems(menus_.at("EditCMD"));
}

// Frames are remembered by name as they are made, so a frame's row must come before the rows
// placed inside it, or frames.at throws.
void Form1::BuildControls() {
    std::map<std::string, QWidget*> frames;
    for (const ControlPlace& c : Form1Layout()) {
        const bool inFrame = std::string(c.frame).size() > 0;
        QWidget* parent = inFrame ? frames.at(c.frame) : toolColumn_;
        // Places in a frame count from the frame's own corner. The others are given in form
        // coordinates and shifted into the column: with ToolColumnLeft at 6540, a left of 6600
        // lands 60 twips in.
        const QRect place = inFrame ? TwipsRect(c.left, c.top, c.width, c.height)
                                    : TwipsRect(c.left - ToolColumnLeft, c.top, c.width, c.height);
        const QString caption = QString::fromUtf8(c.caption);
        const std::string name = c.name;
        QWidget* widget = nullptr;
        switch (c.kind) {
            case ControlKind::Button: {
                auto* button = new QPushButton(caption, parent);
                button->setAutoDefault(false);
                connect(button, &QPushButton::clicked, this, [this, name] { RunCommand(name); });
                widget = button;
                break;
            }
            case ControlKind::PictureButton: {
                auto* button = new QToolButton(parent);
                const std::map<std::string, Qt::ArrowType> arrows = {{"LeftIcon", Qt::LeftArrow},
                                                                     {"RightIcon", Qt::RightArrow},
                                                                     {"UpIcon", Qt::UpArrow},
                                                                     {"DownIcon", Qt::DownArrow}};
                // at() throws for a name outside these four, so a new picture button needs an
                // entry in the map.
                button->setArrowType(arrows.at(name));
                connect(button, &QToolButton::clicked, this, [this, name] { RunCommand(name); });
                widget = button;
                break;
            }
            case ControlKind::ReadOut:
                widget = new QLineEdit(parent);
                static_cast<QLineEdit*>(widget)->setReadOnly(true);
                break;
            case ControlKind::TextBox: {
                auto* edit = new QLineEdit(parent);
                // What the user types is the control's text; a control with a change command
                // (the pan step) runs it.
                connect(edit, &QLineEdit::textEdited, this, [this, name](const QString& text) {
                    // textEdited comes from typing and not from setText, so SyncFromState can fill
                    // the box without running the command again. The text is stored first so that
                    // the command finds it in the state.
                    app_.form[name] = text.toStdString();
                    if (FindCommand(name)) RunCommand(name);
                });
                widget = edit;
                break;
            }
            case ControlKind::Label:
                widget = new QLabel(caption, parent);
                break;
            case ControlKind::Frame:
                widget = new QGroupBox(caption, parent);
                frames[name] = widget;
                break;
            case ControlKind::ScrollBar: {
                scroll_ = new QScrollBar(Qt::Vertical, parent);
                // The range is set before the connection below: it moves the bar's value from 0 to
                // 1, which would otherwise run the command during construction.
                scroll_->setRange(1, MaxObjects);
                scroll_->setSingleStep(1);
                scroll_->setPageStep(10);
                connect(scroll_, &QScrollBar::valueChanged, this, [this, name](int value) {
                    app_.form.VScroll1 = static_cast<int16_t>(value);
                    RunCommand(name);
                });
                widget = scroll_;
                break;
            }
        }
        widget->setObjectName(c.name);
        widget->setToolTip(QString::fromUtf8(ToolTip(name)));
        widget->setGeometry(place);
    }
}

void Form1::BuildDialogs() {
    // Dialogs given this runner take the same path as the form's own controls: gate, command, then
    // sync.
    const CommandRunner run = [this](const std::string& name) { RunCommand(name); };
    platform_.RegisterDialog(OpenDialogName, new OpenDialog(app_, this));
    platform_.RegisterDialog(SessionDialogName, new SessionDialog(app_, run, this));
    const NineBoxLayout xform{XformDialogName, "XFORM",      {"Rotate", "Trans", "Scale"},
                              XformBoxNames,   "XformOKCMD", "XformCancelCMD"};
    platform_.RegisterDialog(XformDialogName,
                             new NineBoxDialog(xform, app_.xform.Boxes, run, this));
    platform_.RegisterDialog(RayTracerDialogName, new RayTracerDialog(app_, run, this));
    platform_.RegisterDialog(CameraDialogName, new CameraDialog(app_, this));
    platform_.RegisterDialog(ViewpointDialogName, new ViewpointDialog(app_, this));
    platform_.RegisterDialog(TextureDialogName, new TextureDialog(app_, this));
    platform_.RegisterDialog(ColorDialogName, new ColorDialog(app_, this));
    platform_.RegisterDialog(CopyMoveDialogName, new CopyMoveDialog(app_, this));
    // Also kept in preview_, because BuildPreviewDock moves this dialog into a dock and
    // SyncFromState refreshes it.
    preview_ = new RenderPreviewDialog(app_, run, platform_.RayTrace(), this);
    platform_.RegisterDialog(RenderPreviewDialogName, preview_);
    platform_.RegisterDialog(RenderImageDialogName,
                             new RenderImageDialog(app_, run, platform_.FinalRayTrace(), this));
    platform_.RegisterDialog(BezierDialogName, new BezierDialog(app_, run, this));
    // The same dialog class as for XFORM, but with its own heading order: Rotate, Scale, Trans
    // here against Rotate, Trans, Scale there.
    const NineBoxLayout bezierXform{
        BezierXformDialogName, BezierXformTitle, {"Rotate", "Scale", "Trans"},
        BezXformBoxNames,      "BezXformOKCMD",  "BezXformCancelCMD"};
    platform_.RegisterDialog(BezierXformDialogName,
                             new NineBoxDialog(bezierXform, app_.bezierXform.Boxes, run, this));
}

void Form1::LayOut() {
    // Picture1 stays square and fills the height; the tool column keeps its arrangement beside it.
    const int columnWidth = Twips(9600 - ToolColumnLeft);
    // The picture takes the smaller of the height and the width left beside the column, but never
    // less than its design side. With a 204-pixel column, a client of 1000 by 700 gives min(700,
    // 796) = 700, if the design side is no larger.
    const int side =
        std::max(Twips(PictureSide), std::min(client_->height(), client_->width() - columnWidth));
    picture_->setGeometry(0, 0, side, side);
    // The column starts 6600 - 6540 = 60 twips left of the picture's right edge and follows that
    // edge as the picture grows. Its own size stays fixed.
    toolColumn_->setGeometry(side - Twips(PictureSide - ToolColumnLeft), 0, columnWidth,
                             Twips(PictureSide));
}

void Form1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The docks may be narrow on a small screen; the first time the window has room, the scene
    // tree gets the width of its columns.
    if (!docksWidened_ && sceneTree_ &&
        width() >= Twips(9600) + sceneTree_->PreferredWidth() + Twips(300)) {
        // Set before resizeDocks, so a resize caused by that call does not come back here, and a
        // width the user chooses later is kept.
        docksWidened_ = true;
        resizeDocks({sceneTree_}, {sceneTree_->PreferredWidth()}, Qt::Horizontal);
    }
    // Only a new square calls for a redraw. Widening a window whose picture is limited by its
    // height leaves the size as it was.
    const QSize before = picture_->size();
    LayOut();
    // The picture is drawn again at its new size.
    if (picture_->size() != before) {
        platform_.Gate().Run([this] {
            app_.surface.Clear();
            RedrawAll(app_);
            SyncFromState();
        });
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closed while a long command lets the window answer: the window is asked once it is done.
    if (platform_.Gate().Answering()) {
        // The window stays open for now. The close() handed to the gate sends a fresh close event
        // later, which then takes the path below.
        event->ignore();
        platform_.Gate().Run([this] { close(); });
        return;
    }
    // The command decides: the event is accepted only if the platform is quitting afterwards, so a
    // refusal keeps the window open. When quitting is already set, the command is not run again.
    if (!platform_.Quitting()) RunCommand("ExitCMD");
    if (platform_.Quitting())
        event->accept();
    else
        event->ignore();
}

void Form1::BuildSceneTree() {
    sceneTree_ = new SceneTreeDock(
        [this](int index) {
            // The same as moving the object scroll bar to that index.
            app_.form.VScroll1 = static_cast<int16_t>(index);
            RunCommand("VScroll1");
        },
        this);
    addDockWidget(Qt::RightDockWidgetArea, sceneTree_);
    // This is the dock's own checkable action, so its tick follows the dock even when the user
    // closes it by its title bar.
    QAction* toggle = sceneTree_->toggleViewAction();
    toggle->setObjectName("SceneTreeCMD");
    menus_.at("ViewCMD")->addSeparator();
    menus_.at("ViewCMD")->addAction(toggle);
}

void Form1::BuildHighlightItem() {
    auto* item = new QAction("Highlight Current Object", this);
    item->setObjectName("HighlightCMD");
    item->setCheckable(true);
    // Set before the connection, so the handler does not run while the window is still being
    // built.
    item->setChecked(highlight_.On());
    connect(item, &QAction::toggled, this, [this](bool on) {
        highlight_.SetOn(on);
        // Switching off changes the overlay's key to "off", which counts as a change: the old
        // lines are dropped and the picture is repainted without them.
        if (highlight_.Update(app_)) picture_->OverlayChanged();
    });
    menus_.at("ViewCMD")->addAction(item);
}

void Form1::BuildPreviewDock() {
    // The preview lives beside the scene tree, in a dock the user can float, close and show
    // again from the View menu; its dialog stays whole inside.
    previewDock_ = new QDockWidget(RenderTitle, this);
    previewDock_->setObjectName("RenderPreviewDock");
    previewDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                              QDockWidget::DockWidgetClosable);
    // On a small screen the dock may be narrower than the preview's controls: they scroll.
    auto* scroll = new QScrollArea(previewDock_);
    scroll->setObjectName("RenderPreviewScroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // This reparents the dialog from the window to the scroll area, so it shows as an embedded
    // widget and no longer as a window of its own.
    scroll->setWidget(preview_);
    scroll->setMinimumWidth(Twips(1500));
    previewDock_->setWidget(scroll);
    addDockWidget(Qt::RightDockWidgetArea, previewDock_);
    splitDockWidget(sceneTree_, previewDock_, Qt::Vertical);
    previewDock_->hide();
    // Escape closes the dialog; its dock goes with it, and comes back with the dialog.
    connect(preview_, &QDialog::finished, previewDock_, &QDockWidget::hide);
    connect(previewDock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // After Escape the dialog itself is hidden, so showing the dock from the menu would bring
        // up an empty area without this call.
        if (visible && !preview_->isVisible()) preview_->show();
        // The first time it shows, the picture gets most of the column under the tree.
        if (visible && !previewSized_ && !previewDock_->isFloating()) {
            // Done once, so a split the user drags later is kept. In a window 900 pixels high the
            // tree is asked to take 300 and the preview 600.
            previewSized_ = true;
            resizeDocks({sceneTree_, previewDock_}, {height() / 3, height() * 2 / 3}, Qt::Vertical);
        }
    });
    QAction* toggle = previewDock_->toggleViewAction();
    toggle->setObjectName("RenderPreviewDockCMD");
    menus_.at("ViewCMD")->addAction(toggle);
}

void Form1::RunCommand(const std::string& name) {
    // The name is captured by value because the gate may run this after RunCommand has returned,
    // when the caller's string may be gone.
    platform_.Gate().Run([this, name] {
        RunNamedCommand(app_, name);
        // The command may have rewritten the current object's data file.
        highlight_.Forget();
        // Comes after Forget: the emptied key makes the overlay's Update draw the object afresh.
        SyncFromState();
    });
}

// Copies one way, from state to widgets, and must not set off commands itself, since it runs after
// each of them. The mouse handler calls it too, without going through RunCommand.
void Form1::SyncFromState() {
    setWindowTitle(QString::fromStdString(app_.form.Caption));
    for (const auto& [name, text] : app_.form.Texts) {
        const QString value = QString::fromStdString(text);
        // The key in Texts is the widget's object name. A name without a widget gives null, and
        // both casts below then skip it.
        QWidget* widget = findChild<QWidget*>(QString::fromStdString(name));
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Comparing first keeps the caret in place while the user types: text that was just
            // stored comes back equal and is left alone.
            if (edit->text() != value) {
                edit->setText(value);
                // A long record reads from its type code on.
                edit->setCursorPosition(0);
            }
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            button->setText(value);
        }
    }
    SyncUndoItems(app_, menus_.at("EditCMD"));
    if (auto* bezier = qobject_cast<BezierDialog*>(platform_.Dialog(BezierDialogName));
        bezier && bezier->isVisible())
        bezier->Load();
    if (scroll_ && scroll_->value() != app_.form.VScroll1) {
        // setValue sends valueChanged, which would run the scroll bar's command again from inside
        // the sync.
        QSignalBlocker block(scroll_);
        scroll_->setValue(app_.form.VScroll1);
    }
    if (sceneTree_) sceneTree_->Show(app_.objects);
    if (preview_) preview_->Refresh();
    if (status_) status_->Show(app_);
    // After RunCommand the key is empty, so this repaints each time; calls from elsewhere repaint
    // only when the key has changed.
    if (highlight_.Update(app_)) picture_->OverlayChanged();
}

}  // namespace vexlor::ui
