// The table of radios: its columns, its rows, and the tables that cannot be read at all.
#include "fleet/fleet_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FleetTable, ColumnsInAnyOrderAndCaseFillTheRows) {
    datFleetTable table;
    // Columns come in any order and case, with ';' as separator and CRLF line ends. A quoted
    // "boat;02" keeps its separator as part of the key.
    const dst_FleetTableRead read = ReadFleetTable(
        "ATIS;Key;MMSI;AddressBook\r\n"
        "9211234560;boat-01;211 234 560;books/boat-01.csv\r\n"
        ";\"boat;02\";211234570;\r\n",
        table);
    ASSERT_TRUE(read.Ok());
    EXPECT_TRUE(table.Has(clsFleetColumn::kAtis));
    EXPECT_TRUE(table.Has(clsFleetColumn::kAddressBook));
    EXPECT_FALSE(table.HasGroups());
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].key, "boat-01");
    EXPECT_EQ(table.rows[0].mmsi, "211 234 560") << "as written; the plan reads its digits";
    EXPECT_EQ(table.rows[0].atis, "9211234560");
    EXPECT_EQ(table.rows[0].addressBook, "books/boat-01.csv");
    EXPECT_EQ(table.rows[1].line, 3);
    EXPECT_EQ(table.rows[1].key, "boat;02");
    EXPECT_EQ(table.rows[1].atis, "");
    EXPECT_FALSE(table.rows[1].extraFields);
}

TEST(FleetTable, GroupColumnsAndFieldsBeyondTheHeader) {
    datFleetTable table;
    ASSERT_TRUE(
        ReadFleetTable("key,mmsi,group2,\nb1,211234560,012345670,\nb2,211234570,,x\n", table).Ok());
    EXPECT_TRUE(table.HasGroups());
    EXPECT_EQ(table.rows[0].groups[1], "012345670");
    EXPECT_FALSE(table.rows[0].extraFields) << "an empty field after the last is a separator";
    EXPECT_TRUE(table.rows[1].extraFields) << "a separator in a key without quotes";
}

TEST(FleetTable, TablesThatCannotBeReadSayWhy) {
    struct Case {
        const char* text;
        clsFleetTableFault fault;
        int32_t line;
        const char* column;
    };
    const Case cases[] = {
        {"", clsFleetTableFault::kEmpty, 1, ""},
        {"\n \n", clsFleetTableFault::kEmpty, 1, ""},
        {"mmsi\n211234560\n", clsFleetTableFault::kNoKey, 1, ""},
        {"\nkey,atis\nb,9211234560\n", clsFleetTableFault::kNoMmsi, 2, ""},
        {"key,mmsi,atsi\n", clsFleetTableFault::kUnknownColumn, 1, "atsi"},
        {"key,MMSI,mmsi\n", clsFleetTableFault::kColumnTwice, 1, "mmsi"},
        {"key,mmsi\nb1,211234560\n\"b2,211234570\n", clsFleetTableFault::kOpenQuote, 3, ""},
        {"key,mmsi\r\n", clsFleetTableFault::kNoRows, 1, ""},
    };
    for (const Case& c : cases) {
        datFleetTable table;
        // Starts with a row, so each case also shows that a failed read empties the table.
        table.rows.push_back({});
        const dst_FleetTableRead read = ReadFleetTable(c.text, table);
        EXPECT_EQ(read.fault, c.fault) << c.text;
        EXPECT_EQ(read.line, c.line) << c.text;
        EXPECT_EQ(read.column, c.column) << c.text;
        EXPECT_TRUE(table.rows.empty()) << "nothing of an unreadable table is used: " << c.text;
    }
}

}  // namespace
