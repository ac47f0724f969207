/*
 * Keeps a sheet's column widths. It loads and saves them in the column width store under the name
 * listed for the sheet's key in the text store, keeps data columns within limits, and widens
 * columns so value texts fit. WidenColumnsToValues measures every value once and caches the shown
 * texts. WidenColumnsToChangedValues later measures only visible cells whose text differs from the
 * cache, and any widening goes through ColumnWidthsChanged, which clamps and saves.
 */
#include <algorithm>
#include <string>

#include "base/settings.h"
#include "overlay/gtex.h"
#include "platform/text_measure.h"
#include "sheets/column_width_store.h"
#include "sheets/sheet.h"

namespace {

constexpr const char* kWidthList = "GI_CellWidthRegList";
constexpr int32_t kTextPadding = 8;  // pixels beside a fitted text on screen, scaled when printing

// Calls visit(sheet key, name) for each line "key:name" of the width list.
template <typename Visit>
void ForEachListedSheet(cmcGTex& store, Visit visit) {
    // Lines are read from index 0 on; the list ends at the first line starting with '#', and lines
    // without a colon are skipped. The line "prices:Prices" visits key "prices" and name "Prices".
    for (int32_t i = 0;; ++i) {
        const std::string line = store.GetLine(kWidthList, i);
        if (!line.empty() && line[0] == '#') return;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        visit(line.substr(0, colon), line.substr(colon + 1));
    }
}

}  // namespace

bool cuiSheet::IsDataColumn(int32_t col) const {
    // A column counts as data when its cell in the first non-fixed row is selectable; with no such
    // row, no column does.
    if (!m_built || col < 0 || col >= m_cols || m_fixedRows >= RowCount()) return false;
    return m_slots[static_cast<size_t>(m_fixedRows) * static_cast<size_t>(m_cols) +
                   static_cast<size_t>(col)]
        .cell.IsSelectable();
}

std::string cuiSheet::WidthRegistryName() const {
    std::string found;
    ForEachListedSheet(m_store, [&](const std::string& key, const std::string& name) {
        // The first name listed for the sheet's key wins. An unlisted sheet gets "", and then
        // nothing is loaded or saved.
        if (found.empty() && key == m_key) found = name;
    });
    return found;
}

void cuiSheet::LoadColumnWidths() {
    if (m_services.columnWidths == nullptr) return;
    const std::string name = WidthRegistryName();
    if (name.empty()) return;
    const cuiColumnWidthStore& widths = *m_services.columnWidths;
    const datSettings defaults;
    const datSettings& settings = m_services.settings != nullptr ? *m_services.settings : defaults;
    // While this is set, ClampColumnWidths uses kMaxColumnWidth as its upper limit instead of the
    // client width.
    m_loadingWidths = true;
    for (int32_t c = 0; c < m_cols; ++c) {
        if (!IsDataColumn(c)) continue;
        // A width of no pixels is no width a user set: it would hide the column.
        const int32_t stored = widths.ReadColumnWidth(name, c);
        if (stored <= 0) continue;
        if (!m_printing) {
            // On screen the stored width is used as it stands.
            m_grid.SetColWidth(c, stored);
            continue;
        }
        // The screen width in the printer's pixels at the printer's font size.
        const int32_t percentage = std::max(settings.fontSizePercentage * 16 / 100, 1);
        const double ppiRatio = static_cast<double>(m_printerPpi) / m_screenPpi;
        // Compared before the conversion: a damaged store's width may scale beyond any int.
        const double converted = static_cast<double>(stored) * settings.fontSizePrinter * ppiRatio *
                                     16 / percentage * 0.1 +
                                 0.5;
        // In print a stored width can only narrow a column, never widen it.
        if (converted < m_grid.ColWidth(c)) m_grid.SetColWidth(c, static_cast<int32_t>(converted));
    }
    if (!m_printing) ClampColumnWidths();
    m_loadingWidths = false;
}

void cuiSheet::SaveColumnWidths() {
    // Widths are never saved while printing.
    if (m_services.columnWidths == nullptr || m_printing) return;
    const std::string name = WidthRegistryName();
    if (name.empty()) return;
    for (int32_t c = 0; c < m_cols; ++c) {
        if (IsDataColumn(c)) m_services.columnWidths->WriteColumnWidth(name, c, m_grid.ColWidth(c));
    }
}

void cuiSheet::DeleteColumnWidths() {
    if (m_services.columnWidths == nullptr) return;
    cuiColumnWidthStore& widths = *m_services.columnWidths;
    // Removes the stored widths of every listed sheet, not only this one.
    ForEachListedSheet(m_store, [&](const std::string&, const std::string& name) {
        widths.DeleteColumnWidths(name);
    });
}

void cuiSheet::ColumnWidthsChanged() {
    if (m_building || m_printing || !m_built) return;
    ClampColumnWidths();
    SaveColumnWidths();
}

void cuiSheet::ClampColumnWidths() {
    // Outside loading, the upper limit is the client width less the fixed columns, kept within
    // kMinColumnWidth and kMaxColumnWidth: a client width of 800 with 150 of fixed columns gives
    // 650.
    int32_t maximum = kMaxColumnWidth;
    if (!m_loadingWidths) {
        int32_t fixedWidth = 0;
        for (int32_t c = 0; c < m_fixedCols; ++c)
            fixedWidth += m_grid.ColWidth(c);
        maximum = std::clamp(m_grid.ClientWidth() - fixedWidth, kMinColumnWidth, maximum);
    }
    for (int32_t c = 0; c < m_cols; ++c) {
        // Only data columns are clamped.
        if (!IsDataColumn(c)) continue;
        const int32_t width = m_grid.ColWidth(c);
        const int32_t clamped = std::clamp(width, kMinColumnWidth, maximum);
        if (clamped != width) m_grid.SetColWidth(c, clamped);
    }
}

int32_t cuiSheet::TextWidthIn(const cmcCellObj& cell, const std::string& text) const {
    const datCellFont& font = cell.GetFont()      ? *cell.GetFont()
                              : m_basic.GetFont() ? *m_basic.GetFont()
                                                  : datCellFont();
    int32_t widest = 0;
    size_t start = 0;
    // Returns the width of the widest line; string_view::substr clamps the length npos - start to
    // the rest of the text.
    for (;;) {
        const size_t brk = text.find('\n', start);
        widest = std::max(
            widest,
            m_measure.Measure(font, std::string_view(text).substr(start, brk - start)).width);
        if (brk == std::string::npos) return widest;
        start = brk + 1;
    }
}

bool cuiSheet::FitsValueWidth(int32_t col, int32_t row) {
    const cmcCellObj& cell = Cell(col, row);
    // Only labelled cells flagged kFitWidth fit their column to the value.
    if (cell.GetLabel() == CL_None || !(cell.GetLayoutFlags() & clsCellLayout::kFitWidth))
        return false;
    // A text spread over several cells has the run's width, not its first column's.
    const bool continued =
        (cell.GetLayoutFlags() & clsCellLayout::kContinues) ||
        (col + 1 < m_cols && (Cell(col + 1, row).GetLayoutFlags() & clsCellLayout::kContinues));
    return !continued;
}

// Columns only grow here, and the result is true when the width changed. With m_scale 1.5 the
// padding is (int)(12 + 0.5) = 12.
bool cuiSheet::WidenTo(int32_t col, int32_t row, const std::string& text) {
    const auto padding = static_cast<int32_t>(kTextPadding * m_scale + 0.5);
    const int32_t fit = TextWidthIn(Cell(col, row), text) + padding;
    if (fit <= m_grid.ColWidth(col)) return false;
    m_grid.SetColWidth(col, fit);
    return true;
}

void cuiSheet::WidenColumnsToValues() {
    // The cache holds one text per slot, indexed row by row; while it is empty,
    // WidenColumnsToChangedValues does nothing.
    m_valueTexts.assign(m_slots.size(), std::string());
    for (int32_t r = m_fixedRows; r < RowCount(); ++r) {
        for (int32_t c = 0; c < m_cols; ++c) {
            if (!FitsValueWidth(c, r)) continue;
            std::string& shown = m_valueTexts[static_cast<size_t>(r) * m_cols + c];
            shown = CellText(c, r);
            WidenTo(c, r, shown);
        }
    }
}

void cuiSheet::WidenColumnsToChangedValues() {
    // Only a page in a window keeps widths; a selection list or a dialog's grid is sized once.
    if (!m_built || m_building || m_printing || IsSelectionList() || m_valueTexts.empty()) return;
    const int32_t right = m_grid.ClientWidth();
    const int32_t bottom = m_grid.ClientHeight();
    // The columns in view: the fixed ones, then the scrolling ones from the first in view.
    std::vector<int32_t> columns;
    // Column positions are taken from row 0, and the loop stops at the first column that starts
    // past the client's right edge.
    for (int32_t c = 0; c < m_cols; ++c) {
        if (c >= m_fixedCols && c < m_grid.LeftCol()) continue;
        if (m_grid.CellRect(c, 0).left >= right) break;
        columns.push_back(c);
    }
    bool widened = false;
    for (int32_t r = std::max(m_grid.TopRow(), m_fixedRows); r < RowCount(); ++r) {
        // The first row starting below the visible area ends the loop.
        if (m_grid.CellRect(0, r).top >= bottom) break;
        for (const int32_t c : columns) {
            if (!FitsValueWidth(c, r)) continue;
            std::string text = CellText(c, r);
            std::string& shown = m_valueTexts[static_cast<size_t>(r) * m_cols + c];
            // An unchanged text is not measured again.
            if (text == shown) continue;
            shown = std::move(text);
            widened = WidenTo(c, r, shown) || widened;
        }
    }
    // Widths are clamped and saved once, after all cells have been checked.
    if (widened) ColumnWidthsChanged();
}

void cuiSheet::FitColumn(int32_t col) {
    if (!HasFlag(kColSizing) || col < 0 || col >= m_cols) return;
    const auto padding = static_cast<int32_t>(kTextPadding * m_scale + 0.5);
    int32_t width = 0;
    // Header rows count by their caption, unless the caption runs on into the next column; data
    // rows count by the shown value.
    for (int32_t r = 0; r < m_fixedRows; ++r) {
        const bool continued =
            col + 1 < m_cols && (Cell(col + 1, r).GetLayoutFlags() & clsCellLayout::kContinues);
        if (!continued)
            width = std::max(width, TextWidthIn(Cell(col, r), Cell(col, r).GetCaption()));
    }
    for (int32_t r = m_fixedRows; r < RowCount(); ++r)
        width = std::max(width, TextWidthIn(Cell(col, r), CellText(col, r)));
    // The width is set even when it is smaller, so the column can shrink to its widest text.
    m_grid.SetColWidth(col, width + padding);
    ColumnWidthsChanged();
}
