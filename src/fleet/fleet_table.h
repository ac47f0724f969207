#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The table of radios of a fleet job: a CSV file (see base/csv_text.h) whose header row names its
// columns, then one row per radio. Each row gives the identities that radio is to hold; the rest
// of its memory comes from the job's template.
//
//   key          the radio's name for the people who program and use it ("boat-07"), unique
//   mmsi         its own MMSI, nine digits (blanks and dashes between them are allowed)
//   atis         its ATIS identity, ten digits; optional
//   group1..4    its DSC group IDs, for models that have them; optional
//   addressbook  a CSV address book per radio; read so that a job can refuse it with a reason
//                (a job writes the template's DSC individual IDs to every radio)
//
// Column names are read without regard to letter case; key and mmsi must be there, any other
// name is a mistake worth stopping for (a misspelt "atsi" column would silently leave every radio
// without its ATIS identity).

enum class clsFleetColumn : int32_t {
    kKey,
    kMmsi,
    kAtis,
    kGroup1,
    kGroup2,
    kGroup3,
    kGroup4,
    kAddressBook,
};
constexpr int32_t kFleetColumnCount = static_cast<int32_t>(clsFleetColumn::kAddressBook) + 1;
constexpr int32_t kFleetGroupCount = 4;

// The column's name in the header, in lower case.
const char* FleetColumnName(clsFleetColumn column);

// One radio as the table gives it; texts as written (UTF-8), without the blanks around them.
struct datFleetRow {
    int32_t line = 0;  // the table's line where the row begins, from 1
    std::string key;
    std::string mmsi;
    std::string atis;
    std::array<std::string, kFleetGroupCount> groups;
    std::string addressBook;
    // More fields than the header names: a separator inside a key that lacks its quotes.
    bool extraFields = false;
};

struct datFleetTable {
    std::array<bool, kFleetColumnCount> hasColumn{};
    std::vector<datFleetRow> rows;

    bool Has(clsFleetColumn column) const { return hasColumn[static_cast<size_t>(column)]; }
    bool HasGroups() const;
};

// Why a table cannot be read at all; nothing of it is used then.
enum class clsFleetTableFault {
    kNone,
    kEmpty,          // no line with any text
    kNoKey,          // the header names no key column
    kNoMmsi,         // the header names no mmsi column
    kUnknownColumn,  // the header names a column the table does not have (column says which)
    kColumnTwice,    // the header names a column twice (column says which)
    kOpenQuote,      // a quote is not closed before the end of the file
    kNoRows,         // a header without any row
};

struct dst_FleetTableRead {
    clsFleetTableFault fault = clsFleetTableFault::kNone;
    int32_t line = 0;    // where the fault lies, from 1
    std::string column;  // kUnknownColumn, kColumnTwice: the name as written
    bool Ok() const { return fault == clsFleetTableFault::kNone; }
};

// Reads the table's text (UTF-8, with or without a byte-order mark).
dst_FleetTableRead ReadFleetTable(std::string_view text, datFleetTable& table);
