// The window's commands on many cells, as the controller side carries them out and tells their
// outcome; and finding a text and showing its hits.
#include "app/sheet_edits.h"

#include <gtest/gtest.h>

#include "app/finder.h"
#include "app/page_rig.h"
#include "overlay/cell_ids.h"

namespace {

class SheetEditsTest : public PageRig {
protected:
    // Each call builds a new indSheetEdits on the rig's main controller, texts and host, so every
    // command in these tests goes through a fresh one and nothing is kept between calls.
    indSheetEdits Edits() { return indSheetEdits(Main(), m_rig.GTex(), m_rig.host); }
    // A spot on the international channels page: the column, the row of the cell, and the selected
    // rows. Rows defaults to empty, and at the end of the paste test an empty list and a one-row
    // list copy differently.
    static datPageSpot Spot(int32_t col, int32_t row, std::vector<int32_t> rows = {}) {
        return {"GI_Sheet_IntCh", col, row, std::move(rows)};
    }
    // The text of the latest box the host was asked to show; the EXPECT marks a test that waited
    // for a box and got none.
    const std::string& LastBox() {
        EXPECT_FALSE(m_rig.host.messages.empty());
        return m_rig.host.messages.back().text;
    }
};

TEST_F(SheetEditsTest, ASetThatWentAsAskedIsToldInTheStatusBar) {
    // Channels 15, 16 and 17 are usable in a new document; 15 and 17 are low power already.
    const datPageSpot spot = Spot(clsIntChColumn::kPower, 46, {46, 49, 52});
    // The column is judged before anything is asked: only kSettable leads on to the prompt, which
    // counts the selected rows.
    const datBulkColumn column = Edits().AskableColumn(spot);
    ASSERT_EQ(column.kind, clsBulkColumn::kSettable);
    EXPECT_EQ(Edits().Prompt(column, spot), "Set Power of the 3 selected rows to:");
    // When every row takes the value as asked, no box is shown and the outcome goes to the status
    // text only, telling rows changed (1) apart from rows that held it already (2).
    Edits().SetForRows(spot, "Low (1 W)");
    EXPECT_TRUE(m_rig.host.messages.empty());
    EXPECT_EQ(Main().MessageText(), "Power set to 'Low (1 W)' on 1 row. 2 rows held it already.");
}

TEST_F(SheetEditsTest, RowsThatRefuseOrTakeAnotherValueAreNamedInABox) {
    // Of the 60 selected rows, 19 take the comment and 41 refuse. The box names the first twenty
    // refusals and counts the other 21.
    Edits().SetForRows(Spot(clsIntChColumn::kComment, 1, Rows(1, 60)), "HARBOUR");
    const std::string& box = LastBox();
    EXPECT_EQ(box.substr(0, box.find('\n')), "Comment set to 'HARBOUR' on 19 rows.");
    EXPECT_NE(box.find("These rows refuse it and keep their value:\n0 shows '---'\n"),
              std::string::npos)
        << box;
    // Forty-one rows refuse: twenty are named, the others counted.
    EXPECT_NE(box.find("\n1009 shows '---'\n... and 21 more."), std::string::npos) << box;

    // 'HARBOUR MASTER' comes back cut to 'HARBOUR MA' on both rows, and that counts as not taking
    // it, so nothing changes and row 49 keeps the 'HARBOUR' set just before.
    Edits().SetForRows(Spot(clsIntChColumn::kComment, 46, {46, 49}), "HARBOUR MASTER");
    EXPECT_EQ(LastBox(),
              "No selected row takes 'HARBOUR MASTER' for Comment: nothing was changed.\n\n"
              "These rows took it as another value:\n15 shows 'HARBOUR MA'\n16 shows "
              "'HARBOUR MA'");
    auto page = Page("GI_Sheet_IntCh");
    EXPECT_EQ(page->Text(clsIntChColumn::kComment, 49), "HARBOUR");
}

TEST_F(SheetEditsTest, ColumnsThatCannotBeSetSaySoBeforeAnythingIsAsked) {
    // Column 1 (P/C) is refused as a whole with kCommands, while Power on rows 2 and 3 is refused
    // because no selected row can change. Each refusal shows its box at once.
    EXPECT_EQ(Edits().AskableColumn(Spot(1, 46, {46, 49})).kind, clsBulkColumn::kCommands);
    EXPECT_NE(LastBox().find("P/C cannot be set for several rows at once"), std::string::npos);
    EXPECT_EQ(Edits().AskableColumn(Spot(clsIntChColumn::kPower, 2, {2, 3})).kind,
              clsBulkColumn::kNoRowChanges);
    EXPECT_EQ(LastBox(), "No selected row's Power can be changed.");
}

TEST_F(SheetEditsTest, APasteTellsWhatWasCutAndWhatCellsDidNotTake) {
    // The page's last rows are the free channels 69 and 70: without names, named by their
    // numbers.
    Edits().Paste(Spot(clsIntChColumn::kPower, 420), "Low (1 W)\nLow (1 W)\nNormal\nNormal\n");
    EXPECT_EQ(LastBox(),
              "Nothing was pasted: no cell showed another text.\n\n"
              "Rows from row 3 of the text on lie beyond the page: 2 rows were not pasted.\n"
              "International channels, row 420, Power cannot be changed; it shows '---'\n"
              "International channels, row 421, Power cannot be changed; it shows '---'");
    // A tab moves to the next column: Power takes 'Low (1 W)', and Scan tag rejects 'SCAN' with
    // its choices listed.
    Edits().Paste(Spot(clsIntChColumn::kPower, 49), "Low (1 W)\tSCAN\n");
    EXPECT_EQ(LastBox(),
              "1 cell pasted.\n\n"
              "International channels, 16, Scan tag: no choice 'SCAN'; the choices are 'OFF', "
              "'ON'");
    m_rig.host.messages.clear();
    // A paste where every cell takes its text, like such a set, shows no box, only the status
    // text.
    Edits().Paste(Spot(clsIntChColumn::kComment, 49), "MAYDAY\n");
    EXPECT_TRUE(m_rig.host.messages.empty());
    EXPECT_EQ(Main().MessageText(), "1 cell pasted.");
    EXPECT_EQ(Edits().CopyText(Spot(clsIntChColumn::kComment, 49), false), "MAYDAY\n");
    EXPECT_EQ(Edits().CopyText(Spot(clsIntChColumn::kComment, 49, {49}), false).substr(0, 8),
              "Channel\t");
}

TEST_F(SheetEditsTest, ASetOverTwentyEightChannelsAndAPasteAreOneUndoStepEach) {
    // Channels 1 to 28 (the plain rows: their suffixed variants lie between them).
    std::vector<int32_t> channels;
    // Stepping by 3 from row 4 skips the suffixed variants and collects 28 rows: 4, 7, 10 and so
    // on.
    for (int32_t row = 4; channels.size() < 28; row += 3)
        channels.push_back(row);
    const std::vector<uint8_t> original = Bytes();
    const std::vector<std::string> before =
        Texts(*Page("GI_Sheet_IntCh"), clsIntChColumn::kComment, channels);
    Edits().SetForRows(Spot(clsIntChColumn::kComment, channels.front(), channels), "WORK BOAT");
    const std::vector<uint8_t> afterSet = Bytes();
    EXPECT_EQ(Texts(*Page("GI_Sheet_IntCh"), clsIntChColumn::kComment, channels),
              std::vector<std::string>(channels.size(), "WORK BOAT"));
    // The step name counts only the rows whose comment was not 'WORK BOAT' before, so changed is
    // worked out from the texts saved first.
    const auto changed = std::count_if(before.begin(), before.end(),
                                       [](const std::string& text) { return text != "WORK BOAT"; });
    EXPECT_EQ(Main().EditStepName(false),
              "International channels, set Comment on " + std::to_string(changed) + " rows");

    // A block pasted over rows of those channels: one more step.
    Edits().Paste(Spot(clsIntChColumn::kComment, 4), "PORT\nBAY\nCOVE\nHARBOUR\n");
    EXPECT_EQ(Main().EditStepName(false), "International channels, paste 2 cells");
    EXPECT_NE(Bytes(), afterSet);

    // The first undo takes back the paste and the second the whole set, leaving no step to name; a
    // redo brings back the set alone.
    Main().Undo();
    EXPECT_TRUE(Bytes() == afterSet);
    Main().Undo();
    EXPECT_TRUE(Bytes() == original);
    EXPECT_EQ(Main().EditStepName(false), std::nullopt);
    Main().Redo();
    EXPECT_TRUE(Bytes() == afterSet);
}

TEST_F(SheetEditsTest, FindShowsEachHitOnItsPageOnlyInThePagesOfTheTree) {
    indFinder finder(Main(), m_rig.GTex());
    // A text of blanks only finds nothing.
    EXPECT_FALSE(finder.Find("  "));
    ASSERT_TRUE(finder.Find("distress"));
    ASSERT_FALSE(finder.Hits().empty());
    for (const datFindHit& hit : finder.Hits()) {
        // Every hit must lie on a page listed in the frame's tree.
        const std::vector<std::string> tree = m_frame.tree->Sheets();
        EXPECT_NE(std::find(tree.begin(), tree.end(), finder.PageOf(hit).sheetKey), tree.end());
    }
    // No hit is current until a step: Step(1) makes hit 0 current and shows its page and cell,
    // here the Comment of row 49.
    EXPECT_EQ(finder.Current(), -1);
    EXPECT_EQ(finder.Step(1), 0);
    EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_IntCh");
    EXPECT_EQ(m_frame.sheet->shownCell, std::make_pair(clsIntChColumn::kComment, 49));
    // Back from the first goes round to the last.
    const auto last = static_cast<int32_t>(finder.Hits().size()) - 1;
    EXPECT_EQ(finder.Step(-1), last);
    EXPECT_EQ(Main().CurrentSheetName(), finder.PageOf(finder.Hits().back()).sheetKey);
    // Blanks leave the hits as they were.
    EXPECT_FALSE(finder.Find(""));
    EXPECT_EQ(finder.Current(), last);
}

}  // namespace
