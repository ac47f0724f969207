#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/bulk_edit.h"
#include "app/edit_reports.h"
#include "app/program.h"
#include "app/qt/bulk_dialog.h"
#include "app/qt/find_bar.h"
#include "app/qt/main_window.h"
#include "app/qt/sheet_commands.h"
#include "app/radio_controller.h"
#include "app/windowless_host.h"
#include "base/settings.h"
#include "model/channel_record.h"
#include "scenes.h"
#include "sheets/qt/sheet_page.h"
#include "sheets/radio_sheet.h"
#include "sheets/sheet_keys.h"
#include "sheets/sheet_listing.h"

namespace {

// The International channels page's power column.
constexpr int32_t kPowerColumn = 4;

cuiSheetPage* PageInView(cuiQtMainWindow& window) {
    return window.SheetPanel().findChild<cuiSheetPage*>();
}

// Types text into the find bar as a user does, and Enter.
void TypeIntoFindBar(cuiQtFindBar& bar, const QString& text) {
    bar.Field()->setText(text);
    Q_EMIT bar.Field()->textEdited(text);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(bar.Field(), &enter);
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
    cmcGTex& store = window.Program().GTex();
    bool saved = true;

    // Rows 15 to 17 of the International channels selected, and the dialog that sets their power.
    main.OpenSheet("GI_Sheet_IntCh");
    Wait(300);
    cuiSheetPage* page = PageInView(window);
    if (page == nullptr) return false;
    page->FocusGrid();
    page->ShowCell(kPowerColumn, 60);
    page->ShowCell(kPowerColumn, 46);
    for (int32_t row = 47; row <= 52; ++row)
        page->Sheet().SelectCell(kPowerColumn, row, clsKeyModifier::kShift);
    Wait(200);
    saved &= Save(context, window, QStringLiteral("rows_selected.png"));
    {
        cuiSheetListing listing(store, "GI_Sheet_IntCh", RadioSheetState(main));
        cuiWindowlessHost host(main);
        const std::vector<int32_t> rows = page->Sheet().SelectedRows();
        const datBulkColumn column = BulkColumnOf(listing, kPowerColumn, rows, host);
        cuiQtBulkDialog dialog(store, BulkPrompt(store, column.caption, std::ssize(rows)), column,
                               &window);
        dialog.show();
        Wait(300);
        saved &= Save(context, dialog, QStringLiteral("bulk_dialog.png"));
        cuiSheetListing comments(store, "GI_Sheet_IntCh", RadioSheetState(main));
        const datBulkColumn typed = BulkColumnOf(comments, 6, rows, host);
        cuiQtBulkDialog text(store, BulkPrompt(store, typed.caption, std::ssize(rows)), typed,
                             &window);
        text.show();
        Wait(300);
        saved &= Save(context, text, QStringLiteral("bulk_dialog_text.png"));
    }

    // The find bar with the hits of a channel number, the first of them shown.
    window.SheetCommands().Find(0);
    Wait(200);
    TypeIntoFindBar(window.SheetCommands().FindBar(), QStringLiteral("16"));
    Wait(400);
    saved &= Save(context, window, QStringLiteral("find_bar.png"));
    TypeIntoFindBar(window.SheetCommands().FindBar(), QStringLiteral("nothing like it"));
    Wait(200);
    saved &= Save(context, window, QStringLiteral("find_bar_not_found.png"));
    window.SheetCommands().FindBar().Close();

    // The DSC individual IDs, all of them and only those in use.
    EnterIds(main);
    main.OpenSheet("GI_Sheet_DscIndId");
    Wait(300);
    saved &= Save(context, window, QStringLiteral("ids_all_rows.png"));
    main.Settings().usedRowsOnly = clsUsedRows::kDscIds;
    main.OpenSheet("GI_Sheet_DscIndId");
    Wait(300);
    saved &= Save(context, window, QStringLiteral("ids_used_rows_only.png"));
    main.Settings().usedRowsOnly = 0;
    return saved;
}
