#include "ui/undo_menu.h"

#include <QAction>
#include <QMenu>

#include "program/app.h"
#include "undo/undo_commands.h"

namespace vexlor::ui {

namespace {
QAction* Item(QMenu* edit, const char* name) { return edit->findChild<QAction*>(name); }
}  // namespace

void SetUpUndoItems(QMenu* edit) {
    QAction* redo = Item(edit, "RedoCMD");
    Item(edit, "UndoCMD")->setShortcut(QKeySequence::Undo);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const QList<QAction*> items = edit->actions();
    QAction* before = items.size() > 2 ? items[2] : nullptr;
    auto* modified = new QAction(NotModifiedCaption, edit);
    modified->setObjectName("ModifiedStatus");
    // It reports, it does nothing.
    modified->setEnabled(false);
    edit->insertAction(before, modified);
    edit->insertSeparator(before);
}

void SyncUndoItems(const App& app, QMenu* edit) {
    QAction* undo = Item(edit, "UndoCMD");
    QAction* redo = Item(edit, "RedoCMD");
    undo->setText(QString::fromStdString(UndoCaption(app)));
    undo->setEnabled(CanUndo(app));
    redo->setText(QString::fromStdString(RedoCaption(app)));
    redo->setEnabled(CanRedo(app));
    Item(edit, "ModifiedStatus")
        ->setText(SceneModified(app) ? ModifiedCaption : NotModifiedCaption);
}

}  // namespace vexlor::ui
