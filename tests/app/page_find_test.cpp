// Finding a text in every page's display texts.
#include "app/page_find.h"

#include <gtest/gtest.h>

#include "app/page_listings.h"
#include "app/page_rig.h"
#include "app/tree_pages.h"

namespace {

// Find builds the listings of every tree page over the current document and records each page's
// sheet key in page order. KeyOf can then turn a hit's page index into its key.
class PageFindTest : public PageRig {
protected:
    std::vector<datFindHit> Find(const std::string& text) {
        cuiPageListings pages(m_rig.GTex(), Main(), ReadTreePages(m_rig.GTex()));
        // The keys are cleared on each call, so KeyOf is only valid for hits of the latest Find.
        m_keys.clear();
        for (const datTreePage& page : pages.Pages())
            m_keys.push_back(page.sheetKey);
        return FindInPages(pages, text);
    }
    const std::string& KeyOf(const datFindHit& hit) { return m_keys[hit.page]; }
    std::vector<std::string> m_keys;
};

// Hits whose whole text equals the search come first. Within each group the hits rise by (page,
// row, column), compared as a tuple.
TEST_F(PageFindTest, WholeTextsComeFirstThenPartsInPageAndRowOrder) {
    const std::vector<datFindHit> hits = Find("16");
    ASSERT_GE(hits.size(), 2u);
    EXPECT_EQ(KeyOf(hits[0]), "GI_Sheet_IntCh");
    EXPECT_EQ(hits[0].text, "16");
    EXPECT_EQ(hits[0].column, "Channel");
    bool parts = false;
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_NE(hits[i].text.find("16"), std::string::npos) << hits[i].text;
        EXPECT_EQ(hits[i].whole, hits[i].text == "16");
        if (!hits[i].whole) parts = true;
        EXPECT_FALSE(parts && hits[i].whole) << "a whole hit after a partial one at " << i;
        if (i > 0 && hits[i].whole == hits[i - 1].whole) {
            const auto place = [](const datFindHit& h) { return std::tuple(h.page, h.row, h.col); };
            EXPECT_LT(place(hits[i - 1]), place(hits[i]));
        }
    }
    EXPECT_TRUE(parts);
}

TEST_F(PageFindTest, FindsNamesWhateverTheCaseAndSettingsByCaption) {
    // The search text is trimmed and matched regardless of case: "  distress " finds "DISTRESS".
    // The hit's heading is the row's heading "16".
    const std::vector<datFindHit> names = Find("  distress ");
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names[0].text, "DISTRESS");
    EXPECT_EQ(names[0].heading, "16");
    EXPECT_EQ(names[0].column, "Comment");
    // Settings pages are found by the words of their captions.
    const std::vector<datFindHit> settings = Find("after a distress call");
    ASSERT_FALSE(settings.empty());
    EXPECT_EQ(KeyOf(settings[0]), "GI_Sheet_DscSet");
}

// Searching must leave the image bytes and the modified flag as they were. A blank or all-space
// search finds nothing.
TEST_F(PageFindTest, FindingChangesNothingAndBlankTextsFindNothing) {
    const std::vector<uint8_t> before = Bytes();
    const bool modified = Main().IsModified();
    EXPECT_FALSE(Find("0").empty());
    EXPECT_TRUE(Find("").empty());
    EXPECT_TRUE(Find("   ").empty());
    EXPECT_TRUE(Bytes() == before);
    EXPECT_EQ(Main().IsModified(), modified);
    // FindKey gives no key for text that is only blanks, and it trims the blanks around a key.
    EXPECT_FALSE(FindKey(" \t"));
    EXPECT_FALSE(FindKey("   "));
    EXPECT_EQ(*FindKey(" 366123456 "), "366123456");
}

// A current value of -1 means no hit yet: a forward step goes to 0 and a backward step to the last
// hit. Both ends wrap, so 2 + 1 of 3 gives 0 and 0 - 1 gives 2. A current value past the end steps
// to 0, and an empty list gives -1.
TEST(StepHit, GoesRoundTheListBothWays) {
    struct Case {
        int32_t current;
        int32_t step;
        size_t count;
        int32_t next;
    };
    const Case cases[] = {
        {-1, 1, 3, 0}, {-1, -1, 3, 2}, {0, 1, 3, 1}, {2, 1, 3, 0},
        {0, -1, 3, 2}, {1, -1, 3, 0},  {5, 1, 3, 0}, {0, 1, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepHit(c.current, c.step, c.count), c.next) << c.current << " " << c.step;
}

}  // namespace
