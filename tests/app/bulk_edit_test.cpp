// One column set for many rows at once: each row through the engine as a user would set it.
#include "app/bulk_edit.h"

#include <gtest/gtest.h>

#include "app/cell_entry.h"
#include "app/page_rig.h"

namespace {

// PageRig supplies Main, the pages, Rows (inclusive) and the image's Bytes.
class BulkEditTest : public PageRig {};

TEST_F(BulkEditTest, EachRowIsSetAsTheUserWouldSetItAlone) {
    const std::vector<int32_t> rows = Rows(1, 28);
    cmcEeprom original;
    original.Assign(Main().WorkingImage());
    // The oracle: the 28 rows set one by one, as the user would in the window.
    {
        cuiWindowlessHost host(Main());
        auto page = Page("GI_Sheet_IntCh");
        for (const int32_t row : rows)
            ApplyCellText(*page, clsIntChColumn::kPower, row, "Low (1 W)", host);
    }
    const std::vector<uint8_t> oneByOne = Bytes();
    Main().WorkingImage().Assign(original);

    cuiWindowlessHost host(Main());
    auto page = Page("GI_Sheet_IntCh");
    // The texts before the edit pick out the rows that show "---" and so must refuse.
    const std::vector<std::string> before = Texts(*page, clsIntChColumn::kPower, rows);
    const datBulkResult result = SetForRows(*page, clsIntChColumn::kPower, rows, "Low (1 W)", host);
    // The bulk edit must leave exactly the bytes the one-by-one edits did.
    EXPECT_TRUE(Bytes() == oneByOne);
    EXPECT_FALSE(result.noneTook);
    EXPECT_TRUE(result.clamped.empty());
    // The channels a new document inhibits show "---" in every column and refuse; the others
    // took it.
    std::vector<int32_t> refused;
    for (const datBulkRow& row : result.refused) {
        EXPECT_EQ(row.shown, "---");
        EXPECT_EQ(row.heading, page->RowCaption(row.row));
        refused.push_back(row.row);
    }
    std::vector<int32_t> expectedRefused;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (before[i] == "---") {
            expectedRefused.push_back(rows[i]);
        } else {
            EXPECT_EQ(page->Text(clsIntChColumn::kPower, rows[i]), "Low (1 W)") << rows[i];
        }
    }
    EXPECT_EQ(refused, expectedRefused);
    EXPECT_FALSE(expectedRefused.empty());
    // Rows 1 to 28 are 28 rows, each counted once as changed, unchanged or refused.
    EXPECT_EQ(result.changed + result.unchanged + static_cast<int32_t>(refused.size()), 28);
}

TEST_F(BulkEditTest, ANameSomeRowsRefuseNamesThemAndSetsTheRest) {
    cuiWindowlessHost host(Main());
    auto page = Page("GI_Sheet_IntCh");
    const std::vector<int32_t> rows = Rows(40, 60);
    const datBulkResult result = SetForRows(*page, clsIntChColumn::kComment, rows, "HARBOUR", host);
    EXPECT_FALSE(result.noneTook);
    EXPECT_GT(result.changed, 0);
    ASSERT_FALSE(result.refused.empty());
    for (const datBulkRow& row : result.refused)
        EXPECT_EQ(page->Text(clsIntChColumn::kComment, row.row), "---");
    for (const int32_t row : rows) {
        const std::string shown = page->Text(clsIntChColumn::kComment, row);
        // Every row ends up either named or refused; no row takes a cut or altered name.
        EXPECT_TRUE(shown == "HARBOUR" || shown == "---") << shown;
    }
}

TEST_F(BulkEditTest, AValueNoRowTakesAsGivenChangesNothing) {
    cuiWindowlessHost host(Main());
    auto page = Page("GI_Sheet_IntCh");
    const std::vector<uint8_t> original = Bytes();
    // Names hold ten characters: every row would cut this one.
    const datBulkResult tooLong =
        SetForRows(*page, clsIntChColumn::kComment, Rows(40, 60), "HARBOUR MASTER", host);
    EXPECT_TRUE(tooLong.noneTook);
    EXPECT_EQ(tooLong.changed, 0);
    ASSERT_FALSE(tooLong.clamped.empty());
    EXPECT_EQ(tooLong.clamped.front().shown, "HARBOUR MA");
    EXPECT_TRUE(Bytes() == original);
    EXPECT_EQ(page->Text(clsIntChColumn::kComment, 49), "DISTRESS");

    // Rows that are all inhibited refuse any power.
    std::vector<int32_t> inhibited;
    // Collects up to five rows whose power shows "---", starting from row 1.
    for (int32_t row = 1; row < page->RowCount() && inhibited.size() < 5; ++row)
        if (page->Text(clsIntChColumn::kPower, row) == "---") inhibited.push_back(row);
    const datBulkResult refused =
        SetForRows(*page, clsIntChColumn::kPower, inhibited, "Normal", host);
    EXPECT_TRUE(refused.noneTook);
    EXPECT_EQ(refused.refused.size(), inhibited.size());
    EXPECT_TRUE(Bytes() == original);
}

TEST_F(BulkEditTest, TheColumnOffersItsChoicesOrATextAndCommandsNot) {
    cuiWindowlessHost host(Main());
    auto page = Page("GI_Sheet_IntCh");
    const std::vector<uint8_t> original = Bytes();
    // Power offers its two choices; the name column offers a free text, with the single row's
    // current value.
    const datBulkColumn power = BulkColumnOf(*page, clsIntChColumn::kPower, Rows(1, 28), host);
    EXPECT_EQ(power.kind, clsBulkColumn::kSettable);
    EXPECT_TRUE(power.choices);
    EXPECT_EQ(power.texts, (std::vector<std::string>{"Normal", "Low (1 W)"}));
    EXPECT_EQ(power.caption, "Power");
    const datBulkColumn comment = BulkColumnOf(*page, clsIntChColumn::kComment, Rows(49, 49), host);
    EXPECT_EQ(comment.kind, clsBulkColumn::kSettable);
    EXPECT_FALSE(comment.choices);
    EXPECT_EQ(comment.current, "DISTRESS");
    EXPECT_EQ(BulkColumnOf(*page, clsIntChColumn::kAttribute, Rows(1, 28), host).kind,
              clsBulkColumn::kCommands);
    // The channel numbers; the power of channels a new document inhibits.
    EXPECT_EQ(BulkColumnOf(*page, 0, Rows(1, 28), host).kind, clsBulkColumn::kNoRowChanges);
    EXPECT_EQ(BulkColumnOf(*page, clsIntChColumn::kPower, Rows(2, 3), host).kind,
              clsBulkColumn::kNoRowChanges);
    // Asking what a column offers must change no byte.
    EXPECT_TRUE(Bytes() == original);
}

}  // namespace
