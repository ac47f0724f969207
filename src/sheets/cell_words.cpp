/*
 * Finds the first data cell, row by row, that is bound to a category, label and index, and names
 * it. The words are the sheet's key and page name, every non-data text left of the cell in its
 * row, and the caption in the last fixed row above it.
 */
#include "sheets/cell_words.h"

#include "sheets/sheet.h"

namespace {

// A caption of several lines reads as one line.
std::string OneLine(std::string text) {
    for (char& c : text) {
        // Line breaks become spaces before trimming; only spaces are trimmed, so tabs and other
        // blanks stay.
        if (c == '\n' || c == '\r') c = ' ';
    }
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool IsDataCell(cuiSheet& sheet, int32_t col, int32_t row) {
    return col >= sheet.FixedCols() && row >= sheet.FixedRows() &&
           sheet.Cell(col, row).IsSelectable();
}

}  // namespace

std::optional<datCellWords> CellWordsOf(cuiSheet& sheet, int32_t category, int32_t label,
                                        int32_t index) {
    for (int32_t row = sheet.FixedRows(); row < sheet.RowCount(); ++row) {
        for (int32_t col = sheet.FixedCols(); col < sheet.ColCount(); ++col) {
            const cmcCellObj& cell = sheet.Cell(col, row);
            if (cell.GetCategory() != category || cell.GetLabel() != label ||
                cell.GetIndex() != index || !IsDataCell(sheet, col, row)) {
                continue;
            }
            datCellWords words;
            words.sheetKey = sheet.Key();
            words.page = sheet.PageName();
            // The row's headings: what stands left of the data, such as a channel number.
            for (int32_t left = 0; left < col; ++left) {
                // Unlike CellHeading, any non-data cell left of the data counts, including an
                // unselectable cell in a scrolling column, and no caption over it is added.
                if (IsDataCell(sheet, left, row)) continue;
                const std::string text = OneLine(sheet.CellText(left, row));
                if (text.empty()) continue;
                if (!words.row.empty()) words.row += ' ';
                words.row += text;
            }
            // Only the last fixed row gives the caption; with no fixed rows the column stays
            // empty.
            if (sheet.FixedRows() > 0)
                words.column = OneLine(sheet.CellText(col, sheet.FixedRows() - 1));
            return words;
        }
    }
    return std::nullopt;
}
