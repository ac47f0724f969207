/*
 * Sets one column of many page rows to a single text by driving each cell through the same entry
 * path a user's Enter would take, after first probing what the column offers. BulkColumnOf sends
 * Enter to the first changeable row's cell and reads which editor or window answers, without
 * committing anything. SetForRows hands each row to ApplyCellText and sorts the outcomes into
 * changed, unchanged, clamped and refused. A copy of the working image taken before the loop lets
 * SetForRows undo every change when no row took the value.
 */
#include "app/bulk_edit.h"

#include <algorithm>

#include "app/cell_entry.h"
#include "app/windowless_host.h"
#include "base/event_manager.h"
#include "model/cell_call.h"
#include "model/cell_request.h"
#include "model/choice_list.h"
#include "model/eeprom.h"
#include "overlay/cell_ids.h"
#include "sheets/sheet_listing.h"

namespace {

// Columns whose choices are commands: applied to many rows they would make each row in turn the
// one priority channel, or turn the channel view once per row.
constexpr int32_t kCommandColumns[] = {CL_ChList_Atr};

// Linear search of kCommandColumns for the cell's label.
bool IsCommandColumn(int32_t label) {
    return std::find(std::begin(kCommandColumns), std::end(kCommandColumns), label) !=
           std::end(kCommandColumns);
}

// Both coordinates are bounds-checked before Cell is read; a cell must also be selectable and
// carry a label to count as changeable.
bool CanChange(cuiSheetListing& listing, int32_t col, int32_t row) {
    if (row < 0 || row >= listing.RowCount() || col < 0 || col >= listing.ColCount()) return false;
    const cmcCellObj& cell = listing.Cell(col, row);
    return cell.IsSelectable() && cell.GetLabel() != CL_None;
}

}  // namespace

datBulkColumn BulkColumnOf(cuiSheetListing& listing, int32_t col, const std::vector<int32_t>& rows,
                           cuiWindowlessHost& host) {
    datBulkColumn column;
    column.caption = listing.ColumnCaption(col);
    for (const int32_t row : rows) {
        if (!CanChange(listing, col, row)) continue;
        // One command cell marks the whole column as commands, so the probe stops at once.
        if (IsCommandColumn(listing.Cell(col, row).GetLabel())) {
            column.kind = clsBulkColumn::kCommands;
            return column;
        }
        // current is overwritten on each row tried, so it holds the text of the last row probed.
        column.current = listing.Text(col, row);
        // Discards any window the host already holds, so the window taken after Enter belongs to
        // this cell.
        host.TakeWindow();
        const int32_t answer = listing.Sheet().Request(col, row, clsKey::kEnter, 0);
        const std::optional<cuiWindowlessHost::Window> window = host.TakeWindow();
        // An in-place editor needs nothing more: the user types free text.
        if (answer == static_cast<int32_t>(clsCellResult::OpenEditor)) {
            column.kind = clsBulkColumn::kSettable;
            return column;
        }
        // A row whose Enter opened neither an editor nor a window is skipped, and the next row is
        // tried.
        if (!window) continue;
        column.kind = clsBulkColumn::kSettable;
        if (!window->selectionList) {
            // For an entry dialog, current becomes the text the dialog would send, e.g. "ab 1"
            // becomes "AB01".
            column.current = EntrySendText(window->text);
            return column;
        }
        const cmcChoiceList& list = host.ChoiceLists().List(window->sheetKey, window->label);
        column.choices = true;
        // The choice texts follow the list's screen order, matching what the user would see.
        for (const int32_t value : list.ScreenOrder())
            column.texts.push_back(*list.Text(value));
        return column;
    }
    // Reached when no row answered; kind then stays kNoRowChanges unless a command column returned
    // earlier.
    return column;
}

datBulkResult SetForRows(cuiSheetListing& listing, int32_t col, const std::vector<int32_t>& rows,
                         const std::string& text, cuiWindowlessHost& host) {
    datBulkResult result;
    // Snapshot of the working image, compared after the loop to decide whether to roll back.
    cmcEeprom before;
    before.Assign(host.WorkingImage());
    for (const int32_t row : rows) {
        // Out-of-range rows are dropped without entering any count or list.
        if (row < 0 || row >= listing.RowCount()) continue;
        // number counts from 1 below the fixed rows: with 2 fixed rows, grid row 2 is number 1.
        datBulkRow outcome{row, row - listing.Sheet().FixedRows() + 1, listing.RowCaption(row),
                           listing.Text(col, row)};
        // A changeable row already showing the value counts as unchanged and is never sent to the
        // engine.
        if (CanChange(listing, col, row) && ShowsGiven(outcome.shown, text)) {
            ++result.unchanged;
            continue;
        }
        const datCellApply apply = ApplyCellText(listing, col, row, text, host);
        outcome.shown = apply.shown;
        switch (apply.result) {
            case clsCellApply::kTaken:
                ++result.changed;
                break;
            case clsCellApply::kOther:
                result.clamped.push_back(std::move(outcome));
                break;
            case clsCellApply::kRefused:
            case clsCellApply::kNotEditable:
            case clsCellApply::kNoChoice:
            case clsCellApply::kMalformed:
                // Every kind of refusal lands in one list; outcome.shown holds what the cell shows
                // after the attempt.
                result.refused.push_back(std::move(outcome));
                break;
        }
    }
    // Clamped rows do not count, so a run in which every row only clamped still counts as none
    // taken.
    result.noneTook = result.changed == 0 && result.unchanged == 0;
    // Only when the image really changed is it restored and a full repaint posted.
    if (result.noneTook && host.WorkingImage().Differs(before)) {
        host.WorkingImage().Assign(before);
        host.Events().Post(cmcEvCode::RepaintAll, 0, 0);
    }
    return result;
}
