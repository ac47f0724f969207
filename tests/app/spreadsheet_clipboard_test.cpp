// Cells to and from a spreadsheet as tab-separated text.
#include "app/spreadsheet_clipboard.h"

#include <gtest/gtest.h>

#include "app/page_rig.h"

namespace {

// Page, Main, Rows, Bytes, ApplyCellText, CopyRowsText and PasteText are used unqualified here and
// are not defined in this file, so they come from PageRig or the included headers.
class SpreadsheetClipboardTest : public PageRig {
protected:
    // Every text of rows.
    static std::vector<std::vector<std::string>> RowTexts(cuiSheetListing& page,
                                                          const std::vector<int32_t>& rows) {
        // Builds one entry per requested row, in the order given, holding the text of every column
        // from 0 to ColCount() - 1. Comparing two such tables therefore compares whole rows,
        // including the columns a paste never touched.
        std::vector<std::vector<std::string>> texts;
        for (const int32_t row : rows) {
            texts.emplace_back();
            for (int32_t col = 0; col < page.ColCount(); ++col)
                texts.back().push_back(page.Text(col, row));
        }
        return texts;
    }
};

TEST_F(SpreadsheetClipboardTest, RowsCopiedFromOneDocumentPasteIntoAnotherAsTheyWere) {
    cuiWindowlessHost host(Main());
    const std::vector<int32_t> rows = Rows(46, 70);
    std::string copied;
    std::vector<std::vector<std::string>> source;
    // A snapshot of the working image before any edit. Restoring it below makes document B a new
    // document again, even though document A's edits went into the same image.
    cmcEeprom original;
    original.Assign(Main().WorkingImage());
    {
        // Document A: some names and powers changed.
        auto page = Page("GI_Sheet_IntCh");
        // These edits make the copied block differ from a new document. Without them the ASSERT_NE
        // before the paste would fail and the paste could not be shown to change anything.
        for (const int32_t row : {46, 49, 52, 67}) {
            ApplyCellText(*page, clsIntChColumn::kComment, row, "WORK " + std::to_string(row),
                          host);
            ApplyCellText(*page, clsIntChColumn::kPower, row, "Low (1 W)", host);
        }
        // Copy and capture happen inside the block, while document A's page is still open.
        copied = CopyRowsText(*page, rows);
        source = RowTexts(*page, rows);
    }
    // Document B: a new one. The whole rows land in their columns wherever the cursor stands
    // in the first row.
    Main().WorkingImage().Assign(original);
    auto page = Page("GI_Sheet_IntCh");
    // Guards the final check: document B must start out different from what was copied.
    ASSERT_NE(RowTexts(*page, rows), source);
    // The cursor stands in the kMode column, not the first one. The final equality still expects
    // every column of each row to match the source. captionsSkipped shows that the copied text
    // carried captions, which the paste recognised and dropped.
    const datPasteResult result = PasteText(*page, clsIntChColumn::kMode, 46, copied, host);
    EXPECT_TRUE(result.captionsSkipped);
    EXPECT_GT(result.changed, 0);
    EXPECT_TRUE(result.reports.empty());
    // All rows of the copied block fit below row 46, so nothing is cut.
    EXPECT_EQ(result.rowsCut, 0);
    EXPECT_EQ(RowTexts(*page, rows), source);
}

TEST_F(SpreadsheetClipboardTest, ABlockPastesFromTheCurrentCellAndWhatLiesBeyondIsCut) {
    cuiWindowlessHost host(Main());
    auto page = Page("GI_Sheet_Waypoint");
    const int32_t last = page->RowCount() - 1;
    // Name, latitude and longitude of 30 rows, three rows above the page's end, with a field
    // too many.
    std::string text;
    // Each line has four fields: a name, a latitude with a leading blank, a longitude, and an
    // "extra" field that lands beyond the page's columns.
    for (int32_t i = 0; i < 30; ++i)
        text += "NAME " + std::to_string(i) +
                "\t 12\xB0"
                "34.5678'N\t123\xB0"
                "45.6789'W\textra\n";
    // Pasting 30 lines at row last - 2 leaves room for only three rows: last - 2, last - 1 and
    // last. The fourth line is therefore the first one cut (firstRowCut 4), and 30 - 3 = 27 lines
    // are cut in all.
    const datPasteResult result = PasteText(*page, 1, last - 2, text, host);
    EXPECT_EQ(result.firstRowCut, 4);
    EXPECT_EQ(result.rowsCut, 27);
    EXPECT_EQ(result.columnsCut, 1);
    EXPECT_TRUE(result.reports.empty());
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t row = last - 2 + i;
        EXPECT_EQ(page->Text(1, row), "NAME " + std::to_string(i)) << row;
        // The leading blank of the pasted latitude is gone when the cell is read back.
        EXPECT_EQ(page->Text(2, row),
                  "12\xB0"
                  "34.5678'N")
            << row;
        EXPECT_EQ(page->Text(3, row),
                  "123\xB0"
                  "45.6789'W")
            << row;
    }
}

TEST_F(SpreadsheetClipboardTest, CellsThatRefuseAreReportedAndTheRestApplied) {
    cuiWindowlessHost host(Main());
    auto page = Page("GI_Sheet_IntCh");
    // Rows 50 and 51 are the suffixed variants of channel 16, inhibited in a new document: they
    // show "---" everywhere. "Scan" is no choice of the scan tag.
    ASSERT_EQ(page->Text(clsIntChColumn::kPower, 50), "---");
    // The first line sets the power and the cell to its right, the scan tag, on row 49. The next
    // three lines set only the power on rows 50, 51 and 52.
    const datPasteResult result =
        PasteText(*page, clsIntChColumn::kPower, 49,
                  "Low (1 W)\tScan\nLow (1 W)\nLow (1 W)\nLow (1 W)\n", host);
    EXPECT_EQ(page->Text(clsIntChColumn::kPower, 49), "Low (1 W)");
    EXPECT_EQ(page->Text(clsIntChColumn::kPower, 52), "Low (1 W)");
    // Exactly three reports are expected: "Scan" on row 49, and rows 50 and 51, which refuse. Row
    // 49's power and row 52 are still applied, as checked above.
    ASSERT_EQ(result.reports.size(), 3u);
    EXPECT_EQ(result.reports[0].row, 49);
    EXPECT_EQ(result.reports[0].result, clsCellApply::kNoChoice);
    EXPECT_EQ(result.reports[0].column, "Scan tag");
    // The report names the row by its heading, "16", not by its index.
    EXPECT_EQ(result.reports[0].heading, "16");
    EXPECT_EQ(result.reports[0].given, "Scan");
    EXPECT_EQ(result.reports[0].choices, "'OFF', 'ON'");
    for (const int32_t i : {1, 2}) {
        EXPECT_EQ(result.reports[i].row, 49 + i);
        EXPECT_EQ(result.reports[i].result, clsCellApply::kNotEditable);
        EXPECT_EQ(result.reports[i].shown, "---");
    }
}

TEST_F(SpreadsheetClipboardTest, HugeTextsAndOddTextsChangeOnlyWhatThePageHolds) {
    cuiWindowlessHost host(Main());
    auto page = Page("GI_Sheet_WxCh");
    std::string huge;
    // Each line is 25 bytes with 11 fields. About 10,000,000 / 25 = 400,000 lines results, hence
    // more than 300,000 cut rows.
    while (huge.size() < 10'000'000)
        huge += "Available\tSTORM\t\t\t\t\t\t\t\t\t\n";
    // Starting at row 1, the lines fill rows 1 to RowCount() - 1, so the first line cut is number
    // RowCount(). Only two of the eleven fields fit from column 1, so 9 columns are cut.
    const datPasteResult result = PasteText(*page, 1, 1, huge, host);
    EXPECT_EQ(result.firstRowCut, page->RowCount());
    EXPECT_GT(result.rowsCut, 300000);
    EXPECT_EQ(result.columnsCut, 9);
    EXPECT_EQ(page->Text(2, 1), "STORM");
    // Nothing to paste changes nothing.
    const std::vector<uint8_t> before = Bytes();
    EXPECT_EQ(PasteText(*page, 2, 1, "", host).changed, 0);
    EXPECT_TRUE(Bytes() == before);
}

}  // namespace
