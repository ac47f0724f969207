/*
 * Sends the user's requests on a sheet cell to the engine and acts on the answer. Request fills a
 * capsule through FillCapsule and calls the engine. It then moves the current cell, opens the
 * editor, schedules a repeat or selects a range, as the capsule asks; popup commands and timed
 * repeats enter through the same method. The engine reports finished work through RepaintCallback,
 * which redraws the cell kept in m_askedCol and m_askedRow. Events reach HandleEvent through
 * OnEvent and invalidate the cells they name before columns are widened to changed values.
 */
#include <algorithm>

#include "base/event_manager.h"
#include "model/cell_call.h"
#include "model/engine_status.h"
#include "overlay/gtex.h"
#include "platform/timer_service.h"
#include "sheets/sheet.h"

namespace {

// A repeat that never ends would hold the GUI; no key of the engine repeats more than a few times.
constexpr int32_t kMaxRepeats = 64;
// Key in the text store of the status text shown when a row command meets rows that are not one
// block.
constexpr char kRowsApartKey[] = "GI_AppMess_S_RowsApart";

}  // namespace

// The capsule points at the sheet, the grid, the cell and the rect, so the rect must outlive the
// engine call; Request keeps it as a local. Unlike painting, kCurrent marks only the grid's
// current cell here.
void cuiSheet::FillCapsule(cmcCellCapsule& capsule, int32_t col, int32_t row,
                           const clsCellRect& rect) {
    capsule.ownerCapsule = m_ownerCapsule.get();
    capsule.grid = &m_grid;
    capsule.cell = &Slot(col, row).cell;
    capsule.imageList = m_imageList;
    capsule.rectangle = &rect;
    if (col == m_grid.Col() && row == m_grid.Row()) capsule.stateFlags |= clsCellState::kCurrent;
    if (m_printing) capsule.stateFlags |= clsCellState::kPrinting;
    capsule.sheet = this;
    if (IsRangeActive()) {
        capsule.sheetFlags |= clsSheetFlag::kRangeActive;
        // The range's bounds go out as cell indices, not row numbers.
        RangeBounds(capsule.rangeLow, capsule.rangeHigh);
    }
    // RepaintCallback is static, so the sheet itself goes along as repaintData.
    capsule.repaintCallback = &cuiSheet::RepaintCallback;
    capsule.repaintData = this;
}

void cuiSheet::RangeBounds(int32_t& low, int32_t& high) const {
    // A row's index is that of its cell in the first non-fixed column; slots are stored row by
    // row, m_cols to a row.
    auto indexAt = [this](int32_t row) {
        return m_slots[static_cast<size_t>(row) * static_cast<size_t>(m_cols) +
                       static_cast<size_t>(m_fixedCols)]
            .cell.GetIndex();
    };
    // The selected rows from the first to the last; without a selection made by hand, the rows
    // from the anchor to the current cell.
    const int32_t top = m_selectedTop != kNone ? m_selectedTop : m_anchorRow;
    const int32_t bottom = m_selectedBottom != kNone ? m_selectedBottom : m_grid.Row();
    // Both rows are clamped into the grid, and min and max order the two indices. With anchor row
    // 9 and current row 4, first comes from row 9 and last from row 4, and low is whichever index
    // is smaller.
    const int32_t first = indexAt(std::clamp(top, 0, RowCount() - 1));
    const int32_t last = indexAt(std::clamp(bottom, 0, RowCount() - 1));
    low = std::min(first, last);
    high = std::max(first, last);
}

int32_t cuiSheet::Request(int32_t col, int32_t row, int32_t code, int32_t argument,
                          const std::string* typed) {
    Slot(col, row);  // a cell outside the grid ends the program here
    const clsCellRect rect = m_grid.CellRect(col, row);
    cmcCellCapsule capsule;
    FillCapsule(capsule, col, row, rect);
    capsule.requestCode = code;
    capsule.requestArgument = argument;
    // Typed text replaces the key: the mode becomes kTyped and the request code becomes kNone.
    if (typed != nullptr) {
        capsule.inputText = *typed;
        capsule.mode = clsMode::kTyped;
        capsule.requestCode = clsKey::kNone;
    }
    // In a selection list, Enter and double-click commit the list without asking the engine, and
    // the answer is 0.
    if (IsSelectionList() && (code == clsKey::kEnter || code == clsKey::kDoubleClick)) {
        CommitSelectionList(capsule);
        return 0;
    }
    // Kept for RepaintCallback, which redraws this cell unless the engine asks for the whole
    // sheet.
    m_askedCol = col;
    m_askedRow = row;
    const int32_t answer = m_engine(m_context, capsule, true);
    // The engine may ask to move to the cell bound to a category, label and index. This happens
    // before the answer is handled, so an editor opens at the new current cell.
    if (capsule.moveRequest != 0)
        SelectBinding(capsule.moveCategory, capsule.moveLabel, capsule.moveIndex);
    if (answer == static_cast<int32_t>(clsCellResult::Consumed)) {
        if (IsRangeActive()) ClearSelection();
    } else if (answer == static_cast<int32_t>(clsCellResult::OpenEditor)) {
        // The editor opens at the grid's current cell, which may differ from (col, row) after the
        // move above.
        m_editorCol = m_grid.Col();
        m_editorRow = m_grid.Row();
        const clsCellRect editorRect = m_grid.CellRect(m_editorCol, m_editorRow);
        const uint8_t vertical =
            Cell(m_editorCol, m_editorRow).GetLayoutFlags() & clsCellLayout::kVAlignMask;
        m_grid.ShowEditor(editorRect, vertical, capsule.displayText, capsule.editorSelectionStart,
                          capsule.editorSelectionLength);
    }
    if (capsule.repeatCode != 0) {
        ScheduleRepeat(capsule.repeatCode);
    } else {
        // Without a repeat the depth returns to 0, so the next chain of repeats starts at the full
        // pause.
        m_repeatDepth = 0;
    }
    if (m_multiSelect != 0) {
        // With multi-selection on, the engine either names a range of indices for the cell's
        // label, or any active range is dropped and the current cell becomes the new anchor.
        if (capsule.sheetFlags & clsSheetFlag::kSelectRange) {
            SelectRange(capsule.cell->GetLabel(), capsule.rangeLow, capsule.rangeHigh);
        } else if (IsRangeActive()) {
            ClearSelection();
            m_anchorCol = m_grid.Col();
            m_anchorRow = m_grid.Row();
        }
    }
    return answer;
}

void cuiSheet::PopupCommand(int32_t label) {
    // A command needs a selectable current cell.
    if (!CanSelect(m_grid.Col(), m_grid.Row())) return;
    // A row command on rows that are not adjacent would act on the rows between them too.
    if (label >= CL_PMenu_Copy && label <= CL_PMenu_Insert && !IsOneBlockSelected()) {
        if (m_services.events != nullptr)
            ShowStatusText(*m_services.events, m_store.GetFirstLine(kRowsApartKey));
        return;
    }
    // The menu label goes as the request argument, with code 0.
    Request(m_grid.Col(), m_grid.Row(), 0, label);
}

void cuiSheet::CommitSelectionList(cmcCellCapsule& capsule) {
    // The commit goes to the engine as a copy of the owner's capsule in committed mode, with the
    // list's capsule as its owner; the host is hidden even when there is no owner capsule.
    if (m_ownerCapsule != nullptr) {
        cmcCellCapsule commit = *m_ownerCapsule;
        commit.ownerCapsule = &capsule;
        commit.mode = clsMode::kCommitted;
        commit.requestCode = clsKey::kNone;
        m_engine(m_context, commit, true);
    }
    if (m_services.host != nullptr) m_services.host->HideHost();
}

void cuiSheet::SelectBinding(int32_t category, int32_t label, int32_t index) {
    // The first matching selectable cell in row order becomes current; with no match, nothing
    // moves.
    for (int32_t r = m_fixedRows; r < RowCount(); ++r) {
        for (int32_t c = m_fixedCols; c < m_cols; ++c) {
            const cmcCellObj& cell = Cell(c, r);
            if (cell.GetCategory() == category && cell.GetLabel() == label &&
                cell.GetIndex() == index && CanSelect(c, r)) {
                MoveCurrent(c, r, 0);
                return;
            }
        }
    }
}

void cuiSheet::SelectRange(int32_t label, int32_t low, int32_t high) {
    // The range replaces any selection. Only slots flagged kInRange whose index lies in low..high,
    // both ends included, join it.
    ClearSelection();
    for (int32_t r = m_fixedRows; r < RowCount(); ++r) {
        for (int32_t c = m_fixedCols; c < m_cols; ++c) {
            clsSheetCellId& slot = Slot(c, r);
            if (slot.cell.GetLabel() == label && slot.cell.GetIndex() >= low &&
                slot.cell.GetIndex() <= high && (slot.flags & clsSheetCellId::kInRange)) {
                slot.flags |= clsSheetCellId::kSelected;
            }
        }
    }
    MarkLines();
    m_state |= kRangeActive;
    UpdateSelectedSpan();
    m_grid.InvalidateAll();
}

void cuiSheet::ScheduleRepeat(int32_t code) {
    // At kMaxRepeats the chain stops and the depth resets, so the next chain starts anew.
    if (m_repeatDepth >= kMaxRepeats) {
        m_repeatDepth = 0;
        return;
    }
    // Each repeat waits kRepeatPauseStepMs less than the one before, never below 0: at depth d the
    // pause is kRepeatPauseMs - d * kRepeatPauseStepMs.
    const int32_t pause = std::max(kRepeatPauseMs - kRepeatPauseStepMs * m_repeatDepth, 0);
    ++m_repeatDepth;
    m_repeatCode = code;
    // A zero pause, or no timer service, runs the repeat at once through Request again, so only
    // the depth limit ends such a chain.
    if (pause == 0 || m_services.timers == nullptr) {
        RunRepeat();
        return;
    }
    // One timer is created and then reused; its callback runs RunRepeat on this sheet.
    if (m_repeatTimer == nullptr)
        m_repeatTimer = m_services.timers->CreateTimer([this] { RunRepeat(); });
    m_repeatTimer->Start(pause);
}

void cuiSheet::RunRepeat() {
    // The timer is stopped so that it fires once for each scheduling.
    if (m_repeatTimer != nullptr) m_repeatTimer->Stop();
    const int32_t code = m_repeatCode;
    // The code is cleared before Request, which may set a new one through ScheduleRepeat.
    m_repeatCode = 0;
    if (code != 0 && CanSelect(m_grid.Col(), m_grid.Row()))
        Request(m_grid.Col(), m_grid.Row(), code, 0);
}

void cuiSheet::RepaintCallback(cuiSheet* sheet, uint8_t flags) {
    // kSheet invalidates every cell; otherwise only the cell last passed to Request is redrawn.
    if (flags & clsRepaint::kSheet) {
        sheet->m_grid.InvalidateAll();
    } else {
        sheet->m_grid.InvalidateCell(sheet->m_askedCol, sheet->m_askedRow);
    }
    // The engine has finished the request: the values it changed may be asked for again.
    sheet->WidenColumnsToChangedValues();
}

void cuiSheet::SendStatusClear() {
    if (m_services.events != nullptr)
        m_services.events->SendText(cmcEvCode::StatusMessage, 0, 0, "");
}

void cuiSheet::OnEvent(void* context, const cmcEvent& event) {
    // The context registered with the handler is the sheet itself.
    static_cast<cuiSheet*>(context)->HandleEvent(event);
}

void cuiSheet::HandleEvent(const cmcEvent& event) {
    // Events are ignored until the sheet is built and while it is being built.
    if (!m_built || m_building) return;
    // A repaint follows a change of values, which may need wider columns.
    auto invalidateWhere = [this](auto matches) {
        for (int32_t r = 0; r < RowCount(); ++r) {
            for (int32_t c = 0; c < m_cols; ++c) {
                if (matches(Cell(c, r))) m_grid.InvalidateCell(c, r);
            }
        }
        WidenColumnsToChangedValues();
    };
    // For the repaint events, the second field holds the category, label or index to match.
    const int32_t value = event.second;
    switch (event.code) {
        case cmcEvCode::QueryActiveCell: {
            // Only a focused, enabled grid answers, with three ints: the category, label and index
            // of the current cell.
            if (!m_grid.HasFocus() || !m_grid.IsEnabled()) return;
            const cmcCellObj& cell = Cell(m_grid.Col(), m_grid.Row());
            const int32_t data[3] = {cell.GetCategory(), cell.GetLabel(), cell.GetIndex()};
            if (m_services.events != nullptr) m_services.events->AnswerData(data, sizeof data);
            return;
        }
        case cmcEvCode::RepaintAll:
            m_grid.InvalidateAll();
            WidenColumnsToChangedValues();
            return;
        case cmcEvCode::RepaintCategory:
            invalidateWhere(
                [value](const cmcCellObj& cell) { return cell.GetCategory() == value; });
            return;
        case cmcEvCode::RepaintLabel:
            invalidateWhere([value](const cmcCellObj& cell) { return cell.GetLabel() == value; });
            return;
        case cmcEvCode::RepaintIndex:
            invalidateWhere([value](const cmcCellObj& cell) {
                // Cells labelled CL_None are skipped in the index tests, so their index is never
                // compared.
                return cell.GetLabel() != CL_None && cell.GetIndex() == value;
            });
            return;
        case cmcEvCode::RepaintIndexUpTo:
            invalidateWhere([value](const cmcCellObj& cell) {
                return cell.GetLabel() != CL_None && cell.GetIndex() <= value;
            });
            return;
        case cmcEvCode::RepaintIndexFrom:
            invalidateWhere([value](const cmcCellObj& cell) {
                return cell.GetLabel() != CL_None && cell.GetIndex() >= value;
            });
            return;
        case cmcEvCode::EndEditing:
            CommitEditor();
            return;
        default:
            return;
    }
}
