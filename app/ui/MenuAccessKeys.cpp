/*
 * Filters the key events of the whole application so that Alt and a letter reach the menu bar
 * before the controls in the child windows. MenuFor decides whether a key belongs to a menu, and
 * eventFilter takes such keys and lets the rest through.
 */
#include "app/ui/MenuAccessKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

namespace app {

MenuAccessKeys::MenuAccessKeys(QMainWindow& frame, QMdiArea& area)
    : QObject(&frame), frame(frame), area(area) {
    qApp->installEventFilter(this);
}

MenuAccessKeys::~MenuAccessKeys() {
    qApp->removeEventFilter(this);
}

// The modifiers must be Alt alone, so Alt with Shift doesn't match. The menu bar is searched at
// each key, so changed captions and disabled menus count at once: "&Tiedosto" answers to Alt+T.
QAction* MenuAccessKeys::MenuFor(QObject* receiver, const QKeyEvent& key) const {
    if (key.modifiers() != Qt::AltModifier)
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(receiver);
    // Keys for widgets outside the area, such as those in a separate dialog, are left alone.
    if (!widget || !area.isAncestorOf(widget))
        return nullptr;
    const QKeySequence pressed(key.keyCombination());
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->menu() && action->isVisible() && action->isEnabled() &&
            QKeySequence::mnemonic(action->text()) == pressed)
            return action;
    }
    return nullptr;
}

bool MenuAccessKeys::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // This test must come before the cast below, as the filter sees events of all types.
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* menu = MenuFor(watched, *key);
    if (!menu)
        return false;
    // The override keeps the control's own access key from firing; the key press then opens the menu.
    key->accept();
    if (type == QEvent::KeyPress)
        frame.menuBar()->setActiveAction(menu);
    return true;
}

} // namespace app
