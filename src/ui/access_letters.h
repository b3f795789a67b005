#pragma once
// Access letters: one letter of each caption, underlined when the menu bar or a menu is drawn,
// that picks the item from the keyboard. The captions keep their text (no '&' is written into
// them), so every caption reads the same to the tests and the scripts.

#include <QList>
#include <QStringList>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace vexlor::ui {

// The index of each caption's letter, -1 for none: the first letter of the caption, else the
// first letter of a later word, else any later letter, each letter used once in the list
// (compared without case).
std::vector<int> AccessLetterPositions(const QStringList& captions);

// The index in its caption of an item's letter; -1 for none.
int AccessLetterAt(const QAction* action);
void SetAccessLetterAt(QAction* action, int at);

// Gives every item of the menus its letter, underlines the letters of the bar and the menus, and
// lets a letter typed in an open menu run its item (or open its submenu).
void ShowAccessLetters(QMenuBar* bar, const QList<QMenu*>& menus);

}  // namespace vexlor::ui
