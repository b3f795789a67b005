#pragma once
// The Edit menu's Undo and Redo items (their shortcuts, captions naming the step, greyed when
// there is nothing to do) and the modified flag shown beneath them.

class QMenu;
class QWidget;

namespace vexlor {
struct App;
}

namespace vexlor::ui {

// The Undo and Redo actions already stand at the top of `edit`; this gives them their
// shortcuts and adds the modified item and a divider after them.
void SetUpUndoItems(QMenu* edit);
void SyncUndoItems(const App& app, QMenu* edit);
// A text box keeps Ctrl+Z and the redo keys while it has typing of its own to undo or redo;
// otherwise they reach the Edit menu, so focus left in a read-out does not swallow them.
void LetUndoKeysThrough(QWidget* form);

}  // namespace vexlor::ui
