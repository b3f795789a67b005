/*
 * Assigns each menu item a letter, draws it underlined and lets it be typed, all without changing
 * the item's caption. ShowAccessLetters computes the positions and stores each one as a property
 * on its action; the style and the key filter read that property back when a menu is drawn or a
 * key arrives. The stored number indexes the caption as it was then, so a caption that changes
 * later needs its position set again.
 */
#include "ui/access_letters.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace vexlor::ui {

namespace {

constexpr const char* LetterProperty = "accessLetterAt";

// The caption with '&' before its letter, the form the style underlines.
QString Marked(const QString& text, int at) {
    // Every '&' of the caption is doubled so that it prints as itself, which moves later
    // characters right by one for each. For "Save & Exit" with at = 7, one '&' comes before the E,
    // so the marker goes in at 8 and gives "Save && &Exit".
    QString escaped = text;
    escaped.replace('&', "&&");
    if (at < 0 || at >= text.size()) return escaped;
    const qsizetype shift = text.left(at).count('&');
    return escaped.insert(at + shift, '&');
}

// The style option carries no action, so the item being drawn is found by comparing its rectangle
// with the geometry of each action; other widgets give null and are drawn unmarked.
QAction* ActionAt(const QWidget* widget, const QRect& rect) {
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
        for (QAction* a : bar->actions())
            if (bar->actionGeometry(a) == rect) return a;
    } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
        for (QAction* a : menu->actions())
            if (menu->actionGeometry(a) == rect) return a;
    }
    return nullptr;
}

class AccessLetterStyle : public QProxyStyle {
  public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        QAction* action = item ? ActionAt(widget, item->rect) : nullptr;
        if ((element == CE_MenuBarItem || element == CE_MenuItem) && action) {
            QStyleOptionMenuItem marked = *item;
            // A menu item's text ends with a tab and its shortcut; the letter is in the caption.
            const qsizetype tab = marked.text.indexOf('\t');
            const QString caption = tab < 0 ? marked.text : marked.text.left(tab);
            const QString rest = tab < 0 ? QString() : marked.text.mid(tab);
            marked.text = Marked(caption, AccessLetterAt(action)) + rest;
            QProxyStyle::drawControl(element, &marked, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// A letter typed in an open menu runs its item, as Enter on it would.
class MenuLetterKeys : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shift is let through, since the comparison below is in upper case, while Ctrl and Alt
        // combinations stay with the menu.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier) || key->text().size() != 1)
            return false;
        const QChar typed = key->text().at(0).toUpper();
        for (QAction* action : menu->actions()) {
            const int at = AccessLetterAt(action);
            if (at < 0 || action->text().at(at).toUpper() != typed) continue;
            menu->setActiveAction(action);
            // The event is built without text, so when it comes back through this filter the size
            // test above rejects it and the menu itself handles Return.
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
            return true;
        }
        return false;
    }
};

}  // namespace

std::vector<int> AccessLetterPositions(const QStringList& captions) {
    QString used;
    std::vector<int> positions;
    for (const QString& caption : captions) {
        // Word starts are tried first, then every letter or digit; the repeats do no harm, because
        // the first free one wins. With "Open", "Merge", "Save" and "Save As...", the last finds S
        // taken and gets the A at 5.
        std::vector<int> candidates;
        for (int i = 0; i < caption.size(); ++i) {
            const bool wordStart = i == 0 || !caption.at(i - 1).isLetterOrNumber();
            if (caption.at(i).isLetterOrNumber() && wordStart) candidates.push_back(i);
        }
        for (int i = 0; i < caption.size(); ++i)
            if (caption.at(i).isLetterOrNumber()) candidates.push_back(i);
        int chosen = -1;
        for (int i : candidates) {
            if (!used.contains(caption.at(i).toUpper())) {
                chosen = i;
                used += caption.at(i).toUpper();
                break;
            }
        }
        positions.push_back(chosen);
    }
    return positions;
}

int AccessLetterAt(const QAction* action) {
    const QVariant at = action->property(LetterProperty);
    return at.isValid() ? at.toInt() : -1;
}

void SetAccessLetterAt(QAction* action, int at) { action->setProperty(LetterProperty, at); }

void ShowAccessLetters(QMenuBar* bar, const QList<QMenu*>& menus) {
    auto* style = new AccessLetterStyle;
    // setStyle does not take ownership, so the bar is made the parent that deletes the style
    // shared with the menus.
    style->setParent(bar);
    bar->setStyle(style);
    auto* keys = new MenuLetterKeys(bar);
    for (QMenu* menu : menus) {
        QStringList captions;
        // A separator stands in as an empty caption, which gets -1 and uses up no letter, so that
        // the positions stay in step with the menu's actions.
        for (const QAction* a : menu->actions()) captions << (a->isSeparator() ? "" : a->text());
        const std::vector<int> at = AccessLetterPositions(captions);
        for (qsizetype i = 0; i < menu->actions().size(); ++i)
            SetAccessLetterAt(menu->actions()[i], at[static_cast<size_t>(i)]);
        menu->setStyle(style);
        menu->installEventFilter(keys);
    }
}

}  // namespace vexlor::ui
