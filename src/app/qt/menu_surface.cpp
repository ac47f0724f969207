/*
 * Maps the core menu's item numbers onto Qt actions under a root widget, such as a menu bar or a
 * popup. Two maps hold the state: item to action, and item to parent. A submenu is made only when
 * the first child is added under an item. Deleting an item walks the parent map to remove the
 * whole branch below it. A triggered action hands its item number to the callback; separators get
 * no callback.
 */
#include "app/qt/menu_surface.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <vector>

#include "app/qt/frame_images.h"
#include "platform/qt/qt_text.h"

cuiQtMenuSurface::cuiQtMenuSurface(QWidget* root, const cuiQtFrameImages* images,
                                   std::function<void(int32_t item)> onTriggered)
    : m_root(root), m_images(images), m_onTriggered(std::move(onTriggered)) {}

cuiQtMenuSurface::~cuiQtMenuSurface() {
    // The actions of the top items belong to this surface, not to the root that may outlive it.
    std::vector<int32_t> top;
    // The top items are gathered first because DeleteItem erases from m_parents, which this loop
    // is still walking. Their children go through DeleteItem's own recursion.
    for (const auto& [item, parent] : m_parents) {
        if (parent == kMenuRoot) top.push_back(item);
    }
    for (const int32_t item : top)
        DeleteItem(item);
}

// Returns the root for kMenuRoot. Returns null for an unknown parent, so AddItem drops the item.
// Otherwise it returns the parent action's QMenu, made on the first child, owned by the root and
// titled with the action's text at that moment.
QWidget* cuiQtMenuSurface::ContainerOf(int32_t parent) {
    if (parent == kMenuRoot) return m_root;
    QAction* action = ActionOf(parent);
    if (action == nullptr) return nullptr;
    QMenu* menu = action->menu();
    if (menu == nullptr) {
        menu = new QMenu(m_root);
        menu->setTitle(action->text());
        action->setMenu(menu);
    }
    return menu;
}

void cuiQtMenuSurface::AddItem(int32_t parent, int32_t item, const datMenuItemLook& look) {
    QWidget* container = ContainerOf(parent);
    if (container == nullptr) return;
    // The container owns the action as its QObject parent until DeleteItem schedules it for
    // deletion.
    auto* action = new QAction(container);
    if (look.separator) {
        action->setSeparator(true);
    } else {
        action->setText(FromCoreText(look.caption));
        action->setCheckable(look.checkable);
        if (!look.shortcut.empty()) {
            // "Ctrl+Shift+Z; Ctrl+Y": several shortcuts, the first one shown in the menu.
            action->setShortcuts(QKeySequence::listFromString(FromCoreText(look.shortcut),
                                                              QKeySequence::PortableText));
            // The shortcut works while the window has the focus, whichever control holds it.
            action->setShortcutContext(Qt::WindowShortcut);
        }
        if (m_images != nullptr && look.imageIndex >= 0) {
            action->setIcon(m_images->ToolBarImage(look.imageIndex));
        }
        // The item is captured by value, and the callback is checked because the surface may be
        // built without one.
        QObject::connect(action, &QAction::triggered, [this, item] {
            if (m_onTriggered) m_onTriggered(item);
        });
    }
    container->addAction(action);
    m_actions[item] = action;
    m_parents[item] = parent;
}

// Children go first, depth first, so a whole branch is taken out of both maps and off its widgets
// before its parent's submenu is scheduled for deletion.
void cuiQtMenuSurface::DeleteItem(int32_t item) {
    std::vector<int32_t> below;
    for (const auto& [child, parent] : m_parents) {
        if (parent == item) below.push_back(child);
    }
    for (const int32_t child : below)
        DeleteItem(child);
    QAction* action = ActionOf(item);
    m_actions.erase(item);
    m_parents.erase(item);
    if (action == nullptr) return;
    // The action may be the one whose click is running: it goes once the click is over.
    for (QObject* owner : action->associatedObjects()) {
        if (auto* widget = qobject_cast<QWidget*>(owner)) widget->removeAction(action);
    }
    // A submenu made by ContainerOf is owned by the root, not by the action, so it has to be
    // deleted here.
    if (QMenu* menu = action->menu()) menu->deleteLater();
    action->deleteLater();
}

void cuiQtMenuSurface::SetItemState(int32_t item, bool checked, bool visible, bool enabled) {
    QAction* action = ActionOf(item);
    if (action == nullptr || action->isSeparator()) return;
    // Checking an item makes it checkable, but unchecking leaves its checkability as it was. An
    // item that was once checkable stays checkable.
    action->setCheckable(checked || action->isCheckable());
    action->setChecked(checked);
    action->setVisible(visible);
    action->setEnabled(enabled);
}

void cuiQtMenuSurface::SetItemCaption(int32_t item, const std::string& caption) {
    QAction* action = ActionOf(item);
    if (action == nullptr) return;
    action->setText(FromCoreText(caption));
    // The submenu's title is copied only when it is made, so it is kept in step with the caption
    // here.
    if (action->menu() != nullptr) action->menu()->setTitle(action->text());
}

void cuiQtMenuSurface::SetItemImage(int32_t item, int32_t imageIndex) {
    QAction* action = ActionOf(item);
    // Without an image list the call does nothing.
    if (action == nullptr || m_images == nullptr) return;
    action->setIcon(m_images->ToolBarImage(imageIndex));
}

QAction* cuiQtMenuSurface::ActionOf(int32_t item) const {
    auto found = m_actions.find(item);
    return found == m_actions.end() ? nullptr : found->second;
}
