/*
 * Lists the lines of app.session and turns the user's choices into state and commands. A change of
 * row stores its number in session.Selected at once. The buttons and reject only run commands by
 * name; nothing here hides the dialog.
 */
#include "ui/session_dialog.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "state/app.h"

namespace vexlor::ui {

SessionDialog::SessionDialog(App& app, CommandRunner run, QWidget* parent)
    : QDialog(parent), app_(app), run_(run) {
    setObjectName(SessionDialogName);
    setWindowTitle("Session/Select - Click on list to select an object");
    setModal(false);
    list_ = new QListWidget(this);
    list_->setObjectName("SessionList");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("SessionOKCMD");
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("SessionCancelCMD");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(buttons);
    resize(520, 360);

    // Selected counts from 1: the first row, 0, gives 1, and no current row, -1, gives 0.
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { app_.session.Selected = row + 1; });
    connect(ok, &QPushButton::clicked, this, [run] { run("SessionOKCMD"); });
    connect(cancel, &QPushButton::clicked, this, [run] { run("SessionCancelCMD"); });
}

void SessionDialog::Refill() {
    // Clearing and filling move the current row, which would overwrite Selected through the slot
    // above.
    list_->blockSignals(true);
    list_->clear();
    for (const std::string& line : app_.session.Lines) list_->addItem(QString::fromStdString(line));
    // With no row current, a click on the first line is a change too and gets reported.
    list_->setCurrentRow(-1);
    list_->blockSignals(false);
}

void SessionDialog::reject() { run_("SessionCancelCMD"); }

}  // namespace vexlor::ui
