/*
 * Checks cuiPrintSheet on the shipped channel sheet, read through the controller rig at 600
 * printer and 96 screen pixels per inch, then the conversions that turn a printed page into a
 * record for the preview. ProduceSheetPages builds the sheet at a font height and hands each
 * page's block and extent to a callback. PlacePageCells and PageCellExtent compute where a block's
 * cells fall. After ShowBlock or FitBlockTo, the tests compare those numbers with the sheet's
 * grid, so pagination and drawing must agree.
 */
#include <gtest/gtest.h>

#include "print/page_geometry.h"
#include "print/page_record.h"
#include "print/print_sheet.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/fake_text_measure.h"
#include "support/manual_scheduler.h"

namespace {

constexpr int32_t kPrinterPpi = 600;
constexpr int32_t kScreenPpi = 96;

class PrintSheetTest : public ::testing::Test {
protected:
    // Each call builds a fresh sheet from the overlay, so no test sees another's builds or
    // fitting.
    cuiPrintSheet Sheet(const std::string& name) {
        return cuiPrintSheet(rig.GTex(), name, measure, clsSheetServices(),
                             RadioSheetState(rig.Main()), kPrinterPpi, kScreenPpi);
    }

    ManualScheduler scheduler;
    FakeSerialBackend serial{scheduler};
    ControllerRig rig{serial, scheduler, scheduler};
    FakeTextMeasure measure;
};

TEST_F(PrintSheetTest, TheChannelListGoesOnPagesThatEachRepeatItsHeader) {
    cuiPrintSheet sheet = Sheet("GI_Sheet_IntCh");
    // A page of 4960 × 7016 printer pixels is A4-sized at 600 pixels per inch.
    const clsPageFrame frame =
        PageFrameGeometry(PageMarginRect({15, 15, 15, 15}, 4960, 7016, kPrinterPpi), 75);
    std::vector<clsProducedPage> pages;
    // cancelled is read by reference before each page, so false lets every page be produced.
    const bool cancelled = false;
    const int32_t count =
        ProduceSheetPages(sheet, frame.content, PrintFontHeight(10, kPrinterPpi), cancelled,
                          [&](const clsProducedPage& page) { pages.push_back(page); });
    ASSERT_GT(count, 1);
    const clsSheetSizes& sizes = sheet.Sizes();
    ASSERT_GT(sizes.fixedRows, 0);
    int32_t rowsPrinted = 0;
    for (const clsProducedPage& page : pages) {
        EXPECT_LE(page.extent.right, frame.content.right);
        EXPECT_LE(page.extent.bottom, frame.content.bottom);
        const auto cells = PlacePageCells(sizes, page.block, frame.content.left, frame.content.top);
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front().row, 0);
        // A page may not begin on a column flagged as continuing a header.
        EXPECT_FALSE(sizes.continuesHeader[static_cast<size_t>(page.block.cols.first)]);
        // Rows are counted only on pages whose block starts at the first data column. Each row
        // band therefore counts once, however many column strips the sheet needs across.
        if (page.block.cols.first == sizes.fixedCols) rowsPrinted += page.block.rows.count;
    }
    // Every data row is on some page, once.
    EXPECT_EQ(rowsPrinted, static_cast<int32_t>(sizes.heights.size()) - sizes.fixedRows);
}

TEST_F(PrintSheetTest, ShowingABlockPutsItsCellsWherePaginationPlacesThem) {
    cuiPrintSheet sheet = Sheet("GI_Sheet_IntCh");
    sheet.Build(PrintFontHeight(10, kPrinterPpi));
    const clsSheetSizes& sizes = sheet.Sizes();
    // The block is one data column and five rows, starting 30 rows below the fixed rows.
    const clsPageBlock block{{sizes.fixedCols, 1}, {sizes.fixedRows + 30, 5}};
    sheet.ShowBlock(block);
    for (const clsPlacedCell& placed : PlacePageCells(sizes, block, 0, 0)) {
        // Only left, top and bottom are compared with the pagination's placement.
        const clsCellRect rect = sheet.Sheet().Grid().CellRect(placed.col, placed.row);
        EXPECT_EQ(rect.left, placed.rect.left);
        EXPECT_EQ(rect.top, placed.rect.top);
        EXPECT_EQ(rect.bottom, placed.rect.bottom);
    }
}

TEST_F(PrintSheetTest, AFontTooLargeForThePageIsShrunkUntilTheRowsFit) {
    cuiPrintSheet sheet = Sheet("GI_Sheet_IntCh");
    // At 600 printer pixels per inch, 600 pixels is one inch. The first page must still end within
    // it once the font is shrunk.
    const clsCellRect content{0, 0, 600, 6000};  // one inch wide
    const bool cancelled = false;
    std::vector<clsProducedPage> pages;
    ProduceSheetPages(sheet, content, PrintFontHeight(12, kPrinterPpi), cancelled,
                      [&](const clsProducedPage& page) { pages.push_back(page); });
    ASSERT_FALSE(pages.empty());
    EXPECT_LE(pages.front().extent.right, content.right);
}

TEST_F(PrintSheetTest, APageDrawnAgainTakesTheExtentThePrinterGaveItOnGridAndSizesAlike) {
    cuiPrintSheet sheet = Sheet("GI_Sheet_IntCh");
    sheet.Build(PrintFontHeight(10, kPrinterPpi));
    const clsPageBlock block{{sheet.Sizes().fixedCols, 3}, {sheet.Sizes().fixedRows, 12}};
    // before is the block's extent at the font it was built at, placed at the origin.
    const clsCellRect before = PageCellExtent(sheet.Sizes(), block, 0, 0);
    struct Case {
        int32_t dw;
        int32_t dh;
    };
    // The cases widen, narrow or keep the extent, and cover both directions on each axis.
    for (const Case c : {Case{37, -11}, Case{-25, 40}, Case{0, 0}}) {
        // Rebuilding first means each case fits from unfitted sizes, not from the previous case's
        // result.
        sheet.Build(PrintFontHeight(10, kPrinterPpi));
        const int32_t width = before.right + c.dw;
        const int32_t height = before.bottom + c.dh;
        // FitBlockTo must resize the block's widths and heights so the extent ends exactly at
        // width and height.
        sheet.FitBlockTo(block, width, height);
        const clsCellRect after = PageCellExtent(sheet.Sizes(), block, 0, 0);
        EXPECT_EQ(after.right, width) << c.dw;
        EXPECT_EQ(after.bottom, height) << c.dh;
        // The cells are painted where the grid has them: the grid took the same sizes.
        sheet.ShowBlock(block);
        const int32_t lastCol = block.cols.first + block.cols.count - 1;
        const int32_t lastRow = block.rows.first + block.rows.count - 1;
        const clsCellRect corner = sheet.Sheet().Grid().CellRect(lastCol, lastRow);
        EXPECT_EQ(corner.right, width) << c.dw;
        EXPECT_EQ(corner.bottom, height) << c.dh;
    }
    // A block of another build that reaches past this sheet changes nothing.
    sheet.Build(PrintFontHeight(10, kPrinterPpi));
    // The sizes are copied by value so the comparison is against the state before the call.
    const clsSheetSizes sizes = sheet.Sizes();
    sheet.FitBlockTo({{0, 999}, {0, 5}}, 10, 10);
    EXPECT_EQ(sheet.Sizes().widths, sizes.widths);
    EXPECT_EQ(sheet.Sizes().heights, sizes.heights);
}

TEST(PageRecord, PrinterPixelsBecomeScreenPixelsByIntegerDivision) {
    // The result is printer pixels × screen ppi / printer ppi, truncated: 236 × 96 / 600 = 37.76
    // gives 37, and 599 gives 95. A printer ppi of 0 skips the division, giving 100 × 96 = 9600.
    EXPECT_EQ(PrinterToScreen(236, 96, 600), 37);
    EXPECT_EQ(PrinterToScreen(599, 96, 600), 95);
    EXPECT_EQ(PrinterToScreen(100, 96, 0), 9600);
    // Every value scales the same way: the right margin 4724 gives 755, the extent top 322 gives
    // 51, and font height -83 gives -13. The block is copied as it stands.
    const datPageRecord record =
        MakePageRecord("GI_Sheet_IntCh", {236, 236, 4724, 6780}, {236, 322, 3000, 6000},
                       {{1, 3}, {2, 40}}, -83, 96, 600);
    EXPECT_EQ(record.sheetName, "GI_Sheet_IntCh");
    EXPECT_EQ(record.margins.right, 755);
    EXPECT_EQ(record.extent.top, 51);
    EXPECT_EQ(record.block.rows.count, 40);
    EXPECT_EQ(record.fontHeight, -13);
}

TEST(PageRecord, AFontHeightKeepsItsSignAndNeverBecomesNone) {
    struct Case {
        int32_t printer;
        int32_t screen;
    };
    // Plain truncation would turn ±3 into 0 (3 × 96 / 600 = 0.48). The conversion keeps the sign
    // and gives at least one pixel, while -83 truncates toward zero to -13.
    const Case cases[] = {{-83, -13}, {83, 13}, {-3, -1}, {3, 1}, {600, 96}};
    for (const Case& c : cases)
        EXPECT_EQ(PrinterFontToScreen(c.printer, 96, 600), c.screen) << c.printer;
}

}  // namespace
