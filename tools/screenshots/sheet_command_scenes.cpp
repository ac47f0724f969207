#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

#include "app/program.h"
#include "app/qt/find_bar.h"
#include "app/qt/main_window.h"
#include "app/qt/sheet_commands.h"
#include "app/radio_controller.h"
#include "base/settings.h"
#include "model/channel_record.h"
#include "scenes.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"

// The commands on many cells as a keyboard user reaches them: rows selected with Shift and Down,
// the Edit menu's items (what Alt+E and the item's letter choose), text typed into the find bar,
// Down into its hits and Enter on one.

namespace {

// The International channels page's power column.
constexpr int32_t kPowerColumn = 4;

// Chooses the menu bar's item captioned caption, as its letters or its shortcut would.
bool ChooseMenuItem(cuiQtMainWindow& window, const QString& caption) {
    for (QAction* menu : window.menuBar()->actions()) {
        if (menu->menu() == nullptr) continue;
        for (QAction* item : menu->menu()->actions()) {
            if (item->text() != caption || !item->isEnabled()) continue;
            item->trigger();
            return true;
        }
    }
    return false;
}

void Type(QWidget& widget, const QString& text) {
    for (const QChar c : text)
        Press(widget, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, QString(c));
}

// Three DSC individual IDs in use, for the page's used-rows view.
void EnterIds(indMain& main) {
    datCh record(&main.WorkingImage());
    const uint8_t ids[3][5] = {{23, 51, 23, 45, 60}, {0, 23, 51, 10, 0}, {31, 62, 0, 12, 30}};
    const char* names[3] = {"TENDER    ", "HARBOUR   ", "SISTER SHP"};
    const int32_t records[3] = {0, 3, 7};
    for (int i = 0; i < 3; ++i) {
        record.LoadRecord(clsRecordGroup::DscIndId, records[i]);
        std::copy(ids[i], ids[i] + 5, record.id);
        std::copy(names[i], names[i] + 10, record.name);
        record.recordFlags |= datCh::kInUse;
        record.StoreRecord();
    }
}

}  // namespace

bool ShootSheetCommands(const datShotContext& context) {
    cuiQtMainWindow& window = context.window;
    indMain& main = window.Program().Main();
    bool saved = true;

    // Channels 15 to 17 of the International channels selected with Shift and Down.
    cuiSheetPage* page = OpenPage(window, "GI_Sheet_IntCh");
    if (page == nullptr) return false;
    page->FocusGrid();
    page->ShowCell(kPowerColumn, 60);
    page->ShowCell(kPowerColumn, 46);
    for (int i = 0; i < 6; ++i)
        Press(page->Grid(), Qt::Key_Down, QString(), Qt::ShiftModifier);
    Wait(200);
    saved &= Save(context, window, QStringLiteral("rows_selected.png"));

    // Edit > Set for Selected Rows on the power column, then on the comment column, two to the
    // right; both closed without a change.
    bool dialogSaved = false;
    SaveNextModal(context, QStringLiteral("bulk_dialog.png"), dialogSaved);
    saved &= ChooseMenuItem(window, QStringLiteral("&Set for Selected Rows...")) && dialogSaved;
    // Without a window manager the main window is not active again when the dialog closes: the
    // keyboard goes back to the grid as on a desktop.
    window.activateWindow();
    page->FocusGrid();
    Wait(200);
    for (int i = 0; i < 2; ++i)
        Press(page->Grid(), Qt::Key_Right, QString(), Qt::ShiftModifier);
    dialogSaved = false;
    SaveNextModal(context, QStringLiteral("bulk_dialog_text.png"), dialogSaved);
    saved &= ChooseMenuItem(window, QStringLiteral("&Set for Selected Rows...")) && dialogSaved;

    // Ctrl+F, a channel number typed, Enter: the first hit shown.
    cuiQtFindBar& bar = window.SheetCommands().FindBar();
    saved &= ChooseMenuItem(window, QStringLiteral("&Find..."));
    Wait(200);
    Type(*bar.Field(), QStringLiteral("16"));
    Press(*bar.Field(), Qt::Key_Return, QStringLiteral("\r"));
    Wait(400);
    saved &= Save(context, window, QStringLiteral("find_bar.png"));
    // Down into the hits and to the fourth; Enter shows it and gives the keyboard to its page.
    for (int i = 0; i < 4; ++i)
        Press(*(i == 0 ? static_cast<QWidget*>(bar.Field()) : bar.HitList()), Qt::Key_Down);
    Wait(200);
    saved &= Save(context, window, QStringLiteral("find_hits_list.png"));
    Press(*bar.HitList(), Qt::Key_Return, QStringLiteral("\r"));
    Wait(400);
    saved &= Save(context, window, QStringLiteral("find_hit_shown.png"));
    // Ctrl+F again: the text is selected, a new one typed over it finds nothing.
    saved &= ChooseMenuItem(window, QStringLiteral("&Find..."));
    Wait(200);
    Type(*bar.Field(), QStringLiteral("NOTHING LIKE IT"));
    Wait(300);
    saved &= Save(context, window, QStringLiteral("find_bar_not_found.png"));
    Press(*bar.Field(), Qt::Key_Escape);

    // The DSC individual IDs, all of them and only those in use.
    EnterIds(main);
    OpenPage(window, "GI_Sheet_DscIndId");
    saved &= Save(context, window, QStringLiteral("ids_all_rows.png"));
    main.Settings().usedRowsOnly = clsUsedRows::kDscIds;
    OpenPage(window, "GI_Sheet_DscIndId");
    saved &= Save(context, window, QStringLiteral("ids_used_rows_only.png"));
    main.Settings().usedRowsOnly = 0;

    return saved;
}
