#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The DSC address book as other programs keep it: a CSV table (columns name, MMSI and an
// optional type, under a header row) or vCards (a contact's FN and its MMSI in an X-MMSI property
// or a TEL value "mmsi:" and nine digits). Reading takes each entry as the file writes it; the
// radio's rules (nine digits, ten channel-name characters, the address types) apply only when
// the book is imported into an image (address_book_import.h).

// One entry as the book gives it.
struct datBookEntry {
    int32_t line = 0;  // the file's line where it is written, from 1
    // As written (UTF-8); the blanks around a field that is not in quotes are not part of it.
    std::string name;
    std::string mmsi;
    std::string type;     // empty when the book gives none
    bool hasMmsi = true;  // false for a contact that gives no MMSI at all

    bool operator==(const datBookEntry& other) const = default;
};

enum class clsBookFormat { kCsv, kVCard };

struct datAddressBook {
    clsBookFormat format = clsBookFormat::kCsv;
    // The file was not UTF-8 and was read as Latin-1, each byte one character.
    bool readAsLatin1 = false;
    std::vector<datBookEntry> entries;
};

// Why a book cannot be read at all; then nothing of it is used.
enum class clsBookFault {
    kNone,
    kEmpty,         // no line with any text
    kNoColumns,     // CSV: the first line does not name a name and an MMSI column
    kOpenQuote,     // CSV: a quote is not closed before the end of the file
    kCardNotEnded,  // vCard: a card has no END:VCARD
};

struct dst_BookRead {
    clsBookFault fault = clsBookFault::kNone;
    int32_t line = 0;  // where the fault lies, from 1
    bool Ok() const { return fault == clsBookFault::kNone; }
};

// Reads a book file whole: a leading UTF-8 byte-order mark is skipped; a file that is not UTF-8 is
// read as Latin-1 (and said so); a file whose first text is BEGIN:VCARD is read as vCards, any
// other as CSV.
dst_BookRead ReadAddressBook(std::string_view bytes, datAddressBook& book);

// The text of a book file (UTF-8, without a byte-order mark) and whether it was Latin-1.
std::string BookText(std::string_view bytes, bool& readAsLatin1);

// One entry of the radio's book as it is written out: texts in UTF-8.
struct datBookRow {
    std::string name;
    std::string mmsi;
    std::string type;
};
