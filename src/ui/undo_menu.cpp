/*
 * Gives the Edit menu its undo and redo keys and keeps its captions in step with the history.
 * SetUpUndoItems must come first, once the Undo and Redo actions exist, because it adds the item
 * that SyncUndoItems later looks up by name. LetUndoKeysThrough works apart from them, on the text
 * boxes of a form.
 */
#include "ui/undo_menu.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "state/app.h"
#include "ui/access_letters.h"
#include "undo/undo_commands.h"
#include "undo/undo_history.h"

namespace vexlor::ui {

namespace {

QAction* Item(QMenu* edit, const char* name) { return edit->findChild<QAction*>(name); }

class UndoKeysFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    // True stops the event before the box can claim the key: Ctrl+Z in a box with nothing to undo
    // goes to the menu, while after typing the result is false and the box undoes its own text.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (!edit || event->type() != QEvent::ShortcutOverride) return false;
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        const bool undo = key == QKeySequence(QKeySequence::Undo);
        const bool redo = key == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
                          key == QKeySequence(Qt::CTRL | Qt::Key_Y);
        // Leaving the event unaccepted lets the menu's shortcut run.
        return (undo && !edit->isUndoAvailable()) || (redo && !edit->isRedoAvailable());
    }
};

}  // namespace

void SetUpUndoItems(QMenu* edit) {
    QAction* redo = Item(edit, "RedoCMD");
    Item(edit, "UndoCMD")->setShortcut(QKeySequence::Undo);
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    const QList<QAction*> items = edit->actions();
    // Undo and Redo are entries 0 and 1, so the new items go before entry 2, or at the end when
    // there is none.
    QAction* before = items.size() > 2 ? items[2] : nullptr;
    auto* modified = new QAction(NotModifiedCaption, edit);
    modified->setObjectName("ModifiedStatus");
    // It reports, it does nothing.
    modified->setEnabled(false);
    edit->insertAction(before, modified);
    edit->insertSeparator(before);
}

void LetUndoKeysThrough(QWidget* form) {
    auto* filter = new UndoKeysFilter(form);
    // Covers the boxes that exist now; ones added later are not filtered.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) edit->installEventFilter(filter);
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
