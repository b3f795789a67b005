#include "ui/form1.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "commands/command_registry.h"
#include "files/open_file_dialog.h"
#include "ui/command_table.h"
#include "ui/copy_move_dialog.h"
#include "ui/open_dialog.h"
#include "ui/picture_widget.h"
#include "ui/twips.h"
#include "ui/view_controls.h"
#include "view/view_window.h"
#include "xform/copy_move.h"

namespace vexlor::ui {

Form1::Form1(QWidget* parent)
    : QMainWindow(parent), platform_(this), picture_(new PictureWidget), app_(platform_, *picture_) {
    setObjectName("Form1");
    auto* central = new QWidget(this);
    central->setObjectName("Form1Client");
    setCentralWidget(central);
    picture_->setParent(central);
    picture_->setGeometry(TwipsRect(0, 0, 6600, 6600));
    central->setMinimumSize(Twips(9600), Twips(6600));

    openDialog_ = new OpenDialog(app_, this);
    platform_.RegisterDialog(OpenDialogName, openDialog_);
    platform_.RegisterDialog(CopyMoveDialogName, new CopyMoveDialog(app_, this));

    BuildMenus();
    BuildViewControls(central, *this);
    picture_->SetRepaintRequest([this] { Picture1Repaint(app_); });
    // The view's start-up state, until the whole reset runs here.
    ResetView(app_);
    SyncFromState();
}

Form1::~Form1() = default;

void Form1::BuildMenus() {
    for (const CommandRow& row : CommandTable()) {
        const QString caption = QString::fromUtf8(row.caption);
        if (row.submenu) {
            QMenu* menu = std::string(row.parent).empty() ? menuBar()->addMenu(caption)
                                                          : menus_.at(row.parent)->addMenu(caption);
            menu->setObjectName(row.name);
            menu->menuAction()->setObjectName(row.name);
            menus_[row.name] = menu;
            continue;
        }
        QAction* action = menus_.at(row.parent)->addAction(caption);
        action->setObjectName(row.name);
        const std::string name = row.name;
        connect(action, &QAction::triggered, this, [this, name] { RunCommand(name); });
    }
}

void Form1::RunCommand(const std::string& name) {
    if (CommandHandler handler = FindCommand(name)) {
        handler(app_);
    } else {
        // A control whose command has not been built yet says so instead of doing nothing.
        app_.platform.MessageBox("Not available yet", "", MessageButtons::Ok, MessageIcon::None);
    }
    SyncFromState();
}

void Form1::RunTextChange(const std::string& name) {
    if (CommandHandler handler = FindCommand(name)) {
        handler(app_);
        SyncFromState();
    }
}

void Form1::SyncFromState() {
    setWindowTitle(QString::fromStdString(app_.form.Caption));
    for (const auto& [name, text] : app_.form.Texts) {
        const QString value = QString::fromStdString(text);
        if (auto* edit = findChild<QLineEdit*>(QString::fromStdString(name))) {
            if (edit->text() != value) edit->setText(value);
        } else if (auto* button = findChild<QPushButton*>(QString::fromStdString(name))) {
            button->setText(value);
        }
    }
}

}  // namespace vexlor::ui
