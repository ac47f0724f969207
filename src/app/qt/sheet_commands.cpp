/*
 * Carries out the window's share of the popup and Edit commands. Run handles the find commands
 * first, which need no page, then the rest against the page that m_page returns. Each page command
 * turns the page into a datPageSpot with SpotOf and hands it to m_edits, which does the work. This
 * side only shows the dialog, reaches the clipboard or opens the find bar.
 */
#include "app/qt/sheet_commands.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "app/qt/bulk_dialog.h"
#include "app/qt/find_bar.h"
#include "app/sheet_edits.h"
#include "overlay/cell_ids.h"
#include "platform/qt/qt_text.h"
#include "sheets/qt/qt_grid.h"
#include "sheets/qt/sheet_page.h"

datPageSpot SpotOf(cuiSheetPage& page) {
    iuiSheet& sheet = page.Sheet();
    // The sheet's name spec, the grid's current column and row, and the sheet's selected rows.
    return {sheet.NameSpec(), page.Grid().Col(), page.Grid().Row(), sheet.SelectedRows()};
}

cuiQtSheetCommands::cuiQtSheetCommands(cuiMain& main, cmcGTex& store, cmcHost& host,
                                       QWidget* pagePanel, std::function<cuiSheetPage*()> page,
                                       QWidget* window)
    : m_edits(main, store, host),
      m_finder(main, store),
      m_store(store),
      m_page(std::move(page)),
      m_window(window) {
    m_findBar = new cuiQtFindBar(
        store, m_finder,
        [this] {
            if (cuiSheetPage* shown = m_page()) shown->FocusGrid();
        },
        pagePanel);
    // Index 0 puts the bar first in the panel's box layout, above the page.
    static_cast<QBoxLayout*>(pagePanel->layout())->insertWidget(0, m_findBar);
}

cuiQtSheetCommands::~cuiQtSheetCommands() = default;

void cuiQtSheetCommands::Find(int32_t step) {
    // The QPointer turns null once the bar is destroyed with its panel, and Find then does
    // nothing.
    if (m_findBar.isNull()) return;
    if (step == 0) {
        m_findBar->Open();
    } else {
        m_findBar->Step(step);
    }
}

bool cuiQtSheetCommands::Run(int32_t label) {
    switch (label) {
        case CL_Menu_Edit_Find:
            Find(0);
            return true;
        case CL_Menu_Edit_FindNext:
            Find(1);
            return true;
        case CL_Menu_Edit_FindPrevious:
            Find(-1);
            return true;
        default:
            break;
    }
    // The find commands above work without a page; the remaining ones need one in view.
    cuiSheetPage* page = m_page();
    if (page == nullptr) return false;
    switch (label) {
        case CL_PMenu_SetRows:
            SetForRows(*page);
            return true;
        case CL_PMenu_SelectAll:
            page->Sheet().SelectAllRows();
            return true;
        case CL_PMenu_CopyText:
            CopyText(*page, false);
            return true;
        case CL_PMenu_PasteText:
            PasteText(*page);
            return true;
        case CL_PMenu_Copy:
            // The record copy of the rows, which leaves them selected, and their text.
            page->Sheet().PopupCommand(label);
            CopyText(*page, true);
            return true;
        default:
            return false;
    }
}

void cuiQtSheetCommands::SetForRows(cuiSheetPage& page) {
    const datPageSpot spot = SpotOf(page);
    const datBulkColumn column = m_edits.AskableColumn(spot);
    // Any column that is not settable ends the command without a dialog.
    if (column.kind != clsBulkColumn::kSettable) return;
    cuiQtBulkDialog dialog(m_store, m_edits.Prompt(column, spot), column, m_window);
    // Cancelling the dialog leaves the rows unchanged.
    if (dialog.exec() != QDialog::Accepted) return;
    m_edits.SetForRows(spot, dialog.Value());
}

void cuiQtSheetCommands::CopyText(cuiSheetPage& page, bool wholeRows) {
    // The edits build the text from the spot; wholeRows is true only for the record copy.
    QGuiApplication::clipboard()->setText(FromCoreText(m_edits.CopyText(SpotOf(page), wholeRows)));
}

void cuiQtSheetCommands::PasteText(cuiSheetPage& page) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // With no clipboard data or no text in it, the user is told instead of anything being pasted.
    if (data == nullptr || !data->hasText()) {
        m_edits.TellNoText();
        return;
    }
    m_edits.Paste(SpotOf(page), ToCoreText(data->text()));
}
