/*
 * Saves the main window as it opens, then once for each page of the tree in tree order, and the
 * About box.
 */
#include <QString>

#include "app/qt/about_box.h"
#include "app/qt/main_window.h"
#include "app/qt/page_tree.h"
#include "platform/qt/qt_text.h"
#include "scenes.h"

bool ShootPages(const datShotContext& context) {
    cuiQtMainWindow& window = context.window;
    bool saved = Save(context, window, QStringLiteral("main_window.png"));
    cuiQtTreeView& view = window.PageTree()->View();
    cuiTree& tree = window.PageTree()->Tree();
    int number = 0;
    for (const int32_t node : tree.Nodes()) {
        view.setCurrentItem(view.ItemOf(node));
        // Waits the tree's change-timer interval plus 300 ms so the page switch has been carried
        // out before the grab.
        Wait(view.ChangeTimer().interval() + 300);
        const QString sheet = FromCoreText(tree.CellOf(node)->GetSuffix());
        saved &= Save(
            context, window,
            QStringLiteral("page_%1_%2.png").arg(++number, 2, 10, QLatin1Char('0')).arg(sheet));
    }
    return saved;
}

bool ShootAboutBox(const datShotContext& context) {
    context.window.ShowAbout();
    Wait(300);
    bool saved = false;
    if (auto* box = context.window.findChild<cuiQtAboutBox*>()) {
        saved = Save(context, *box, QStringLiteral("about.png"));
        box->close();
    }
    Wait(100);
    return saved;
}
