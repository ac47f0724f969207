#include "app/sheet_edits.h"

#include "app/edit_reports.h"
#include "app/edit_step.h"
#include "app/edit_step_names.h"
#include "app/main_controller.h"
#include "app/spreadsheet_clipboard.h"
#include "app/windowless_host.h"
#include "base/event_manager.h"
#include "model/engine_status.h"
#include "overlay/gtex.h"
#include "platform/host.h"
#include "sheets/radio_sheet.h"
#include "sheets/sheet_listing.h"

namespace {

// The caption of the boxes that tell the outcome.
constexpr char kEditsCaptionKey[] = "GI_Sys_AppTitle";

// The page as the window built it, without a window.
cuiSheetListing PageOf(cmcGTex& store, cuiMain& main, const datPageSpot& spot) {
    return cuiSheetListing(store, spot.nameSpec, RadioSheetState(main));
}

// Where the cursor goes when a step made on the page is undone or redone: the cell at (col, row).
datStepPlace PlaceOf(cuiSheetListing& page, const datPageSpot& spot, int32_t col, int32_t row) {
    const cmcCellObj& cell = page.Cell(col, row);
    return {spot.nameSpec, {cell.GetCategory(), cell.GetLabel(), cell.GetIndex()}};
}

}  // namespace

indSheetEdits::indSheetEdits(cuiMain& main, cmcGTex& store, cmcHost& host)
    : m_main(main), m_store(store), m_host(host) {}

std::vector<int32_t> indSheetEdits::RowsOf(const datPageSpot& spot) {
    return spot.rows.empty() ? std::vector<int32_t>{spot.row} : spot.rows;
}

datBulkColumn indSheetEdits::AskableColumn(const datPageSpot& spot) {
    cuiSheetListing page = PageOf(m_store, m_main, spot);
    cuiWindowlessHost host(m_main);
    const datBulkColumn column = BulkColumnOf(page, spot.col, RowsOf(spot), host);
    if (column.kind != clsBulkColumn::kSettable) {
        Tell(BulkRefusal(m_store, column.caption, column.kind == clsBulkColumn::kCommands), true);
    }
    return column;
}

std::string indSheetEdits::Prompt(const datBulkColumn& column, const datPageSpot& spot) {
    return BulkPrompt(m_store, column.caption, static_cast<int32_t>(RowsOf(spot).size()));
}

void indSheetEdits::SetForRows(const datPageSpot& spot, const std::string& value) {
    cuiSheetListing page = PageOf(m_store, m_main, spot);
    const std::vector<int32_t> rows = RowsOf(spot);
    datBulkResult result;
    {
        // Every row it changes is one change: one Undo takes them all back.
        indEditStep step(m_main);
        step.SetPlace(PlaceOf(page, spot, spot.col, rows.front()));
        cuiWindowlessHost host(m_main);
        result = ::SetForRows(page, spot.col, rows, value, host);
        step.SetName(BulkSetStepName(m_store, page.Sheet().PageName(), page.ColumnCaption(spot.col),
                                     result.changed));
    }
    // The cells changed through a page of their own: the page in view shows them again.
    m_main.Events().Post(cmcEvCode::RepaintAll, 0, 0);
    const datEditReport report = BulkReport(m_store, page.ColumnCaption(spot.col), value, result);
    Tell(report.text, report.needsBox);
}

std::string indSheetEdits::CopyText(const datPageSpot& spot, bool wholeRows) {
    cuiSheetListing page = PageOf(m_store, m_main, spot);
    if (!spot.rows.empty() || wholeRows) return CopyRowsText(page, RowsOf(spot));
    return CopyBlockText(page, spot.col, spot.row, spot.col, spot.row);
}

void indSheetEdits::Paste(const datPageSpot& spot, std::string_view text) {
    cuiSheetListing page = PageOf(m_store, m_main, spot);
    datPasteResult result;
    {
        // The whole paste is one change, however many cells it gives a text.
        indEditStep step(m_main);
        step.SetPlace(PlaceOf(page, spot, spot.col, spot.row));
        cuiWindowlessHost host(m_main);
        result = PasteText(page, spot.col, spot.row, text, host);
        step.SetName(PasteStepName(m_store, page.Sheet().PageName(), result.changed));
    }
    m_main.Events().Post(cmcEvCode::RepaintAll, 0, 0);
    const datEditReport report = PasteReport(m_store, page.Sheet().PageName(), result);
    Tell(report.text, report.needsBox);
}

void indSheetEdits::TellNoText() {
    Tell(NoTextToPaste(m_store), false);
}

void indSheetEdits::Tell(const std::string& text, bool box) {
    if (box) {
        m_host.ShowMessage(m_store.GetFirstLine(kEditsCaptionKey), text, cmcMessageIcon::Warning,
                           cmcMessageButtons::Ok);
        return;
    }
    ShowStatusText(m_main.Events(), text);
}
