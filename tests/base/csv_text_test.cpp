// CSV as spreadsheets write it, read record by record, and records written so that they read back.
#include "base/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads until Next returns an empty optional and keeps only the fields of each record, dropping
// their line numbers.
std::vector<std::vector<std::string>> Records(std::string_view text) {
    cmcCsvReader reader(text);
    std::vector<std::vector<std::string>> records;
    while (std::optional<datCsvRecord> record = reader.Next())
        records.push_back(record->fields);
    return records;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvText, ReadsWhatSpreadsheetsWrite) {
    struct Case {
        const char* name;
        std::string text;
        Rows records;
    };
    // The separator follows the first record: "a;b,c;d" holds two semicolons and one comma, so
    // semicolons split it and the commas stay as text. A record whose fields are all blank, like "
    // , ", is skipped.
    const Case cases[] = {
        {"commas, LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"semicolons where the first record has more",
         "a;b,c;d\n1;2,3;4",
         {{"a", "b,c", "d"}, {"1", "2,3", "4"}}},
        {"CR LF, a lone CR and no end at all",
         "a,b\r\n1,2\r3,4",
         {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        {"quotes hold separators, breaks and doubled quotes",
         "\"x, y\",\"say \"\"hi\"\"\"\n\"two\nlines\",z\n",
         {{"x, y", "say \"hi\""}, {"two\nlines", "z"}}},
        {"blanks around unquoted fields are not part of them", "  a \t, b\n", {{"a", "b"}}},
        {"a byte-order mark and empty records are skipped",
         "\xEF\xBB\xBF"
         "a\n\n , \nb\n",
         {{"a"}, {"b"}}},
        {"an empty field at the end", "a,\n", {{"a", ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Records(c.text), c.records) << c.name;
}

TEST(CsvText, RecordsKnowTheirLineAndAnOpenQuoteEndsTheText) {
    cmcCsvReader reader("a\n\"b\nc\"\nd\n\"e,f\n");
    EXPECT_EQ(reader.Next()->line, 1);
    EXPECT_EQ(reader.Next()->line, 2);
    EXPECT_EQ(reader.Next()->line, 4);
    EXPECT_FALSE(reader.Next().has_value());
    EXPECT_EQ(reader.OpenQuoteLine(), 5);
}

TEST(CsvText, WrittenFieldsReadBack) {
    const std::vector<std::string> fields = {"plain",    "a,b",          "c;d", "say \"x\"",
                                             " padded ", "two\r\nlines", ""};
    // Every record line ends in CR LF, and fields are quoted only where needed.
    const std::string line = CsvRecordLine(fields);
    EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
    EXPECT_EQ(CsvField("plain"), "plain") << "quotes only where needed";
    // " padded " reads back with its blanks even though the reader trims unquoted fields, so the
    // writer must have quoted it.
    EXPECT_EQ(Records(line), Rows{fields});
    // A semicolon is quoted too, so that a record of one field is not taken for two.
    EXPECT_EQ(Records(CsvRecordLine({"c;d"})), Rows{{"c;d"}});
}

}  // namespace
