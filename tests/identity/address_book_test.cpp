// Reading and writing address books: CSV as spreadsheets write it and vCards as address books and
// phones exchange them, with the hostile inputs each format meets, and the round trip of what the
// program writes.
#include <gtest/gtest.h>

#include "identity/address_book.h"
#include "identity/csv_book.h"
#include "identity/vcard_book.h"

namespace {

// Reads the bytes into a fresh book and returns it even when reading fails, so a failure shows up
// as a failed expectation carrying the fault code and line, followed by whatever the book then
// holds.
datAddressBook Read(const std::string& bytes) {
    datAddressBook book;
    const dst_BookRead read = ReadAddressBook(bytes, book);
    EXPECT_TRUE(read.Ok()) << "fault " << static_cast<int>(read.fault) << " line " << read.line;
    return book;
}

// The fifth member is always true here. A card that yields no MMSI is written out in full with
// false in the vCard test below.
datBookEntry Entry(int32_t line, const std::string& name, const std::string& mmsi,
                   const std::string& type = "") {
    return {line, name, mmsi, type, true};
}

TEST(CsvBook, QuotesSeparatorsAndLineBreaksAreReadAsSpreadsheetsWriteThem) {
    const std::string csv =
        "\xEF\xBB\xBF"  // a byte-order mark, as spreadsheets write before UTF-8
        "Name,MMSI,Type\r\n"
        "Harbour Master, 002111240 ,Individual\r\n"
        "\r\n"
        "\"Smith, John\",211234560,\r\n"
        "\"Two\r\nLines\",211234561\r\n"
        "\"Say \"\"Ahoy\"\"\" ,\"211 234 562\",Group\r\n"
        ",,\r\n"
        "last line without end,211234563";
    const datAddressBook book = Read(csv);
    EXPECT_EQ(book.format, clsBookFormat::kCsv);
    EXPECT_FALSE(book.readAsLatin1);
    const std::vector<datBookEntry> expected = {
        Entry(2, "Harbour Master", "002111240", "Individual"),
        Entry(4, "Smith, John", "211234560"),
        Entry(5, "Two\r\nLines", "211234561"),
        Entry(7, "Say \"Ahoy\"", "211 234 562", "Group"),
        Entry(9, "last line without end", "211234563"),
    };
    // The comparison covers whole entries, line numbers included.
    EXPECT_EQ(book.entries, expected);
}

// The header row picks the separator and finds Name, MMSI and Type in any order and any case, and
// other columns are passed over. The short row ends after the MMSI column, so its name and type
// come out empty.
TEST(CsvBook, SemicolonsColumnOrderCaseAndOtherColumnsAreTaken) {
    const datAddressBook book = Read(
        "Notes;TYPE;mmsi;Phone;NAME\n"
        "a note;group;021100000;+49 40 123;Fleet\n"
        "short row;;211234560\n");
    const std::vector<datBookEntry> expected = {
        Entry(2, "Fleet", "021100000", "group"),
        Entry(3, "", "211234560"),
    };
    EXPECT_EQ(book.entries, expected);
}

TEST(CsvBook, AFileThatIsNotUtf8IsReadAsLatin1AndSaysSo) {
    // The lone byte after the M does not form valid UTF-8, so the whole file falls back to Latin-1
    // and is converted.
    const datAddressBook book = Read("Name,MMSI\nM\xFCller,211234560\n");
    EXPECT_TRUE(book.readAsLatin1);
    ASSERT_EQ(book.entries.size(), 1u);
    EXPECT_EQ(book.entries[0].name, "M\xC3\xBCller");  // UTF-8 from here on
}

TEST(CsvBook, ABookWithoutItsColumnsOrWithAnOpenQuoteCannotBeRead) {
    const struct {
        std::string text;
        clsBookFault fault;
        int32_t line;
    } cases[] = {
        {"", clsBookFault::kEmpty, 1},
        {"\xEF\xBB\xBF", clsBookFault::kEmpty, 1},
        {"\r\n\r\n  \n", clsBookFault::kEmpty, 1},
        {"Bob,211234560\n", clsBookFault::kNoColumns, 1},
        {"\n\nName,Phone\nBob,123\n", clsBookFault::kNoColumns, 3},
        {"MMSI\n211234560\n", clsBookFault::kNoColumns, 1},
        {"Name,MMSI\nBob,211234560\n\"Ann,211234561\nCarl,211234562\n", clsBookFault::kOpenQuote,
         3},
        {"\"Name,MMSI\n", clsBookFault::kOpenQuote, 1},
    };
    for (const auto& c : cases) {
        datAddressBook book;
        // The entry put in beforehand shows that a failed read leaves the book's entries
        // untouched.
        book.entries = {Entry(1, "kept", "1")};
        const dst_BookRead read = ReadAddressBook(c.text, book);
        EXPECT_EQ(read.fault, c.fault) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
        // Nothing of an unreadable book is taken.
        EXPECT_EQ(book.entries.size(), 1u) << c.text;
    }
}

TEST(CsvBook, HugeFieldsAndManyLinesAreReadWhole) {
    std::string csv = "Name,MMSI\n\"" + std::string(1 << 20, 'A') + "\",211234560\n";
    for (int i = 0; i < 10000; ++i)
        csv += "Boat " + std::to_string(i) + "," + std::to_string(211000000 + i) + "\n";
    const datAddressBook book = Read(csv);
    ASSERT_EQ(book.entries.size(), 10001u);
    EXPECT_EQ(book.entries[0].name.size(), size_t{1} << 20);
    EXPECT_EQ(book.entries.back(), Entry(10002, "Boat 9999", "211009999"));
}

// Each entry carries the line of the property that gave its MMSI: 7, then 12 and 13, then 18. A
// card with no MMSI carries its BEGIN line, 20. A fold drops one leading blank or tab, so "
// Master of" continues as " Master of". Property names are matched in any case and group prefixes
// such as item1. are ignored. A type given after the MMSIs still applies to each entry of its
// card.
TEST(VCardBook, CardsGiveTheirNameAndEveryMmsiWhateverTheirForm) {
    const std::string vcards =
        "BEGIN:VCARD\r\n"
        "VERSION:3.0\r\n"
        "FN:Harbour\r\n"
        "  Master of\r\n"
        "\t the Port\r\n"  // folded twice: a blank and a tab begin the continued lines
        "TEL;TYPE=work:+49 40 123\r\n"
        "X-MMSI:002111240\r\n"
        "END:VCARD\r\n"
        "begin:vcard\n"
        "version:4.0\n"
        "fn:Smith\\, John\\; Jr.\n"
        "item1.TEL;VALUE=uri:mmsi:211 234 560\n"
        "item2.x-mmsi:823456789\n"  // a handheld: two MMSIs, two entries
        "X-DSC-TYPE:Individual\n"
        "end:vcard\n"
        "BEGIN:VCARD\n"
        "N:Doe;Jane;;;\n"  // no FN: the name is taken from N
        "X-MMSI:211234561\n"
        "END:VCARD\n"
        "BEGIN:VCARD\n"
        "FN:Only a phone\n"
        "TEL:+49 40 456\n"
        "END:VCARD\n";
    const datAddressBook book = Read(vcards);
    EXPECT_EQ(book.format, clsBookFormat::kVCard);
    const std::vector<datBookEntry> expected = {
        Entry(7, "Harbour Master of the Port", "002111240"),
        Entry(12, "Smith, John; Jr.", "211 234 560", "Individual"),
        Entry(13, "Smith, John; Jr.", "823456789", "Individual"),
        Entry(18, "Jane Doe", "211234561"),
        {20, "Only a phone", "", "", false},
    };
    EXPECT_EQ(book.entries, expected);
}

TEST(VCardBook, ACardWithoutItsEndCannotBeRead) {
    const struct {
        std::string text;
        int32_t line;
    } cases[] = {
        {"BEGIN:VCARD\nFN:A\nX-MMSI:211234560\n", 1},
        {"BEGIN:VCARD\nFN:A\nEND:VCARD\nBEGIN:VCARD\nBEGIN:VCARD\nEND:VCARD\n", 4},
    };
    for (const auto& c : cases) {
        datAddressBook book;
        const dst_BookRead read = ReadAddressBook(c.text, book);
        EXPECT_EQ(read.fault, clsBookFault::kCardNotEnded) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
        EXPECT_TRUE(book.entries.empty()) << c.text;
    }
}

// What the program writes reads back to the same entries, whatever characters they hold.
const std::vector<datBookRow> kTrickyRows = {
    {"HARBOUR MA", "002111240", "Individual"},
    {"SMITH, J", "211234560", ""},
    {"A;B\\C\"D", "211234561", "Group"},
    {" BLANKS ", "211234562", "Individual"},
    {"M\xC3\xBCller " + std::string(80, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9", "211234563",
     "Individual"},
};

// The rows hold commas, semicolons, backslashes, quotes, blanks at both ends and a name of more
// than 80 bytes with multibyte characters, which forces vCard folding.
TEST(AddressBookFormats, CsvAndVCardsReadBackToTheRowsWritten) {
    for (const bool vcard : {false, true}) {
        const std::string text = vcard ? VCardsOfBook(kTrickyRows) : CsvOfBook(kTrickyRows);
        const datAddressBook book = Read(text);
        EXPECT_EQ(book.format, vcard ? clsBookFormat::kVCard : clsBookFormat::kCsv);
        ASSERT_EQ(book.entries.size(), kTrickyRows.size()) << text;
        for (size_t i = 0; i < kTrickyRows.size(); ++i) {
            // A vCard's name loses the blanks at its ends, as every vCard reader trims them.
            const std::string name = vcard && i == 3 ? "BLANKS" : kTrickyRows[i].name;
            EXPECT_EQ(book.entries[i].name, name) << text;
            EXPECT_EQ(book.entries[i].mmsi, kTrickyRows[i].mmsi) << text;
            EXPECT_EQ(book.entries[i].type, kTrickyRows[i].type) << text;
        }
    }
}

// Each line is measured without its CRLF, and start reaching the text's size shows that the text
// ends on a CRLF. An empty book still gets the CSV header.
TEST(AddressBookFormats, VCardLinesAreFoldedWithinSeventyFiveBytesAndEndWithCrLf) {
    const std::string text = VCardsOfBook(kTrickyRows);
    size_t start = 0;
    for (size_t end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        EXPECT_LE(end - start, 75u) << text.substr(start, end - start);
        start = end + 2;
    }
    EXPECT_EQ(start, text.size());
    EXPECT_EQ(CsvOfBook({}), "Name,MMSI,Type\r\n");
}

}  // namespace
