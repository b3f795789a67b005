/*
 * Builds a fixed-size dialog from a table of buttons. A click calls the row's command directly
 * with the shared App; the dialog keeps no choice of its own, so the commands do all the work.
 */
#include "ui/copy_move_dialog.h"

#include <QLabel>
#include <QPushButton>

#include "state/app.h"
#include "ui/twips.h"
#include "xform/copy_move.h"

namespace vexlor::ui {

namespace {

struct ButtonRow {
    const char* name;
    const char* caption;
    void (*command)(App&);
    int left;
    int top;
};

// Two rows of three, in twips: the moves above, the multiple copies and Delete below.
constexpr ButtonRow Buttons[] = {
    {"Command1", "Move", Command1, 120, 600},
    {"Command2", "Copy", Command2, 1560, 600},
    {"Command3", "Cancel", Command3, 3000, 600},
    {"Command4", "Copy/Rotate", Command4, 120, 1140},
    {"Command5", "Copy/Trans", Command5, 1560, 1140},
    {"RBDel", "Delete", RBDel, 3000, 1140},
};
// Columns are 1440 twips apart, a 1320-wide button plus a gap of 120. The last ends at 3000 + 1320
// = 4320, which leaves 120 of the dialog's 4440 as margin.
constexpr int ButtonWidth = 1320;
constexpr int ButtonHeight = 420;

}  // namespace

CopyMoveDialog::CopyMoveDialog(App& app, QWidget* parent) : QDialog(parent) {
    setObjectName(CopyMoveDialogName);
    setWindowTitle("Copy/Move");
    setFixedSize(Twips(4440), Twips(1680));

    auto* label = new QLabel(" Select operation to be performed", this);
    label->setObjectName("Label1");
    label->setGeometry(TwipsRect(120, 120, 4200, 330));

    for (const ButtonRow& row : Buttons) {
        auto* button = new QPushButton(row.caption, this);
        button->setObjectName(row.name);
        button->setGeometry(TwipsRect(row.left, row.top, ButtonWidth, ButtonHeight));
        // Inside a QDialog, push buttons are auto-default, so Enter could otherwise trigger one of
        // these operations.
        button->setAutoDefault(false);
        auto command = row.command;
        connect(button, &QPushButton::clicked, this, [&app, command] { command(app); });
    }
}

}  // namespace vexlor::ui
