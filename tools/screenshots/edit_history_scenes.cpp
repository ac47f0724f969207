#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <cstdio>

#include "app/program.h"
#include "app/qt/main_window.h"
#include "app/qt/restore_box.h"
#include "app/radio_controller.h"
#include "app/restore_question.h"
#include "overlay/cell_ids.h"
#include "overlay/gtex.h"
#include "platform/qt/qt_text.h"
#include "scenes.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"

namespace {

// The window's top left with a menu open below it: the toolbar's buttons beside the menu.
bool SaveMenuOverWindow(const datShotContext& context, const QMenu& menu, const QString& name) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return false;
    // From the window's corner to a little beyond the menu's right and bottom edges.
    const QRect area = context.window.frameGeometry().united(menu.frameGeometry());
    const QRect shown(area.topLeft(), QSize(menu.frameGeometry().right() - area.left() + 20,
                                            menu.frameGeometry().bottom() - area.top() + 20));
    const QPixmap picture =
        screen->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height());
    const QString path = context.folder + QLatin1Char('/') + name;
    const bool saved = picture.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
    return saved;
}

}  // namespace

bool ShootEditHistory(const datShotContext& context, indProgram& program) {
    cuiQtMainWindow& window = context.window;
    indMain& main = program.Main();
    bool saved = true;

    // A comment typed on channel 16 of the International page: a step to undo.
    main.OpenSheet("GI_Sheet_IntCh");
    auto& page = *static_cast<cuiSheetPage*>(main.CurrentSheet());
    page.MoveCursorTo({CT_IntCh, CL_ChList_Comment, 48});
    page.FocusGrid();
    const std::string comment = "HARBOUR";
    page.Sheet().Request(page.Grid().Col(), page.Grid().Row(), 0, 0, &comment);
    Wait(300);
    for (QAction* action : window.menuBar()->actions()) {
        if (action->text() != QStringLiteral("&Edit") || action->menu() == nullptr) continue;
        action->menu()->popup(window.mapToGlobal(QPoint(360, 20)));
        Wait(300);
        saved &= Save(context, *action->menu(), QStringLiteral("edit_menu.png"));
        saved &=
            SaveMenuOverWindow(context, *action->menu(), QStringLiteral("edit_menu_window.png"));
        action->menu()->hide();
    }
    main.Undo();
    Wait(300);

    // The offer of a copy kept from a run that ended without saving.
    cuiQtRestoreBox box(
        ComposeRestoreQuestion(program.GTex(), "/home/skipper/Sea Breeze.icf", 1796998985, 3600),
        &window);
    box.show();
    Wait(300);
    saved &= Save(context, box, QStringLiteral("restore_box.png"));
    box.hide();
    return saved;
}
