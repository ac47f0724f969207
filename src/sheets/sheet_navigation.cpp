/*
 * Moves the current cell of a cuiSheet by keys and mouse, and keeps its selection marks in
 * per-slot flags. Arrow and page keys look for a target with FindStraight, falling back to
 * FindNearest, and all moves end in MoveCurrent. MoveCurrent extends, toggles or resets the
 * selection and then calls CurrentCellChanged, which posts an event, repaints and refreshes the
 * popup menu. The selection is held in three places that the marking methods rebuild together:
 * slot flags kSelected and kLine, m_keptRows for rows toggled one by one, and the kRangeActive bit
 * with m_selectedTop/m_selectedBottom. m_lastArrowCol/m_lastArrowRow carry a reference line across
 * a run of arrow steps, and every MoveCurrent clears them.
 */
#include <algorithm>
#include <cstdlib>

#include "base/event_manager.h"
#include "model/cell_call.h"
#include "sheets/grid_geometry.h"
#include "sheets/sheet.h"
#include "sheets/sheet_keys.h"

namespace {

// How many selectable cells one Page Up or Page Down steps over.
constexpr int32_t kPageRows = 10;

}  // namespace

bool cuiSheet::CanSelect(int32_t col, int32_t row) const {
    if (!IsInside(col, row) || col < m_fixedCols || row < m_fixedRows) return false;
    // Slots are stored row-major, so index = row * m_cols + col.
    const clsSheetCellId& slot =
        m_slots[static_cast<size_t>(row) * static_cast<size_t>(m_cols) + static_cast<size_t>(col)];
    if (!slot.cell.IsSelectable()) return false;
    // While a range is active, only cells inside it can become current.
    return !IsRangeActive() || (slot.flags & clsSheetCellId::kInRange) != 0;
}

bool cuiSheet::FindStraight(int32_t dCol, int32_t dRow, bool wrap, int32_t& col,
                            int32_t& row) const {
    int32_t c = col;
    int32_t r = row;
    const int32_t dataCols = m_cols - m_fixedCols;
    const int32_t dataRows = RowCount() - m_fixedRows;
    // The step limit lets a wrapping search visit every cell of the line once before giving up.
    for (int32_t step = 0; step < std::max(dataCols, dataRows); ++step) {
        c += dCol;
        r += dRow;
        if (wrap) {
            // Wrapping sends a step past the last data column or row to the first one, and a step
            // before the first to the last. For example, with 5 columns and 1 fixed, column 4
            // stepping right lands on column 1.
            if (c >= m_cols) c = m_fixedCols;
            if (c < m_fixedCols) c = m_cols - 1;
            if (r >= RowCount()) r = m_fixedRows;
            if (r < m_fixedRows) r = RowCount() - 1;
        }
        if (c < m_fixedCols || c >= m_cols || r < m_fixedRows || r >= RowCount()) return false;
        // A search that has wrapped back to its start finds nothing.
        if (c == col && r == row) return false;
        if (CanSelect(c, r)) {
            col = c;
            row = r;
            return true;
        }
    }
    return false;
}

bool cuiSheet::FindNearest(int32_t dCol, int32_t dRow, int32_t& col, int32_t& row) const {
    if (dCol != 0) {
        const int32_t reference = m_lastArrowRow != kNone ? m_lastArrowRow : row;
        // Searches the columns beyond the current one in order, and in each one picks the
        // selectable row closest to the reference row. Because the comparison is strict and rows
        // are scanned upward, a tie goes to the upper row: with reference 5 and rows 3 and 7
        // selectable, row 3 wins.
        for (int32_t c = col + dCol; c >= m_fixedCols && c < m_cols; c += dCol) {
            int32_t best = kNone;
            for (int32_t r = m_fixedRows; r < RowCount(); ++r) {
                if (CanSelect(c, r) &&
                    (best == kNone || std::abs(r - reference) < std::abs(best - reference))) {
                    best = r;
                }
            }
            // The first column holding any selectable cell ends the search, even if a farther
            // column has a closer row.
            if (best != kNone) {
                col = c;
                row = best;
                return true;
            }
        }
        return false;
    }
    // Vertical case: the same search with rows and columns swapped, measuring distance from the
    // reference column.
    const int32_t reference = m_lastArrowCol != kNone ? m_lastArrowCol : col;
    for (int32_t r = row + dRow; r >= m_fixedRows && r < RowCount(); r += dRow) {
        int32_t best = kNone;
        for (int32_t c = m_fixedCols; c < m_cols; ++c) {
            if (CanSelect(c, r) &&
                (best == kNone || std::abs(c - reference) < std::abs(best - reference))) {
                best = c;
            }
        }
        if (best != kNone) {
            col = best;
            row = r;
            return true;
        }
    }
    return false;
}

// One arrow step. A run of vertical steps keeps its reference column, a run of horizontal
// steps its reference row, so that a step across a hole comes back to the line it left.
bool cuiSheet::MoveBy(int32_t dCol, int32_t dRow, bool extend) {
    int32_t col = m_grid.Col();
    int32_t row = m_grid.Row();
    // Selection lists wrap around only when the grid shows no scroll bars.
    const bool wrap = IsSelectionList() && !m_grid.ScrollBarsShown();
    if (dRow != 0) {
        // The reference is set only at the start of a run, so later steps in that run keep the
        // line the run began on.
        if (m_lastArrowCol == kNone) m_lastArrowCol = col;
        m_lastArrowRow = kNone;
    } else {
        if (m_lastArrowRow == kNone) m_lastArrowRow = row;
        m_lastArrowCol = kNone;
    }
    if (!FindStraight(dCol, dRow, wrap, col, row) &&
        (IsSelectionList() || !FindNearest(dCol, dRow, col, row))) {
        return false;
    }
    // MoveCurrent resets both references to kNone, so they are saved and restored here to let the
    // run continue.
    const int32_t savedCol = m_lastArrowCol;
    const int32_t savedRow = m_lastArrowRow;
    MoveCurrent(col, row, extend ? clsKeyModifier::kShift : 0);
    m_lastArrowCol = savedCol;
    m_lastArrowRow = savedRow;
    return true;
}

void cuiSheet::KeyDown(int32_t key, uint8_t modifiers) {
    // Keys are ignored until the sheet is built and while it is being built.
    if (!m_built || m_building) return;
    m_grid.HideEditor();
    SendStatusClear();
    const bool shift = (modifiers & clsKeyModifier::kShift) != 0;
    const int32_t col = m_grid.Col();
    const int32_t row = m_grid.Row();
    switch (key) {
        case clsSheetKey::kPageUp:
        case clsSheetKey::kPageDown: {
            const int32_t dRow = key == clsSheetKey::kPageDown ? 1 : -1;
            int32_t c = col;
            int32_t r = row;
            // Takes up to kPageRows straight steps without wrapping and stops at the first step
            // that finds nothing, so near an edge the move is shorter.
            for (int32_t step = 0; step < kPageRows && FindStraight(0, dRow, false, c, r); ++step) {
            }
            // A page move ends any arrow run. Its modifiers reach MoveCurrent unchanged, so Shift
            // extends the selection.
            m_lastArrowCol = m_lastArrowRow = kNone;
            if (c != col || r != row) MoveCurrent(c, r, modifiers);
            return;
        }
        case clsSheetKey::kHome:
        case clsSheetKey::kEnd:
            return;
        case clsSheetKey::kLeft:
        case clsSheetKey::kRight: {
            const int32_t dCol = key == clsSheetKey::kRight ? 1 : -1;
            // When no cell lies that way, the key goes to the engine as a request on the current
            // cell instead.
            if (!MoveBy(dCol, 0, shift)) Request(col, row, key * clsSheetKey::kCodeShift, 0);
            return;
        }
        case clsSheetKey::kUp:
        case clsSheetKey::kDown:
            // Up and Down with Ctrl alone do nothing; Ctrl combined with other modifiers still
            // moves.
            if (modifiers == clsKeyModifier::kCtrl) return;
            MoveBy(0, key == clsSheetKey::kDown ? 1 : -1, shift);
            return;
        case clsSheetKey::kEscape:
            if (IsSelectionList() && m_services.host != nullptr) m_services.host->HideHost();
            return;
        default:
            // Function keys reach the engine only when the current cell is selectable.
            if (key >= clsSheetKey::kF1 && key <= clsSheetKey::kF12 && CanSelect(col, row)) {
                Request(col, row, key * clsSheetKey::kCodeShift, 0);
            }
            return;
    }
}

void cuiSheet::KeyPress(char character) {
    if (!m_built || m_building) return;
    // The character goes through unsigned char so that bytes above 127 give codes 128 to 255
    // rather than negative ones.
    const auto code = static_cast<int32_t>(static_cast<unsigned char>(character));
    // Escape arrives through KeyDown, so it is not also sent here as a character.
    if (code == clsSheetKey::kEscape) return;
    const int32_t col = m_grid.Col();
    const int32_t row = m_grid.Row();
    if (CanSelect(col, row)) Request(col, row, code, 0);
}

void cuiSheet::MoveCurrent(int32_t col, int32_t row, uint8_t modifiers) {
    const int32_t oldCol = m_grid.Col();
    const int32_t oldRow = m_grid.Row();
    m_grid.MoveCurrent(col, row, true);
    // Moving to the first selectable column or row scrolls the grid back to the first data column
    // or row.
    if (col == m_firstSelCol) m_grid.SetTopLeft(m_fixedCols, m_grid.TopRow());
    if (row == m_firstSelRow) m_grid.SetTopLeft(m_grid.LeftCol(), m_fixedRows);
    m_lastArrowCol = m_lastArrowRow = kNone;
    if (m_multiSelect != 0) {
        // Shift, or a drag with the button held, extends from the anchor. Ctrl toggles rows only
        // in mode 2. Any other move drops the selection and makes the target the new anchor.
        if ((modifiers & clsKeyModifier::kShift) != 0 || (m_state & kMouseHeld) != 0) {
            ExtendSelection(col, row);
        } else if ((modifiers & clsKeyModifier::kCtrl) != 0 && m_multiSelect == 2) {
            ToggleRow(oldRow, col, row);
        } else {
            ClearSelection();
            m_anchorCol = col;
            m_anchorRow = row;
        }
    } else {
        m_anchorCol = col;
        m_anchorRow = row;
    }
    // The change event and repaint happen only when the cell actually moved.
    if (oldCol != col || oldRow != row) CurrentCellChanged(oldCol, oldRow);
}

bool cuiSheet::SelectCell(int32_t col, int32_t row, uint8_t modifiers) {
    if (!CanSelect(col, row)) return false;
    MoveCurrent(col, row, modifiers);
    return true;
}

bool cuiSheet::SelectNear(int32_t col, int32_t row) {
    if (!m_built) return false;
    // The nearest column of a row that can be current, the right one first on a tie.
    const auto inRow = [this, col](int32_t r) {
        for (int32_t d = 0; d < m_cols; ++d) {
            if (CanSelect(col + d, r)) return col + d;
            if (CanSelect(col - d, r)) return col - d;
        }
        return kNone;
    };
    // Rows are tried outward from the given one, below before above at each distance. The first
    // row holding a selectable cell wins.
    for (int32_t d = 0; d < RowCount(); ++d) {
        for (const int32_t r : {row + d, row - d}) {
            if (r < 0 || r >= RowCount()) continue;
            const int32_t c = inRow(r);
            if (c == kNone) continue;
            const int32_t height = m_grid.ClientHeight();
            // Visibility is measured before the move; a row that was not wholly in view is then
            // centred.
            const bool inView = RowWhollyInView(m_grid, r, height);
            MoveCurrent(c, r, 0);
            if (!inView) m_grid.SetTopLeft(m_grid.LeftCol(), CentredTopRow(m_grid, r, height));
            return true;
        }
    }
    return false;
}

void cuiSheet::ExtendSelection(int32_t col, int32_t row) {
    // The selection is rebuilt from scratch: kept rows first, then the anchor rectangle. For
    // example, anchor (2,3) to (4,5) marks columns 2 to 4 of rows 3 to 5, limited to cells in
    // range.
    for (clsSheetCellId& slot : m_slots)
        slot.flags &= static_cast<uint8_t>(~(clsSheetCellId::kSelected | clsSheetCellId::kLine));
    MarkKeptRows();
    const int32_t left = std::min(m_anchorCol, col);
    const int32_t right = std::max(m_anchorCol, col);
    const int32_t top = std::min(m_anchorRow, row);
    const int32_t bottom = std::max(m_anchorRow, row);
    for (int32_t r = top; r <= bottom; ++r) {
        for (int32_t c = left; c <= right; ++c) {
            clsSheetCellId& slot = Slot(c, r);
            if (slot.flags & clsSheetCellId::kInRange) slot.flags |= clsSheetCellId::kSelected;
        }
    }
    MarkLines();
    // A range of more than the current cell is a range selection: the current cell keeps to it
    // and the engine's row commands act on all of it.
    const bool kept = std::find(m_keptRows.begin(), m_keptRows.end(), true) != m_keptRows.end();
    // A range stays active while only the anchor cell is covered, as long as some row is kept.
    if (col != m_anchorCol || row != m_anchorRow || kept) {
        m_state |= kRangeActive;
    } else {
        m_state &= static_cast<uint8_t>(~kRangeActive);
    }
    UpdateSelectedSpan();
    m_grid.InvalidateAll();
}

void cuiSheet::ToggleRow(int32_t oldRow, int32_t col, int32_t row) {
    std::vector<bool> rows(static_cast<size_t>(RowCount()), false);
    // The starting set is every currently selected row, or, with no range, the row the cursor
    // left, provided it is a data row.
    if (IsRangeActive()) {
        for (const int32_t selected : SelectedRows())
            rows[static_cast<size_t>(selected)] = true;
    } else if (oldRow >= m_fixedRows && oldRow < RowCount()) {
        rows[static_cast<size_t>(oldRow)] = true;
    }
    // Flips the clicked row. Ctrl-clicking the row just left, with no range, unselects it, so
    // nothing is kept and the range ends.
    rows[static_cast<size_t>(row)] = !rows[static_cast<size_t>(row)];
    m_keptRows = std::move(rows);
    m_anchorCol = col;
    m_anchorRow = row;
    for (clsSheetCellId& slot : m_slots)
        slot.flags &= static_cast<uint8_t>(~(clsSheetCellId::kSelected | clsSheetCellId::kLine));
    MarkKeptRows();
    MarkLines();
    if (std::find(m_keptRows.begin(), m_keptRows.end(), true) != m_keptRows.end()) {
        m_state |= kRangeActive;
    } else {
        m_state &= static_cast<uint8_t>(~kRangeActive);
    }
    UpdateSelectedSpan();
    m_grid.InvalidateAll();
}

void cuiSheet::MarkKeptRows() {
    // Bounded by the length of m_keptRows, so an empty or shorter vector, as after ClearSelection,
    // marks only what it holds.
    for (int32_t r = 0; r < std::min<int32_t>(RowCount(), std::ssize(m_keptRows)); ++r) {
        if (!m_keptRows[static_cast<size_t>(r)]) continue;
        for (int32_t c = m_fixedCols; c < m_cols; ++c) {
            clsSheetCellId& slot = Slot(c, r);
            if (slot.flags & clsSheetCellId::kInRange) slot.flags |= clsSheetCellId::kSelected;
        }
    }
}

void cuiSheet::SelectAllRows() {
    // Works only in row-selection mode 2.
    if (!m_built || m_multiSelect != 2) return;
    m_keptRows.assign(static_cast<size_t>(RowCount()), false);
    for (int32_t r = m_fixedRows; r < RowCount(); ++r)
        m_keptRows[static_cast<size_t>(r)] =
            (m_rows[static_cast<size_t>(r)].flags & clsSheeRowAtr::kSelectable) != 0;
    // The anchor is set to the current cell so that the rectangle ExtendSelection draws adds
    // nothing beyond the kept rows.
    m_anchorCol = m_grid.Col();
    m_anchorRow = m_grid.Row();
    ExtendSelection(m_grid.Col(), m_grid.Row());
}

void cuiSheet::ClearSelection() {
    bool any = false;
    for (clsSheetCellId& slot : m_slots) {
        if (slot.flags & (clsSheetCellId::kSelected | clsSheetCellId::kLine)) any = true;
        slot.flags &= static_cast<uint8_t>(~(clsSheetCellId::kSelected | clsSheetCellId::kLine));
    }
    m_keptRows.clear();
    m_state &= static_cast<uint8_t>(~kRangeActive);
    m_selectedTop = m_selectedBottom = kNone;
    // Repaints only if some cell had been marked.
    if (any) m_grid.InvalidateAll();
}

std::vector<int32_t> cuiSheet::SelectedRows() const {
    std::vector<int32_t> rows;
    // Rows come out in ascending order; a row counts once if any of its cells is selected.
    if (!IsRangeActive() || m_selectedTop == kNone) return rows;
    for (int32_t r = m_selectedTop; r <= m_selectedBottom; ++r) {
        for (int32_t c = 0; c < m_cols; ++c) {
            if (IsSelected(c, r)) {
                rows.push_back(r);
                break;
            }
        }
    }
    return rows;
}

bool cuiSheet::IsOneBlockSelected() const {
    const std::vector<int32_t> rows = SelectedRows();
    // An empty selection counts as one block.
    if (rows.empty()) return true;
    size_t next = 0;
    for (int32_t r = rows.front(); r <= rows.back(); ++r) {
        if (next < rows.size() && rows[next] == r) {
            ++next;
        } else if (m_rows[static_cast<size_t>(r)].flags & clsSheeRowAtr::kSelectable) {
            return false;
        }
    }
    return true;
}

void cuiSheet::UpdateSelectedSpan() {
    m_selectedTop = m_selectedBottom = kNone;
    for (int32_t r = 0; r < RowCount(); ++r) {
        for (int32_t c = 0; c < m_cols; ++c) {
            if (!IsSelected(c, r)) continue;
            if (m_selectedTop == kNone) m_selectedTop = r;
            m_selectedBottom = r;
            break;
        }
    }
}

void cuiSheet::MarkLines() {
    // In mode 2 a row with any selected cell gets kLine on all of its data columns, so the whole
    // row reads as selected.
    if (m_multiSelect != 2) return;
    for (int32_t r = m_fixedRows; r < RowCount(); ++r) {
        bool selected = false;
        for (int32_t c = 0; c < m_cols && !selected; ++c)
            selected = (Slot(c, r).flags & clsSheetCellId::kSelected) != 0;
        if (!selected) continue;
        for (int32_t c = m_fixedCols; c < m_cols; ++c)
            Slot(c, r).flags |= clsSheetCellId::kLine;
    }
}

bool cuiSheet::IsSelected(int32_t col, int32_t row) const {
    if (!IsInside(col, row)) return false;
    const uint8_t flags =
        m_slots[static_cast<size_t>(row) * static_cast<size_t>(m_cols) + static_cast<size_t>(col)]
            .flags;
    // A kLine or kSelected mark on a cell outside the range does not count.
    return (flags & clsSheetCellId::kInRange) &&
           (flags & (clsSheetCellId::kSelected | clsSheetCellId::kLine));
}

void cuiSheet::InvalidateRow(int32_t row) {
    if (row < 0 || row >= RowCount()) return;
    for (int32_t c = 0; c < m_cols; ++c)
        m_grid.InvalidateCell(c, row);
}

void cuiSheet::CurrentCellChanged(int32_t oldCol, int32_t oldRow) {
    const cmcCellObj& cell = Cell(m_grid.Col(), m_grid.Row());
    if (m_services.events != nullptr) {
        // The event carries three int32 values: the new current cell's category, label and index.
        const int32_t data[3] = {cell.GetCategory(), cell.GetLabel(), cell.GetIndex()};
        m_services.events->PostData(cmcEvCode::CurrentCellChanged, data, sizeof data);
    }
    // Ordinary sheets repaint the whole old and new rows; selection lists repaint only the two
    // cells.
    if (!IsSelectionList()) {
        InvalidateRow(oldRow);
        InvalidateRow(m_grid.Row());
    } else {
        m_grid.InvalidateCell(oldCol, oldRow);
        m_grid.InvalidateCell(m_grid.Col(), m_grid.Row());
    }
    UpdatePopupMenu(false);
}

void cuiSheet::UpdatePopupMenu(bool force) {
    if (m_services.popupMenus == nullptr || !m_built) return;
    // Unless forced, nothing is built while the grid lacks focus, and an unchanged key does not
    // rebuild.
    if (!force && !m_grid.HasFocus()) return;
    const std::string key(Cell(m_grid.Col(), m_grid.Row()).GetPopupMenu());
    if (key.empty()) {
        RemovePopupMenu();
        return;
    }
    if (m_hasPopup && !force && key == m_popupKey) return;
    m_services.popupMenus->Build(key);
    m_hasPopup = true;
    m_popupKey = key;
    // The main window's Edit menu offers the same items.
    if (m_services.events != nullptr) {
        m_services.events->SendText(cmcEvCode::MenuSetItems, kMenuHandlerSheet, CL_Menu_Edit_Top,
                                    key);
    }
}

void cuiSheet::RemovePopupMenu() {
    if (!m_hasPopup || m_services.popupMenus == nullptr) return;
    m_services.popupMenus->Remove();
    m_hasPopup = false;
    m_popupKey.clear();
    if (m_services.events != nullptr)
        m_services.events->Send(cmcEvCode::MenuClearItems, 0, CL_Menu_Edit_Top);
}

int32_t cuiSheet::ClickTarget(int32_t col, int32_t row) const {
    // Steps left while the cell carries kFollowsLeft, so a click on a cell's continuation acts on
    // the cell it belongs to.
    while (
        col > 0 && IsInside(col, row) &&
        (m_slots[static_cast<size_t>(row) * static_cast<size_t>(m_cols) + static_cast<size_t>(col)]
             .cell.GetRuleFlags() &
         clsCellRule::kFollowsLeft)) {
        --col;
    }
    return col;
}

void cuiSheet::MouseDown(int32_t x, int32_t y, bool rightButton, uint8_t modifiers) {
    int32_t col = 0;
    int32_t row = 0;
    if (!m_built || !m_grid.MouseCell(x, y, col, row)) return;
    col = ClickTarget(col, row);
    if (rightButton) {
        // A right click moves the current cell only when no range is active, so an active range is
        // left as it is.
        if (!IsRangeActive()) SelectCell(col, row);
        return;
    }
    // The click itself moves the anchor unless Shift is held; only what the held button then
    // passes over extends the selection.
    SelectCell(col, row, modifiers);
    // kMouseHeld is set even when the clicked cell cannot be selected; later moves then extend
    // through MoveCurrent.
    m_state |= kMouseHeld;
}

void cuiSheet::MouseMove(int32_t x, int32_t y) {
    int32_t col = 0;
    int32_t row = 0;
    if (!m_built || !m_grid.MouseCell(x, y, col, row)) return;
    col = ClickTarget(col, row);
    if (col == m_grid.Col() && row == m_grid.Row()) return;
    // Moves within the current cell are ignored. Selection lists follow the pointer without a
    // button; other sheets follow it only while the button is held.
    if (IsSelectionList() || (m_state & kMouseHeld)) SelectCell(col, row);
}

void cuiSheet::MouseUp(int32_t x, int32_t y, bool rightButton) {
    const bool held = (m_state & kMouseHeld) != 0;
    // The held state is cleared before any early return, so a release outside the sheet still ends
    // the drag.
    m_state &= static_cast<uint8_t>(~kMouseHeld);
    int32_t col = 0;
    int32_t row = 0;
    // In a selection list, releasing a left button that was pressed on the sheet, over the current
    // cell, acts as Enter.
    if (rightButton || !held || !IsSelectionList() || !m_grid.MouseCell(x, y, col, row)) return;
    col = ClickTarget(col, row);
    if (col == m_grid.Col() && row == m_grid.Row() && CanSelect(col, row))
        Request(col, row, clsKey::kEnter, 0);
}

void cuiSheet::DoubleClick(int32_t x, int32_t y) {
    constexpr int32_t kEdgeSlack = 4;
    int32_t col = 0;
    int32_t row = 0;
    if (!m_built) return;
    // On a double click right of the last column, the last column is fitted if x is within
    // kEdgeSlack of its right edge and that edge is greater than zero.
    if (!m_grid.MouseCell(x, y, col, row)) {
        // Right of the last column: fit the last visible one when near its right edge.
        const clsCellRect last = m_grid.CellRect(m_cols - 1, 0);
        if (HasFlag(kColSizing) && last.right > 0 && std::abs(x - last.right) <= kEdgeSlack)
            FitColumn(m_cols - 1);
        return;
    }
    if (row < m_fixedRows && HasFlag(kColSizing)) {
        const clsCellRect rect = m_grid.CellRect(col, row);
        // In a caption row, a double click near the left edge fits the column before it, and one
        // near the right edge fits this column. For example, with rect.left 100 and x 103, column
        // col - 1 is fitted.
        if (x - rect.left <= kEdgeSlack && col > 0) {
            FitColumn(col - 1);
        } else if (rect.right - x <= kEdgeSlack) {
            FitColumn(col);
        }
        return;
    }
    col = ClickTarget(col, row);
    if (col == m_grid.Col() && row == m_grid.Row() && CanSelect(col, row))
        Request(col, row, clsKey::kDoubleClick, 0);
}

void cuiSheet::TimedScroll(uint8_t directions) {
    // Each direction bit applies its own step, so a diagonal set moves both ways in one tick.
    if (directions & clsScrollDirection::kLeft) MoveBy(-1, 0, false);
    if (directions & clsScrollDirection::kRight) MoveBy(1, 0, false);
    if (directions & clsScrollDirection::kUp) MoveBy(0, -1, false);
    if (directions & clsScrollDirection::kDown) MoveBy(0, 1, false);
}

void cuiSheet::FocusEnter() {
    // Forcing bypasses the focus check and the same-key shortcut, so the menu is rebuilt on every
    // focus entry.
    UpdatePopupMenu(true);
    m_grid.InvalidateAll();
}

void cuiSheet::FocusLeave() {
    RemovePopupMenu();
    if (m_services.events != nullptr) m_services.events->Send(cmcEvCode::RefreshMenus, 0, 0);
    m_grid.InvalidateAll();
}

void cuiSheet::EditorKeyDown(int32_t key) {
    switch (key) {
        case clsSheetKey::kEscape:
            m_grid.HideEditor();
            return;
        case clsSheetKey::kEnter:
            CommitEditor();
            return;
        case clsSheetKey::kUp:
        case clsSheetKey::kDown:
            CommitEditor();
            // Up and Down commit the edit and then move without extending the selection.
            MoveBy(0, key == clsSheetKey::kDown ? 1 : -1, false);
            return;
        case clsSheetKey::kPageUp:
        case clsSheetKey::kPageDown:
            CommitEditor();
            // Page keys commit and then take the ordinary page move; KeyDown hides the editor
            // again, which is already hidden.
            KeyDown(key, 0);
            return;
        default:
            return;
    }
}

void cuiSheet::CommitEditor() {
    if (!m_grid.IsEditorShown()) return;
    // The text is read before HideEditor is called, and the request is sent only if the edited
    // cell is still inside the grid.
    const std::string text = m_grid.EditorText();
    m_grid.HideEditor();
    if (IsInside(m_editorCol, m_editorRow))
        Request(m_editorCol, m_editorRow, clsKey::kEnter, 0, &text);
}
