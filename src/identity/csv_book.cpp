/*
 * Reads a CSV address book into entries and writes rows back out as CSV. ReadCsvBook takes the
 * header record from cmcCsvReader and maps its name, MMSI and type captions to column indexes with
 * ColumnsOf. It then turns each later record into a datBookEntry through FieldAt. The caller's
 * vector is assigned only after the whole text is read without a fault, so on a fault it keeps
 * what it held. CsvOfBook writes a fixed header, then one CsvRecordLine per row.
 */
#include "identity/csv_book.h"

#include <optional>

#include "base/csv_text.h"
#include "platform/text_pieces.h"

namespace {

struct Columns {
    std::optional<size_t> name;
    std::optional<size_t> mmsi;
    std::optional<size_t> type;
};

// Captions are compared in lower case, so "MMSI" and "Mmsi" both match. When a caption repeats,
// only its first column counts: header "name,mmsi,Name" maps name to column 0.
Columns ColumnsOf(const datCsvRecord& header) {
    Columns columns;
    for (size_t i = 0; i < header.fields.size(); ++i) {
        const std::string caption = LowerAscii(header.fields[i]);
        std::optional<size_t>* column = caption == "name"   ? &columns.name
                                        : caption == "mmsi" ? &columns.mmsi
                                        : caption == "type" ? &columns.type
                                                            : nullptr;
        if (column != nullptr && !*column) *column = i;
    }
    return columns;
}

// A row shorter than the header gives "" for the columns it lacks instead of failing, and a book
// without a type column gives "" for every type.
std::string FieldAt(const datCsvRecord& record, std::optional<size_t> column) {
    if (!column || *column >= record.fields.size()) return {};
    return record.fields[*column];
}

}  // namespace

dst_BookRead ReadCsvBook(std::string_view text, std::vector<datBookEntry>& entries) {
    // Blank rows are skipped, the header's before it too.
    cmcCsvReader rows(text);
    const std::optional<datCsvRecord> header = rows.Next();
    // A quote left open in the header is reported at the line the reader records, before the text
    // is judged empty.
    if (rows.OpenQuoteLine() != 0) return {clsBookFault::kOpenQuote, rows.OpenQuoteLine()};
    if (!header) return {clsBookFault::kEmpty, 1};
    const Columns columns = ColumnsOf(*header);
    // Type is optional, but a header without name or MMSI makes the whole book unreadable,
    // reported at the header's line.
    if (!columns.name || !columns.mmsi) return {clsBookFault::kNoColumns, header->line};
    std::vector<datBookEntry> read;
    while (const std::optional<datCsvRecord> record = rows.Next()) {
        datBookEntry entry{record->line, FieldAt(*record, columns.name),
                           FieldAt(*record, columns.mmsi), FieldAt(*record, columns.type), true};
        // A row with nothing in the book's columns is a spacer, not an entry.
        if (entry.name.empty() && entry.mmsi.empty() && entry.type.empty()) continue;
        read.push_back(std::move(entry));
    }
    // A quote left open in a later row is known only once the reader is exhausted, so no entries
    // are handed out in that case.
    if (rows.OpenQuoteLine() != 0) return {clsBookFault::kOpenQuote, rows.OpenQuoteLine()};
    entries = std::move(read);
    return {};
}

std::string CsvOfBook(const std::vector<datBookRow>& rows) {
    std::string csv = CsvRecordLine({"Name", "MMSI", "Type"});
    for (const datBookRow& row : rows)
        csv += CsvRecordLine({row.name, row.mmsi, row.type});
    return csv;
}
