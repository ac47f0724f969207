/*
 * Tests the bits dialog's layout arithmetic and the built-in bits sheet, which shows one byte as
 * eight bit cells under their bit numbers. The byte travels 18 bits up in the sheet's value, so
 * tests shift it in with kBitsDialogByteShift and shift it back out to compare. BitsSheetTest
 * loads cell models from the overlay in the source tree and registers them as the global text
 * source for the fixture's lifetime. It then builds each sheet over a window-less grid.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogs/bits_dialog_layout.h"
#include "dialogs/bits_sheet.h"
#include "dialogs/sheet_size.h"
#include "model/cell_call.h"
#include "overlay/gtex.h"
#include "support/fake_grid.h"
#include "support/fake_text_measure.h"

namespace {

constexpr int32_t kBitsDialogByteShift = 18;

TEST(BitsDialogLayout, TheSheetOverCancelAtTheRightAndOkEightPixelsLeftOfIt) {
    // With a 300-wide sheet the dialog is 314 wide. Cancel's left is 314 - 7 - 80 = 227 and its
    // top is 7 + 40 + 10 = 57. OK ends at 219, eight pixels left of cancel, and the height is 57 +
    // 26 + 7 = 90.
    const clsBitsDialogLayout layout = LayOutBitsDialog(300, 40, {80, 26});
    EXPECT_EQ(layout.sheet, (clsBox{7, 7, 300, 40}));  // bevel, border
    EXPECT_EQ(layout.width, 2 + 5 + 300 + 5 + 2);
    EXPECT_EQ(layout.cancel, (clsBox{314 - 7 - 80, 7 + 40 + 10, 80, 26}));
    EXPECT_EQ(layout.ok.left + layout.ok.width + 8, layout.cancel.left);
    EXPECT_EQ(layout.ok.top, layout.cancel.top);
    EXPECT_EQ(layout.height, layout.cancel.top + 26 + 5 + 2);
}

// The two 80-pixel buttons and their 8-pixel gap need 168, more than the 60-pixel sheet. So the
// width becomes 182, OK starts at the inner edge at left 7, and the sheet keeps its own width.
TEST(BitsDialogLayout, ASheetNarrowerThanTheButtonsWidensTheDialog) {
    const clsBitsDialogLayout layout = LayOutBitsDialog(60, 40, {80, 26});
    EXPECT_EQ(layout.width, 2 + 5 + 80 + 8 + 80 + 5 + 2);
    EXPECT_EQ(layout.ok.left, 7);
    EXPECT_EQ(layout.sheet.width, 60);
}

// The built-in bits sheet on a grid without a window, over the shipped overlay's cell models.
class BitsSheetTest : public testing::Test {
protected:
    // The models are registered before the built-in sheet lines are set. The destructor clears the
    // registration.
    BitsSheetTest() {
        models.SetSourceFile(std::string(KTV_SOURCE_DIR) + "/data/KTV818X.OVL");
        SetMainGTex(&models);
        builtIn.SetSourceLines(BitsSheetLines());
    }
    ~BitsSheetTest() override { SetMainGTex(nullptr); }

    // Builds a sheet over the built-in lines with the byte placed 18 bits up, a default services
    // object and the fixture's capsule as owner. Build runs before the sheet is returned, so its
    // counts and cells are ready.
    std::unique_ptr<cuiBitsSheet> Make(uint8_t byte, clsBitMark mark) {
        auto sheet = std::make_unique<cuiBitsSheet>(grid, builtIn, kBitsSheetKey, measure,
                                                    clsSheetServices{}, &owner,
                                                    uint32_t{byte} << kBitsDialogByteShift, mark);
        sheet->Build();
        return sheet;
    }

    cmcGTex models;
    cmcGTex builtIn;
    FakeGrid grid{600, 200};
    FakeTextMeasure measure;
    cmcCellCapsule owner;
};

TEST_F(BitsSheetTest, ShowsTheEightBitsOfTheByteUnderTheirNumbers) {
    auto sheet = Make(0xA5, clsBitMark::Letter);
    ASSERT_EQ(sheet->ColCount(), 8);
    ASSERT_EQ(sheet->RowCount(), 2);
    EXPECT_EQ(sheet->FixedRows(), 1);
    const char* shown[8] = {"o", "", "o", "", "", "o", "", "o"};  // 1010 0101
    // Column col holds bit 7 - col, so the header reads 7 down to 0 and marks fall where the
    // pattern has ones.
    for (int32_t col = 0; col < 8; ++col) {
        EXPECT_EQ(sheet->CellText(col, 0), std::to_string(7 - col)) << col;
        EXPECT_EQ(sheet->Paint(col, 1).lines.empty() ? "" : sheet->Paint(col, 1).lines[0].text,
                  shown[col])
            << col;
    }
    // The full sheet size is exactly the two rows high and wider than eight characters.
    const clsSheetSize size = FullSheetSize(grid);
    EXPECT_EQ(size.height, grid.RowHeight(0) + grid.RowHeight(1));
    EXPECT_GT(size.width, 8 * FakeTextMeasure::kCharWidth);
}

TEST_F(BitsSheetTest, SpaceTogglesBitSevenAndRepaintsItsCell) {
    auto sheet = Make(0x05, clsBitMark::Letter);
    // Cell (0,1) is bit 7. Space on it turns 0x05 into 0x85, and the commit text is the whole
    // shifted value in decimal.
    ASSERT_TRUE(sheet->SelectCell(0, 1));
    grid.ForgetRepaints();
    sheet->KeyPress(' ');
    EXPECT_EQ(sheet->Value() >> kBitsDialogByteShift, 0x85u);
    EXPECT_EQ(sheet->Bits().CommitText(), std::to_string(0x85u << kBitsDialogByteShift));
    // A repaint of the single cell or of the whole grid both pass.
    EXPECT_TRUE(grid.invalidated.count({0, 1}) == 1 || grid.invalidatedAll > 0);
    // A double-click on bit 0 (its first press makes it current) clears it; other keys toggle
    // nothing.
    const clsCellRect bit0 = grid.CellRect(7, 1);
    // Column 7 is bit 0. A press and release inside its rectangle, then a double-click there,
    // turns 0x85 into 0x84.
    sheet->MouseDown(bit0.left + 2, bit0.top + 2, false, 0);
    sheet->MouseUp(bit0.left + 2, bit0.top + 2, false);
    sheet->DoubleClick(bit0.left + 2, bit0.top + 2);
    EXPECT_EQ(sheet->Value() >> kBitsDialogByteShift, 0x84u);
    sheet->KeyPress('x');
    sheet->KeyPress('\r');
    EXPECT_EQ(sheet->Value() >> kBitsDialogByteShift, 0x84u);
}

// 0x80 sets only bit 7, in column 0. In check-mark mode that cell gets a drawn mark and no text,
// while the header cell above it never does.
TEST_F(BitsSheetTest, InCheckMarkModeASetBitIsDrawnNotWritten) {
    auto sheet = Make(0x80, clsBitMark::CheckMark);
    EXPECT_TRUE(sheet->ShowsCheckMark(0, 1));
    EXPECT_FALSE(sheet->ShowsCheckMark(1, 1));
    EXPECT_FALSE(sheet->ShowsCheckMark(0, 0));  // the bit number over it
    const clsCellPaint paint = sheet->Paint(0, 1);
    EXPECT_TRUE(paint.lines.empty() || paint.lines[0].text.empty());
}

}  // namespace
