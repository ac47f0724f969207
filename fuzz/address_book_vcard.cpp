// Reads arbitrary texts as vCards. The reader never crashes; a fault says where; what it reads,
// written out again as export writes it, reads back to the same entries.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_require.h"
#include "identity/vcard_book.h"

namespace {

// An entry without an MMSI and one with an empty MMSI are alike to the import: no MMSI.
bool GivesMmsi(const datBookEntry& entry) {
    return entry.hasMmsi && !entry.mmsi.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<datBookEntry> entries;
    const dst_BookRead read = ReadVCardBook(text, entries);
    if (!read.Ok()) {
        Require(read.line >= 1 && entries.empty());
        return 0;
    }
    std::vector<datBookRow> rows;
    for (const datBookEntry& entry : entries) {
        Require(entry.line >= 1);
        rows.push_back({entry.name, GivesMmsi(entry) ? entry.mmsi : "", entry.type});
    }
    const std::string written = VCardsOfBook(rows);
    std::vector<datBookEntry> again;
    Require(ReadVCardBook(written, again).Ok());
    Require(again.size() == entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        Require(again[i].name == entries[i].name && again[i].type == entries[i].type &&
                GivesMmsi(again[i]) == GivesMmsi(entries[i]) &&
                (!GivesMmsi(entries[i]) || again[i].mmsi == entries[i].mmsi));
    }
    return 0;
}
