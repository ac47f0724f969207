// The CSV that export writes and import reads: every row comes back where it was written.
#include "sheet_text_format.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The rows given here become the first of two sheets, and each case is named by its description.
struct RoundTripCase {
    const char* what;
    Rows rows;
};

// Without this overload gtest would print a failing parameter as raw bytes; with it the failure
// report shows the case's description.
void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.what;
}

// Each case holds something a CSV writer can lose: a one-field row that is empty, an empty first
// row, commas, quotes, CRLF and a lone CR inside fields, blanks at the ends, a leading hash that
// could be taken for a sheet line, and bytes above 0x7F.
const RoundTripCase kRoundTripCases[] = {
    {"a row of one empty field between others", {{"01"}, {""}, {"03"}}},
    {"a page that starts with an empty row", {{""}, {"02", "x"}}},
    {"separators, quotes and line breaks", {{"a,b", "say \"hi\"", "two\r\nlines", "cr\ronly"}}},
    {"blanks at the ends and a leading hash", {{" padded ", "#not a key", "", "x"}}},
    {"Latin-1 letters", {{"\xe9t\xe9", "\xb0", "\xff"}}},
};

class CsvRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CsvRoundTrip, ReadsBackTheRowsThatWereWritten) {
    // A second sheet follows the tested rows, so a writer or reader that loses, merges or adds a
    // trailing row shows up in read[1].
    const std::vector<datSheetTexts> written = {{"GI_Sheet_A", "A", 0, GetParam().rows},
                                                {"GI_Sheet_B", "B", 0, {{"after"}}}};
    const std::string csv = SheetsAsCsv(written);
    std::vector<datSheetTexts> read;
    std::string error;
    ASSERT_TRUE(SheetsFromCsv(csv, read, error)) << error << "\n" << csv;
    ASSERT_EQ(read.size(), 2u) << csv;
    EXPECT_EQ(read[0].key, "GI_Sheet_A");
    EXPECT_EQ(read[0].rows, GetParam().rows) << csv;
    EXPECT_EQ(read[1].rows, Rows{{"after"}}) << csv;
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvRoundTrip, testing::ValuesIn(kRoundTripCases));

TEST(JsonWrite, EscapesWhatJsonForbidsAndWritesLatin1AsUtf8) {
    struct Case {
        const char* text;  // Latin-1
        const char* json;  // the string as written, quotes included
    };
    const Case cases[] = {
        {"plain text", "\"plain text\""},
        {"say \"hi\" \\ back", "\"say \\\"hi\\\" \\\\ back\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {"\x01\x1f\x7f", "\"\\u0001\\u001f\x7f\""},
        {"\xe9t\xe9 \xb0\xff", "\"\xc3\xa9t\xc3\xa9 \xc2\xb0\xc3\xbf\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        // The text goes in the second field of datSheetTexts, and the check looks for it after
        // "title": with a comma after it.
        const std::string json = SheetsAsJson({{"GI_Sheet_A", c.text, 0, {}}});
        EXPECT_NE(json.find(std::string("\"title\": ") + c.json + ","), std::string::npos)
            << c.text << "\n"
            << json;
    }
}

TEST(CsvRead, RefusesWhatItCannotPlaceAndSaysWhichLine) {
    const struct {
        const char* csv;
        const char* error;
    } cases[] = {
        {"a,b\n", "line 1 comes before any #SHEET line"},
        {"#GI_Sheet_A\n1,2\n\"open,\nfield\n", "line 3: a quote is not closed"},
    };
    for (const auto& c : cases) {
        std::vector<datSheetTexts> read;
        std::string error;
        EXPECT_FALSE(SheetsFromCsv(c.csv, read, error)) << c.csv;
        EXPECT_EQ(error, c.error) << c.csv;
    }
}

}  // namespace
