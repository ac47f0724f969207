// Reads arbitrary texts as a CSV address book, and as any book file. The readers never crash; a
// fault says where; what the CSV reader reads, written out again as export writes it, reads back
// to the same entries, so that an exported book imports into the rows it came from.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_require.h"
#include "identity/address_book.h"
#include "identity/csv_book.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    datAddressBook book;
    const dst_BookRead any = ReadAddressBook(text, book);
    Require(any.Ok() || any.line >= 1);

    std::vector<datBookEntry> entries;
    const dst_BookRead read = ReadCsvBook(text, entries);
    if (!read.Ok()) {
        Require(read.line >= 1 && entries.empty());
        return 0;
    }
    std::vector<datBookRow> rows;
    for (const datBookEntry& entry : entries) {
        Require(entry.line >= 2 && entry.hasMmsi);
        Require(!entry.name.empty() || !entry.mmsi.empty() || !entry.type.empty());
        rows.push_back({entry.name, entry.mmsi, entry.type});
    }
    std::vector<datBookEntry> again;
    Require(ReadCsvBook(CsvOfBook(rows), again).Ok());
    Require(again.size() == entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        Require(again[i].name == entries[i].name && again[i].mmsi == entries[i].mmsi &&
                again[i].type == entries[i].type);
    }
    return 0;
}
