#include "app/spreadsheet_clipboard.h"

#include <algorithm>

#include "app/tab_text.h"
#include "platform/text_pieces.h"
#include "sheets/sheet_listing.h"

namespace {

// Letters of either case alike, blanks around not counting, for telling captions.
std::string CaptionKey(std::string_view text) {
    std::string key(TrimBlanks(text));
    for (char& c : key) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '\n' || c == '\r') c = ' ';
    }
    return key;
}

// The columns a line of captions names, one for each field; none when the line is not made of
// captions of the page (at least two, each naming a column of its own, empty fields naming none).
std::optional<std::vector<int32_t>> CaptionColumns(cuiSheetListing& listing,
                                                   const std::vector<std::string>& fields) {
    if (listing.Sheet().FixedRows() == 0 || fields.size() < 2) return std::nullopt;
    std::vector<std::string> captions;
    for (int32_t c = 0; c < listing.ColCount(); ++c)
        captions.push_back(CaptionKey(listing.ColumnCaption(c)));
    std::vector<int32_t> columns;
    std::vector<bool> taken(captions.size(), false);
    int32_t named = 0;
    for (const std::string& field : fields) {
        const std::string key = CaptionKey(field);
        if (key.empty()) {
            columns.push_back(-1);
            continue;
        }
        const auto found = std::find_if(captions.begin(), captions.end(), [&](const auto& c) {
            return c == key && !taken[static_cast<size_t>(&c - captions.data())];
        });
        if (found == captions.end()) return std::nullopt;
        const auto column = static_cast<int32_t>(found - captions.begin());
        taken[static_cast<size_t>(column)] = true;
        columns.push_back(column);
        ++named;
    }
    if (named < 2) return std::nullopt;
    return columns;
}

}  // namespace

std::string CopyRowsText(cuiSheetListing& listing, const std::vector<int32_t>& rows) {
    std::vector<std::vector<std::string>> table;
    table.emplace_back();
    for (int32_t c = 0; c < listing.ColCount(); ++c)
        table.back().push_back(listing.ColumnCaption(c));
    for (const int32_t row : rows) {
        if (row < 0 || row >= listing.RowCount()) continue;
        table.emplace_back();
        for (int32_t c = 0; c < listing.ColCount(); ++c)
            table.back().push_back(std::string(TrimBlanks(listing.Text(c, row))));
    }
    return TabText(table);
}

std::string CopyBlockText(cuiSheetListing& listing, int32_t left, int32_t top, int32_t right,
                          int32_t bottom) {
    std::vector<std::vector<std::string>> table;
    for (int32_t r = std::max(top, 0); r <= std::min(bottom, listing.RowCount() - 1); ++r) {
        table.emplace_back();
        for (int32_t c = std::max(left, 0); c <= std::min(right, listing.ColCount() - 1); ++c)
            table.back().push_back(std::string(TrimBlanks(listing.Text(c, r))));
    }
    return TabText(table);
}

datPasteResult PasteText(cuiSheetListing& listing, int32_t col, int32_t row, std::string_view text,
                         cuiWindowlessHost& host) {
    datPasteResult result;
    const int32_t rowsLeft = std::max(listing.RowCount() - row, 0);
    // One more row than the page can take, for a line of captions.
    const datTabTable table = ReadTabText(text, static_cast<size_t>(rowsLeft) + 1,
                                          static_cast<size_t>(listing.ColCount()));
    std::vector<int32_t> columns;
    size_t first = 0;
    if (!table.rows.empty()) {
        if (const auto named = CaptionColumns(listing, table.rows.front())) {
            columns = *named;
            first = 1;
            result.captionsSkipped = true;
        }
    }
    const size_t dataRows = table.rows.size() - first + table.rowsBeyond;
    if (dataRows > static_cast<size_t>(rowsLeft)) {
        result.firstRowCut = rowsLeft + 1;
        result.rowsCut = static_cast<int32_t>(dataRows - static_cast<size_t>(rowsLeft));
    }
    // Where each field of a row goes: by the captions, else from col rightwards.
    const auto columnOf = [&](size_t field) -> int32_t {
        if (first == 0) return col + static_cast<int32_t>(field);
        return field < columns.size() ? columns[field] : listing.ColCount();
    };
    for (size_t t = first; t < table.rows.size(); ++t) {
        const int32_t r = row + static_cast<int32_t>(t - first);
        if (r >= listing.RowCount()) break;
        const std::vector<std::string>& fields = table.rows[t];
        for (size_t f = 0; f < fields.size(); ++f) {
            const int32_t c = columnOf(f);
            if (c >= listing.ColCount()) {
                result.columnsCut =
                    std::max(result.columnsCut, static_cast<int32_t>(fields.size() - f));
                break;
            }
            if (c < 0) continue;
            const std::string& given = fields[f];
            if (ShowsGiven(listing.Text(c, r), given)) continue;
            const datCellApply apply = ApplyCellText(listing, c, r, given, host);
            if (apply.result == clsCellApply::kTaken) {
                ++result.changed;
                continue;
            }
            result.reports.push_back({c, r, r - listing.Sheet().FixedRows() + 1,
                                      listing.RowCaption(r), listing.ColumnCaption(c), apply.result,
                                      given, apply.shown, apply.problem});
        }
    }
    // A row with fields past those read had as many read as the page has columns: those from
    // col on were counted above, the unread ones are more.
    if (table.fieldsBeyond > 0) {
        result.columnsCut = std::max(
            result.columnsCut, static_cast<int32_t>(table.fieldsBeyond) + (first == 0 ? col : 0));
    }
    return result;
}
