/*
 * Builds a page sheet without a window and reads its cell texts back as strings. Text blanks
 * continuation cells, Texts collects every cell row by row, and the caption methods read the fixed
 * cells to name a row or a column.
 */
#include "sheets/sheet_listing.h"

#include "platform/text_pieces.h"

cuiSheetListing::cuiSheetListing(cmcGTex& store, const std::string& nameSpec,
                                 const clsRadioSheetState& state)
    : m_sheet(m_grid, store, nameSpec, m_measure, clsSheetServices(), state) {
    m_sheet.Build();
}

std::string cuiSheetListing::Text(int32_t col, int32_t row) {
    if (m_sheet.Cell(col, row).GetLayoutFlags() & clsCellLayout::kContinues) return "";
    return m_sheet.CellText(col, row);
}

std::vector<std::vector<std::string>> cuiSheetListing::Texts() {
    std::vector<std::vector<std::string>> rows(static_cast<size_t>(RowCount()));
    for (int32_t r = 0; r < RowCount(); ++r) {
        rows[static_cast<size_t>(r)].reserve(static_cast<size_t>(ColCount()));
        for (int32_t c = 0; c < ColCount(); ++c)
            rows[static_cast<size_t>(r)].push_back(Text(c, r));
    }
    return rows;
}

std::string cuiSheetListing::RowCaption(int32_t row) {
    std::string joined;
    for (int32_t col = 0; col < m_sheet.FixedCols(); ++col) {
        const std::string part(TrimBlanks(Text(col, row)));
        // Blank fixed cells are skipped, so no ", " is doubled or left leading.
        if (!part.empty()) joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

std::string cuiSheetListing::ColumnCaption(int32_t col) {
    // Scans the fixed rows from the bottom up, stepping left across continuation cells to their
    // owner. For example, a caption in column 2 spanning columns 3 and 4 answers for column 4.
    for (int32_t row = m_sheet.FixedRows() - 1; row >= 0; --row) {
        for (int32_t c = col; c >= 0; --c) {
            const std::string text = Text(c, row);
            if (!text.empty()) return std::string(TrimBlanks(text));
            // A blank cell that continues nothing ends the search in this row, and the next row up
            // is tried.
            if (!(Cell(c, row).GetLayoutFlags() & clsCellLayout::kContinues)) break;
        }
    }
    return "";
}
