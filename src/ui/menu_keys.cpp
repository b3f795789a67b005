#include "ui/menu_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include "ui/access_letters.h"

namespace vexlor::ui {

const std::vector<MenuShortcut>& MenuShortcuts() {
    static const std::vector<MenuShortcut> keys = {
        {"NewCMD", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"OpenCMD", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"SaveCMD", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"SaveAsCMD", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"PrintCMD", QKeySequence(Qt::CTRL | Qt::Key_P)},
        {"ExitCMD", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"DelCMD", QKeySequence(Qt::Key_Delete)},
        // Ctrl+E is the export that renders today; the older POV format has a key of its own.
        {"POV37CMD", QKeySequence(Qt::CTRL | Qt::Key_E)},
        {"POVCMD", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
        {"RenderPreviewCMD", QKeySequence(Qt::Key_F5)},
        {"FitAllCMD", QKeySequence(Qt::Key_Home)},
    };
    return keys;
}

const std::vector<MenuLetter>& MenuBarLetters() {
    static const std::vector<MenuLetter> letters = {
        {"FileCMD", 'F'}, {"EditCMD", 'E'},    {"ObjectCMD", 'O'},  {"PolygonCMD", 'P'},
        {"CSGCMD", 'C'},  {"XformCMD", 'X'},   {"TextureCMD", 'T'}, {"ColorsCMD", 'l'},
        {"ViewCMD", 'V'}, {"SessionCMD", 'S'}, {"PathCMD", 'a'},    {"MiscCMD", 'M'},
    };
    return letters;
}

namespace {

// An Alt+letter that no menu takes must not type its letter into a text box.
class NoAltTyping : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // AltGr arrives as Ctrl+Alt and still types.
            if ((key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier) &&
                !key->text().isEmpty())
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void ApplyMenuKeys(QMainWindow& window) {
    for (const MenuShortcut& s : MenuShortcuts())
        if (auto* action = window.findChild<QAction*>(s.name)) action->setShortcut(s.keys);
    // The window's keys work wherever the focus is in the program, the preview and the other
    // windows beside the main window included; a modal window still keeps them to itself.
    for (QAction* action : window.findChildren<QAction*>())
        if (!action->shortcut().isEmpty()) action->setShortcutContext(Qt::ApplicationShortcut);

    QMenuBar* bar = window.menuBar();
    for (const MenuLetter& m : MenuBarLetters()) {
        QAction* action = bar->findChild<QAction*>(m.name);
        if (!action) action = window.findChild<QAction*>(m.name);
        if (!action) continue;
        SetAccessLetterAt(action, static_cast<int>(action->text().indexOf(QChar(m.letter))));
        const auto key = static_cast<Qt::Key>(QChar(m.letter).toUpper().unicode());
        auto* shortcut = new QShortcut(QKeyCombination(Qt::AltModifier, key), &window);
        QObject::connect(shortcut, &QShortcut::activated, bar, [bar, action] {
            // A submenu opens; Xform, Texture, Colors and Session run at once.
            // The first item is highlighted, so Enter and the arrow keys go on from there.
            if (QMenu* menu = action->menu()) {
                bar->setActiveAction(action);
                if (!menu->actions().isEmpty()) menu->setActiveAction(menu->actions().first());
            } else {
                action->trigger();
            }
        });
    }
    ShowAccessLetters(bar, window.findChildren<QMenu*>());
    // Every text box of the program, the prompts and dialogs included.
    qApp->installEventFilter(new NoAltTyping(&window));
}

}  // namespace vexlor::ui
