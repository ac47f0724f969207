/*
 * Turns the CSV text of a fleet table into a datFleetTable. The header row is matched against the
 * fixed column names, then each later record is spread into a row by those columns. A fault at any
 * point empties the table and reports the line, and the column where one is named. kColumnNames
 * must keep clsFleetColumn's order, since ColumnNamed, CellOf's callers and FleetColumnName all
 * index it by the enum's value.
 */
#include "fleet/fleet_table.h"

#include <optional>

#include "base/csv_text.h"
#include "platform/text_pieces.h"

namespace {

constexpr const char* kColumnNames[kFleetColumnCount] = {
    "key", "mmsi", "atis", "group1", "group2", "group3", "group4", "addressbook",
};

// Compares in lower case, so "MMSI", "Mmsi" and "mmsi" all give kMmsi; a name not in kColumnNames
// gives nullopt.
std::optional<clsFleetColumn> ColumnNamed(std::string_view name) {
    const std::string lower = LowerAscii(name);
    for (int32_t i = 0; i < kFleetColumnCount; ++i) {
        if (lower == kColumnNames[i]) return static_cast<clsFleetColumn>(i);
    }
    return std::nullopt;
}

std::string& CellOf(datFleetRow& row, clsFleetColumn column) {
    switch (column) {
        case clsFleetColumn::kKey:
            return row.key;
        case clsFleetColumn::kMmsi:
            return row.mmsi;
        case clsFleetColumn::kAtis:
            return row.atis;
        case clsFleetColumn::kAddressBook:
            return row.addressBook;
        // The four group columns land here: kGroup3 is 5 and kGroup1 is 3, so kGroup3 goes to
        // groups[2].
        default:
            return row
                .groups[static_cast<size_t>(column) - static_cast<size_t>(clsFleetColumn::kGroup1)];
    }
}

}  // namespace

const char* FleetColumnName(clsFleetColumn column) {
    return kColumnNames[static_cast<size_t>(column)];
}

bool datFleetTable::HasGroups() const {
    return Has(clsFleetColumn::kGroup1) || Has(clsFleetColumn::kGroup2) ||
           Has(clsFleetColumn::kGroup3) || Has(clsFleetColumn::kGroup4);
}

dst_FleetTableRead ReadFleetTable(std::string_view text, datFleetTable& table) {
    // Emptied first, so a table passed in with rows never keeps any of them, whether the read
    // succeeds or not.
    table = {};
    dst_FleetTableRead read;
    cmcCsvReader reader(text);
    // Empties the table again, so rows read before a late fault such as an open quote are never
    // used.
    const auto fail = [&](clsFleetTableFault fault, int32_t line, std::string column = "") {
        table = {};
        read.fault = fault;
        read.line = line;
        read.column = std::move(column);
        return read;
    };

    const std::optional<datCsvRecord> header = reader.Next();
    if (!header) {
        // No header record: a nonzero OpenQuoteLine means the reader stopped inside a quote;
        // otherwise the text has no record at all.
        if (reader.OpenQuoteLine() != 0)
            return fail(clsFleetTableFault::kOpenQuote, reader.OpenQuoteLine());
        return fail(clsFleetTableFault::kEmpty, 1);
    }
    // An unnamed column (a spreadsheet's trailing separator) is no column.
    std::vector<std::optional<clsFleetColumn>> columns;
    for (const std::string& name : header->fields) {
        if (name.empty()) {
            columns.push_back(std::nullopt);
            continue;
        }
        const std::optional<clsFleetColumn> column = ColumnNamed(name);
        if (!column) return fail(clsFleetTableFault::kUnknownColumn, header->line, name);
        // "MMSI,mmsi" stops here with column "mmsi", the second name as written.
        if (table.Has(*column)) return fail(clsFleetTableFault::kColumnTwice, header->line, name);
        table.hasColumn[static_cast<size_t>(*column)] = true;
        columns.push_back(column);
    }
    // Checked after the whole header, so an unknown or doubled column is reported before a missing
    // key or mmsi.
    if (!table.Has(clsFleetColumn::kKey)) return fail(clsFleetTableFault::kNoKey, header->line);
    if (!table.Has(clsFleetColumn::kMmsi)) return fail(clsFleetTableFault::kNoMmsi, header->line);

    while (std::optional<datCsvRecord> record = reader.Next()) {
        datFleetRow row;
        row.line = record->line;
        // A record shorter than the header leaves its last cells empty. With the header
        // "key,mmsi," the record "boat-07,211234560,x" sets extraFields, while
        // "boat-07,211234560," does not.
        for (size_t i = 0; i < record->fields.size(); ++i) {
            if (i < columns.size() && columns[i]) {
                CellOf(row, *columns[i]) = std::move(record->fields[i]);
            } else {
                // Fields that hold nothing are a spreadsheet's trailing separators.
                row.extraFields = row.extraFields || !record->fields[i].empty();
            }
        }
        table.rows.push_back(std::move(row));
    }
    // Checked after the loop, since an unclosed quote also ends Next's records.
    if (reader.OpenQuoteLine() != 0)
        return fail(clsFleetTableFault::kOpenQuote, reader.OpenQuoteLine());
    if (table.rows.empty()) return fail(clsFleetTableFault::kNoRows, header->line);
    return read;
}
