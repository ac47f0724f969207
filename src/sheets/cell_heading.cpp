/*
 * Names a cell from the texts of the fixed rows above it and the fixed columns left of it, and
 * joins the two parts with a format. For a request, the cell is found by its address among all of
 * the sheet's cells.
 */
#include "sheets/cell_heading.h"

#include "platform/string_format.h"
#include "sheets/sheet.h"

namespace {

// Without the blanks a number is padded with.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    // Only spaces are stripped; text of nothing but spaces becomes empty.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void Append(std::string& words, const std::string& word) {
    if (word.empty()) return;
    if (!words.empty()) words += ' ';
    words += word;
}

}  // namespace

clsCellHeading CellHeading(cuiSheet& sheet, int32_t col, int32_t row) {
    clsCellHeading heading;
    for (int32_t r = 0; r < sheet.FixedRows() && r < row; ++r)
        Append(heading.column, Trimmed(sheet.CellText(col, r)));
    // Each non-empty fixed-column text joins the row part. Before the first such text come the
    // captions over its column, so a caption "Channel" over a column holding "06" gives "Channel
    // 06".
    for (int32_t c = 0; c < sheet.FixedCols() && c < col; ++c) {
        const std::string text = Trimmed(sheet.CellText(c, row));
        if (text.empty()) continue;
        if (heading.row.empty()) {
            for (int32_t r = 0; r < sheet.FixedRows() && r < row; ++r)
                Append(heading.row, Trimmed(sheet.CellText(c, r)));
        }
        Append(heading.row, text);
    }
    return heading;
}

std::string CellHeadingText(const clsCellHeading& heading, const std::string& format) {
    if (heading.column.empty()) return heading.row;
    if (heading.row.empty()) return heading.column;
    return StringPrintf(format.c_str(), heading.column.c_str(), heading.row.c_str());
}

std::string RequestCellName(const cmcCellCapsule& capsule, const std::string& format) {
    if (capsule.sheet == nullptr || capsule.cell == nullptr) return {};
    cuiSheet& sheet = *capsule.sheet;
    // Every cell is compared by address, row by row, so the search grows with the sheet; when no
    // cell matches, the result is empty.
    for (int32_t row = 0; row < sheet.RowCount(); ++row) {
        for (int32_t col = 0; col < sheet.ColCount(); ++col) {
            if (&sheet.Cell(col, row) == capsule.cell)
                return CellHeadingText(CellHeading(sheet, col, row), format);
        }
    }
    return {};
}
