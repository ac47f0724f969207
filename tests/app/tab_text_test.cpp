// Tab-separated text as spreadsheets put it on the clipboard.
#include "app/tab_text.h"

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(TabText, ReadsWhatSpreadsheetsWrite) {
    struct Case {
        const char* text;
        Rows rows;
    };
    // A final line end adds no empty row, yet "\n\n" gives two rows holding one empty field each.
    // A lone CR ends a line just as LF and CR LF do.
    const Case cases[] = {
        {"", {}},
        {"a", {{"a"}}},
        {"a\tb\n", {{"a", "b"}}},
        {"a\tb\r\nc\td\r\n", {{"a", "b"}, {"c", "d"}}},
        {"a\rb", {{"a"}, {"b"}}},
        {"a\t\t\n", {{"a", "", ""}}},
        {"\n\n", {{""}, {""}}},
        // Quoted fields hold tabs, line ends and doubled quotes.
        {"\"x\ty\"\t\"line 1\nline 2\"\n", {{"x\ty", "line 1\nline 2"}}},
        {"\"say \"\"hi\"\"\"\tz", {{"say \"hi\"", "z"}}},
        // A quote within a field, or an unclosed one, is text.
        {"5\"\t\"open", {{"5\"", "open"}}},
    };
    for (const Case& c : cases) {
        // The limits of 100 rows and 100 fields are far above every case, so nothing is counted as
        // beyond.
        const datTabTable table = ReadTabText(c.text, 100, 100);
        EXPECT_EQ(table.rows, c.rows) << c.text;
        EXPECT_EQ(table.rowsBeyond, 0u);
        EXPECT_EQ(table.fieldsBeyond, 0u);
    }
}

TEST(TabText, WhatItWritesReadsBackTheSame) {
    const Rows rows = {{"Channel", "Name"},
                       {"16", "DISTRESS"},
                       {"", "two\nlines"},
                       {"\"quoted\"", "a\tb"},
                       {"\xB0 latin-1 \xE9", ""}};
    EXPECT_EQ(ReadTabText(TabText(rows), 100, 100).rows, rows);
    // TabText ends every row with a line break, the last one included, and keeps rows of unequal
    // length as they are.
    EXPECT_EQ(TabText({{"a", "b"}, {"c"}}), "a\tb\nc\n");
}

TEST(TabText, KeepsOnlyWhatIsWantedOfAHugeText) {
    std::string text;
    for (int row = 0; row < 200000; ++row)
        text += "156.800\tDISTRESS\t\"x\ny\"\tmore\tand more\n";  // some 8 MB
    // Keeps at most 3 rows of at most 2 fields. The quoted "x\ny" does not split a row; otherwise
    // there would be 400,000 rows. Hence 200,000 - 3 = 199,997 rows beyond, and 5 - 2 = 3 fields
    // beyond in each row.
    const datTabTable table = ReadTabText(text, 3, 2);
    EXPECT_EQ(table.rows,
              (Rows{{"156.800", "DISTRESS"}, {"156.800", "DISTRESS"}, {"156.800", "DISTRESS"}}));
    EXPECT_EQ(table.rowsBeyond, 199997u);
    EXPECT_EQ(table.fieldsBeyond, 3u);
}

}  // namespace
