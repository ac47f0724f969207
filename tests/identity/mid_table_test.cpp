// The table of MIDs: the shipped file as the program reads it, and the files it refuses.
#include <gtest/gtest.h>

#include "identity/mid_table.h"
#include "identity/shipped_mids.h"

namespace {

TEST(MidTable, TheShippedFileGivesCountriesInLatin1AndCodesWhereTheyApply) {
    const cmcMidTable& mids = ShippedMids();
    ASSERT_NE(mids.Find(271), nullptr);
    EXPECT_EQ(mids.Find(271)->country, "T\xFCrkiye");  // UTF-8 in the file, Latin-1 in the program
    EXPECT_EQ(mids.Find(271)->iso, "TR");
    // 306 is three areas under one MID, which no single code names.
    ASSERT_NE(mids.Find(306), nullptr);
    EXPECT_EQ(mids.Find(306)->iso, "");
    EXPECT_EQ(mids.Find(366)->country, "United States of America");
    for (const int32_t unallocated : {-1, 0, 199, 200, 217, 280, 776, 799, 800, 1000})
        EXPECT_EQ(mids.Find(unallocated), nullptr) << unallocated;
    // Every MID the file lists is found again by its number.
    for (const datMidCountry& entry : mids.Entries())
        EXPECT_EQ(mids.Find(entry.mid), &entry) << entry.mid;
}

TEST(MidTable, AFaultyFileIsRefusedWithItsLineAndLeavesTheTableEmpty) {
    const std::string header = "mid\tcountry\tiso3166_alpha2\n";
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {header + "211\tGermany\tDE\n211\tGermany\tDE\n", "line 3: MID 211 again"},
        {header + "199\tNowhere\t\n", "line 2: no MID"},
        {header + "800\tNowhere\t\n", "line 2: no MID"},
        {header + "21x\tGermany\tDE\n", "line 2: no MID"},
        {header + "211\tGermany\n", "line 2: not three columns"},
        {header + "211\t\tDE\n", "line 2: no country"},
        {header + "211\tGermany\tDEU\n", "line 2: no country code"},
        {header + "211\tGermany\tde\n", "line 2: no country code"},
        {header + "211\tGerm\xE4ny\tDE\n", "line 2: no country"},  // Latin-1, not UTF-8
        {header, "line 1: no MID at all"},
        {"", "line 0: no MID at all"},
    };
    for (const auto& c : cases) {
        cmcMidTable mids;
        std::string error;
        EXPECT_FALSE(mids.Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        EXPECT_TRUE(mids.IsEmpty()) << c.text;
        EXPECT_EQ(mids.Find(211), nullptr) << c.text;
    }
}

TEST(MidTable, LineEndsAndBlankLinesDoNotMatter) {
    cmcMidTable mids;
    std::string error;
    ASSERT_TRUE(
        mids.Parse("mid\tcountry\tiso\r\n\r\n211\t Germany \tDE\r\n244\tNetherlands\tNL", error))
        << error;
    EXPECT_EQ(mids.Find(211)->country, "Germany");
    EXPECT_EQ(mids.Find(244)->iso, "NL");
}

}  // namespace
