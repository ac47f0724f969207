/*
 * Finds a menu bar action by matching captions level by level, going into each match's submenu for
 * the next caption.
 */
#include "support/qt/menu_actions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

QAction* MenuBarAction(const QMenuBar& bar, const std::vector<QString>& path) {
    QList<QAction*> actions = bar.actions();
    QAction* found = nullptr;
    for (const QString& caption : path) {
        found = nullptr;
        for (QAction* action : actions) {
            // There is no break, so with two equal captions on one level the later action wins.
            if (action->text() == caption) found = action;
        }
        if (found == nullptr) return nullptr;
        if (found->menu() != nullptr) actions = found->menu()->actions();
    }
    return found;
}
