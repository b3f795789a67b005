#pragma once
// The keyboard side of the menus: the usual desktop shortcuts on the existing items, and access
// letters on the menu bar (Alt+F opens File) and in the menus. The captions stay as they are: the
// letters are drawn underlined by the menus' style, not written into the captions.

#include <QKeySequence>
#include <vector>

class QMainWindow;

namespace vexlor::ui {

struct MenuShortcut {
    const char* name;  // the item's object name
    QKeySequence keys;
};
const std::vector<MenuShortcut>& MenuShortcuts();

struct MenuLetter {
    const char* name;  // a menu-bar item's object name
    char letter;       // a letter of its caption
};
const std::vector<MenuLetter>& MenuBarLetters();

// Puts the shortcuts on the window's items, binds Alt+letter to the menu-bar items, and keeps
// Alt+letter from typing into the program's text boxes.
void ApplyMenuKeys(QMainWindow& window);

}  // namespace vexlor::ui
