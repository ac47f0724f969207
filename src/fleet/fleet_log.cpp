/*
 * Reads and writes the fleet job log as CSV through one table of columns, each tied to a text
 * field of datFleetLogEntry by a member pointer. The verdict is the one column without a field.
 * ReadFleetLog maps the header's names onto that table, requires the key and verdict columns, and
 * then fills one entry per record. FleetLogText writes the header and the entries in the table's
 * order. LatestVerdict answers from the entries that were read.
 */
#include "fleet/fleet_log.h"

#include <array>

#include "base/csv_text.h"
#include "platform/text_pieces.h"

namespace {

// The words follow the order of clsFleetVerdict's values, so the value is the index: kVerified, 1,
// is "verified". FleetVerdictWord and FleetVerdictOf both depend on this order.
constexpr const char* kVerdictWords[] = {"writing", "verified", "refused", "failed", "cancelled"};

// The log's columns in the order it writes them, each with the entry's field.
struct LogColumn {
    const char* name;
    // A null pointer marks the verdict column. The reader collects that column into a local
    // string, and the writer takes it from FleetVerdictWord.
    std::string datFleetLogEntry::*field;  // none for the verdict, which is not a text
};

constexpr const char* kVerdictColumn = "verdict";
// This order is the order FleetLogText writes; the reader finds columns by name instead.
const LogColumn kColumns[] = {
    {"time", &datFleetLogEntry::time},
    {"port", &datFleetLogEntry::port},
    {"key", &datFleetLogEntry::key},
    {"mmsi_before", &datFleetLogEntry::mmsiBefore},
    {"mmsi_after", &datFleetLogEntry::mmsiAfter},
    {"atis_after", &datFleetLogEntry::atisAfter},
    {"backup", &datFleetLogEntry::backup},
    {kVerdictColumn, nullptr},
    {"reason", &datFleetLogEntry::reason},
    {"differences", &datFleetLogEntry::differences},
};
constexpr size_t kColumnCount = std::size(kColumns);

// Which of the log's columns each field of the header is; kColumnCount for one it does not have.
std::vector<size_t> HeaderColumns(const std::vector<std::string>& header) {
    std::vector<size_t> columns;
    for (const std::string& name : header) {
        size_t column = 0;
        // Names are lowered first, so "Key" matches "key". An unknown name maps to kColumnCount:
        // the header "time,notes" gives {0, 10}.
        while (column < kColumnCount && LowerAscii(name) != kColumns[column].name)
            ++column;
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

const char* FleetVerdictWord(clsFleetVerdict verdict) {
    return kVerdictWords[static_cast<size_t>(verdict)];
}

std::optional<clsFleetVerdict> FleetVerdictOf(std::string_view word) {
    for (size_t i = 0; i < std::size(kVerdictWords); ++i) {
        if (word == kVerdictWords[i]) return static_cast<clsFleetVerdict>(i);
    }
    return std::nullopt;
}

dst_FleetLogRead ReadFleetLog(std::string_view text, std::vector<datFleetLogEntry>& entries) {
    entries.clear();
    dst_FleetLogRead read;
    // Clearing the entries on every fault means the caller never sees part of a log.
    const auto fail = [&](clsFleetLogFault fault, int32_t line) {
        entries.clear();
        read.fault = fault;
        read.line = line;
        return read;
    };
    cmcCsvReader reader(text);
    const std::optional<datCsvRecord> header = reader.Next();
    // No header means an empty log, unless a quote left open swallowed the whole text.
    if (!header) {
        if (reader.OpenQuoteLine() != 0)
            return fail(clsFleetLogFault::kOpenQuote, reader.OpenQuoteLine());
        return read;
    }
    // A job log names at least the columns that carry its state.
    const std::vector<size_t> columns = HeaderColumns(header->fields);
    std::array<bool, kColumnCount> named{};
    for (const size_t column : columns) {
        if (column < kColumnCount) named[column] = true;
    }
    for (size_t column = 0; column < kColumnCount; ++column) {
        // Only the key and verdict columns are required; any other column may be absent and stays
        // empty in every entry.
        const std::string name = kColumns[column].name;
        if ((name == "key" || name == kVerdictColumn) && !named[column])
            return fail(clsFleetLogFault::kNotLog, header->line);
    }

    while (std::optional<datCsvRecord> record = reader.Next()) {
        datFleetLogEntry entry;
        entry.line = record->line;
        std::string verdict;
        // Fields beyond the header are dropped. A short record leaves its remaining fields empty,
        // and an empty verdict matches no word, so it fails as kBadVerdict.
        for (size_t i = 0; i < record->fields.size() && i < columns.size(); ++i) {
            if (columns[i] >= kColumnCount) continue;
            std::string& value =
                kColumns[columns[i]].field != nullptr ? entry.*kColumns[columns[i]].field : verdict;
            // If the header names a column twice, the later field wins, because fields are taken
            // left to right.
            value = std::move(record->fields[i]);
        }
        const std::optional<clsFleetVerdict> known = FleetVerdictOf(verdict);
        if (!known) return fail(clsFleetLogFault::kBadVerdict, record->line);
        entry.verdict = *known;
        entries.push_back(std::move(entry));
    }
    // A quote still open at the end fails the whole read, even though records before it were
    // parsed.
    if (reader.OpenQuoteLine() != 0)
        return fail(clsFleetLogFault::kOpenQuote, reader.OpenQuoteLine());
    return read;
}

std::string FleetLogText(const std::vector<datFleetLogEntry>& entries) {
    std::vector<std::string> fields;
    for (const LogColumn& column : kColumns)
        fields.push_back(column.name);
    // The header is always written, so a log with no entries becomes a header line alone.
    std::string text = CsvRecordLine(fields);
    for (const datFleetLogEntry& entry : entries) {
        fields.clear();
        for (const LogColumn& column : kColumns) {
            fields.push_back(column.field != nullptr ? entry.*column.field
                                                     : FleetVerdictWord(entry.verdict));
        }
        text += CsvRecordLine(fields);
    }
    return text;
}

std::optional<clsFleetVerdict> LatestVerdict(const std::vector<datFleetLogEntry>& entries,
                                             const std::string& key) {
    // Searching from the end makes the latest line win: "writing" then "verified" for one key
    // gives verified.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->key == key) return entry->verdict;
    }
    return std::nullopt;
}
