/*
 * Reads an address book file's bytes into entries. BookText strips a UTF-8 byte-order mark and
 * converts text that is not UTF-8 from Latin-1. The first non-blank characters then choose between
 * the vCard reader and the CSV reader. The book is filled only when the reader reports no fault.
 */
#include "identity/address_book.h"

#include <cctype>

#include "identity/csv_book.h"
#include "identity/vcard_book.h"
#include "platform/utf8_text.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kCardBegin = "BEGIN:VCARD";

// Whether the text's first characters other than blanks and line breaks open a vCard.
bool IsVCardText(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Empty or all-blank text, or too little text after the blanks, is read as CSV.
    if (first == std::string_view::npos || text.size() - first < kCardBegin.size()) return false;
    for (size_t i = 0; i < kCardBegin.size(); ++i) {
        // Only the text is upper-cased; the constant is already upper case, so "begin:vCard"
        // matches.
        if (std::toupper(static_cast<unsigned char>(text[first + i])) != kCardBegin[i])
            return false;
    }
    return true;
}

}  // namespace

std::string BookText(std::string_view bytes, bool& readAsLatin1) {
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        bytes.remove_prefix(kByteOrderMark.size());
    // The check runs after the mark is gone, so the mark's bytes do not count toward it.
    readAsLatin1 = !IsUtf8(bytes);
    return readAsLatin1 ? Utf8FromLatin1(std::string(bytes)) : std::string(bytes);
}

dst_BookRead ReadAddressBook(std::string_view bytes, datAddressBook& book) {
    bool latin1 = false;
    const std::string text = BookText(bytes, latin1);
    const bool vcard = IsVCardText(text);
    std::vector<datBookEntry> entries;
    const dst_BookRead read = vcard ? ReadVCardBook(text, entries) : ReadCsvBook(text, entries);
    // On a fault, book keeps whatever it held before.
    if (!read.Ok()) return read;
    book.format = vcard ? clsBookFormat::kVCard : clsBookFormat::kCsv;
    book.readAsLatin1 = latin1;
    book.entries = std::move(entries);
    return read;
}
