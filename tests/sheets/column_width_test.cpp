#include <gtest/gtest.h>

#include "sheet_fixture.h"
#include "sheets/sheet_keys.h"

namespace {

// Column 0 a fixed row number, columns 1 and 2 data, column 3 a one-pixel separator.
std::vector<std::string> WidthSheet(const std::string& key) {
    return {"#" + key + "_Style",
            "(FixedCols=1)(FixedRows=1)(ColSizing)",
            "#",
            "#" + key + "_BasicCell",
            "{($Basic)}",
            "#",
            "#" + key + "_Cells",
            "{($Head)}No|{($Head)}Name|{($Head)}Value|{}|",
            ":(LoopFrom 3)",
            "{($Head)}1|{($Val)}abc|{($Val)}abcdefghij|{}|",
            ":(LoopTo)",
            "#"};
}

const char* kKey = "Software\\Orva\\KT-V818X\\Display\\Widths\\colwidth";

std::optional<int32_t> Stored(SheetFixture& fixture, const char* key, const std::string& name) {
    const auto& contents = fixture.settings.Current();
    const auto found = contents.find(key);
    if (found == contents.end()) return std::nullopt;
    const auto value = found->second.find(name);
    if (value == found->second.end()) return std::nullopt;
    return std::get<int32_t>(value->second);
}

TEST(ColumnWidths, LoadClampedAndSavedForListedSheets) {
    SheetFixture fixture(WidthSheet("GI_Sheet_W"));
    fixture.settings.WriteInt(kKey, "1", 700);
    fixture.settings.WriteInt(kKey, "2", 3);
    fixture.settings.WriteInt(kKey, "0", 400);  // not a data column: ignored
    auto sheet = fixture.Page("GI_Sheet_W");
    EXPECT_EQ(fixture.grid.ColWidth(1), kMaxColumnWidth);
    EXPECT_EQ(fixture.grid.ColWidth(2), kMinColumnWidth);
    EXPECT_EQ(fixture.grid.ColWidth(0), 2 * FakeTextMeasure::kCharWidth + 8);
    EXPECT_EQ(fixture.grid.ColWidth(3), 1);
    // Saved straight back, data columns only.
    EXPECT_EQ(Stored(fixture, kKey, "1"), kMaxColumnWidth);
    EXPECT_EQ(Stored(fixture, kKey, "2"), kMinColumnWidth);
    EXPECT_EQ(Stored(fixture, kKey, "0"), 400);
    EXPECT_EQ(Stored(fixture, kKey, "3"), std::nullopt);
}

// The channel number, its name, and its name again spread over the next column as well.
std::vector<std::string> ValueSheet() {
    return {"#GI_Sheet_W_Style",
            "(FixedCols=1)(FixedRows=1)(ColSizing)",
            "#",
            "#GI_Sheet_W_BasicCell",
            "{($Basic)(%CT_IntCh.)}",
            "#",
            "#GI_Sheet_W_Cells",
            "{($Head)}No|{($Head)}Name|{($Head)}Spread|{($Head)+}|",
            ":(LoopFrom 2)",
            "{($Head)(%CL_ChList_No[6])}|{($Val)(%CL_ChList_Comment[6])}|"
            "{($Val)(%CL_ChList_Comment[6])}|{+}|",
            ":(LoopTo)",
            "#"};
}

TEST(ColumnWidths, AColumnIsAsWideAsTheValuesItShowsUnlessTheUserSetAWidth) {
    SheetFixture fixture(ValueSheet());
    const std::string name = "LIGHTHOUSE";  // channel slot 7
    for (size_t i = 0; i < name.size(); ++i)
        fixture.image.SetByte(0x0F10 + 10 * 7 + static_cast<int32_t>(i),
                              static_cast<uint8_t>(name[i]));
    auto sheet = fixture.Page("GI_Sheet_W");
    ASSERT_EQ(sheet->CellText(1, 2), name);
    EXPECT_EQ(fixture.grid.ColWidth(1), 10 * FakeTextMeasure::kCharWidth + 8);
    // A name spread over two columns keeps its first column as its heading made it.
    EXPECT_EQ(fixture.grid.ColWidth(2), 6 * FakeTextMeasure::kCharWidth + 8);
    EXPECT_EQ(Stored(fixture, kKey, "1"), 10 * FakeTextMeasure::kCharWidth + 8);

    // A width the user set wins over the values, a narrower one too.
    fixture.settings.WriteInt(kKey, "1", 30);
    sheet = fixture.Page("GI_Sheet_W");
    EXPECT_EQ(fixture.grid.ColWidth(1), 30);
}

// A value typed into a page opened empty (a new document) shows whole: its column grows, never
// shrinks, and the width is kept; a text spread over two columns leaves them as they are.
TEST(ColumnWidths, AColumnGrowsToAValueTypedIntoIt) {
    SheetFixture fixture(ValueSheet());
    auto sheet = fixture.Page("GI_Sheet_W");
    const int32_t heading = 6 * FakeTextMeasure::kCharWidth + 8;  // "Spread", wider than "Name"
    ASSERT_EQ(fixture.grid.ColWidth(1), 4 * FakeTextMeasure::kCharWidth + 8);
    ASSERT_EQ(fixture.grid.Col(), 1);
    const auto type = [&](const std::string& text) {
        sheet->KeyPress(static_cast<uint8_t>(text[0]));
        ASSERT_TRUE(fixture.grid.IsEditorShown());
        fixture.grid.SetEditorText(text);
        sheet->EditorKeyDown(clsSheetKey::kDown);
    };
    type("LIGHTHOUSE");
    const int32_t fitted = 10 * FakeTextMeasure::kCharWidth + 8;
    EXPECT_EQ(fixture.grid.ColWidth(1), fitted);
    EXPECT_EQ(Stored(fixture, kKey, "1"), fitted);
    type("BUOY");
    EXPECT_EQ(fixture.grid.ColWidth(1), fitted);

    sheet->KeyDown(clsSheetKey::kRight, 0);
    ASSERT_EQ(fixture.grid.Col(), 2);
    type("BREAKWATER");
    EXPECT_EQ(fixture.grid.ColWidth(2), heading);
}

// Three DSC individual IDs: the MMSI, the type the MMSI gives, the name.
std::vector<std::string> DscIdSheet() {
    return {"#GI_Sheet_W_Style",
            "(FixedCols=1)(FixedRows=1)(ColSizing)",
            "#",
            "#GI_Sheet_W_BasicCell",
            "{($Basic)(%CT_DscIndId.)}",
            "#",
            "#GI_Sheet_W_Cells",
            "{($Head)}No|{($Head)}MMSI|{($Head)}Type|{($Head)}Name|",
            ":(LoopFrom 3)",
            "{($Head)(%CT_Null.CL_Misc_ChNo_1Base[0])}|{($Val)(%CL_DscIndId_Id[0])}|"
            "{($Val)(%CL_DscIndId_Atr[0])}|{($Val)(%CL_DscIndId_Comment[0])}|",
            ":(LoopTo)",
            "#",
            "#GI_Sheet_Sel_Misc_Dsc_AdrType_Style",
            "(FixedRows=0)",
            "#",
            "#GI_Sheet_Sel_Misc_Dsc_AdrType_BasicCell",
            "{($Choice)}",
            "#",
            "#GI_Sheet_Sel_Misc_Dsc_AdrType_Cells",
            "{(%Flex0[0])}Individual|",
            "{(%Flex0[1])}Group|",
            "#"};
}

// The MMSI typed into one column changes the type another shows: that column grows to show it
// whole, within the widest a column may be; a column the user narrowed stays narrow while none of
// its values changes.
TEST(ColumnWidths, AColumnGrowsToAValueAnEditElsewhereChanged) {
    constexpr int32_t kMmsi = 1;
    constexpr int32_t kType = 2;
    constexpr int32_t kName = 3;
    constexpr int32_t w = FakeTextMeasure::kCharWidth;
    SheetFixture fixture(DscIdSheet());
    for (int32_t address = 0x22E0; address < 0x22E0 + 3 * 16; ++address)
        fixture.image.SetByte(address, 0xFF);  // three empty records
    auto sheet = fixture.Page("GI_Sheet_W");
    ASSERT_EQ(fixture.grid.ColWidth(kType), 4 * w + 8);  // "Type": the rows are empty
    const auto type = [&](int32_t col, int32_t row, const std::string& text) {
        ASSERT_TRUE(sheet->SelectCell(col, row));
        sheet->KeyPress(text[0]);
        ASSERT_TRUE(fixture.grid.IsEditorShown());
        fixture.grid.SetEditorText(text);
        sheet->EditorKeyDown(clsSheetKey::kEnter);
    };
    type(kMmsi, 1, "211234567");
    ASSERT_EQ(sheet->CellText(kType, 1), "Individual");
    EXPECT_EQ(fixture.grid.ColWidth(kType), 10 * w + 8);
    EXPECT_EQ(Stored(fixture, kKey, std::to_string(kType)), 10 * w + 8);

    // Narrowed by the user, the column keeps its width through an edit of another value...
    fixture.grid.SetColWidth(kType, 3 * w);
    sheet->ColumnWidthsChanged();
    type(kName, 1, "MARINA");
    EXPECT_EQ(fixture.grid.ColWidth(kType), 3 * w);
    // ... and grows again when one of its own values changes: a group's MMSI begins with 0.
    type(kMmsi, 2, "023456789");
    ASSERT_EQ(sheet->CellText(kType, 2), "Group");
    EXPECT_EQ(fixture.grid.ColWidth(kType), 5 * w + 8);

    // In a window narrower than a new name, its column grows only as far as the room beside the
    // fixed column.
    fixture.grid.SetClientSize(fixture.grid.ColWidth(0) + 60, 400);
    fixture.grid.SetTopLeft(kName, 1);
    type(kName, 2, "LIGHTHOUSE");
    EXPECT_EQ(fixture.grid.ColWidth(kName), 60);
}

TEST(ColumnWidths, AnAbsentWidthLeavesTheColumnAsBuilt) {
    SheetFixture fixture(WidthSheet("GI_Sheet_W"));
    auto sheet = fixture.Page("GI_Sheet_W");
    EXPECT_EQ(fixture.grid.ColWidth(2), 10 * FakeTextMeasure::kCharWidth + 8);
    EXPECT_EQ(Stored(fixture, kKey, "2"), 10 * FakeTextMeasure::kCharWidth + 8);

    SheetFixture unlisted(WidthSheet("GI_Sheet_Unlisted"));
    auto other = unlisted.Page("GI_Sheet_Unlisted");
    EXPECT_TRUE(unlisted.settings.Current().empty());
}

TEST(ColumnWidths, ChangedWidthsStayWithinTheClientArea) {
    SheetFixture fixture(WidthSheet("GI_Sheet_W"));
    auto sheet = fixture.Page("GI_Sheet_W");
    fixture.grid.SetClientSize(300, 200);
    fixture.grid.SetColWidth(1, 500);
    fixture.grid.SetColWidth(2, 2);
    sheet->ColumnWidthsChanged();
    EXPECT_EQ(fixture.grid.ColWidth(1), 300 - fixture.grid.ColWidth(0));
    EXPECT_EQ(fixture.grid.ColWidth(2), kMinColumnWidth);
    EXPECT_EQ(Stored(fixture, kKey, "1"), 300 - fixture.grid.ColWidth(0));
    // A client narrower than the fixed columns still leaves the minimum.
    fixture.grid.SetClientSize(5, 200);
    sheet->ColumnWidthsChanged();
    EXPECT_EQ(fixture.grid.ColWidth(1), kMinColumnWidth);
}

TEST(ColumnWidths, AResetDeletesTheWidthsOfEveryListedSheet) {
    SheetFixture fixture(WidthSheet("GI_Sheet_W"));
    const char* other = "Software\\Orva\\KT-V818X\\Display\\Other\\colwidth";
    fixture.settings.WriteInt(kKey, "1", 300);
    fixture.settings.WriteInt(other, "1", 77);
    iuiSheet sheet(fixture.grid, fixture.store, "GI_Sheet_W", fixture.measure, fixture.Services(),
                   {});
    sheet.RequestWidthReset();
    sheet.Build();
    const int32_t built = 4 * FakeTextMeasure::kCharWidth + 8;  // "Name"
    EXPECT_EQ(fixture.grid.ColWidth(1), built);
    EXPECT_EQ(Stored(fixture, other, "1"), std::nullopt);
    EXPECT_EQ(Stored(fixture, kKey, "1"), built);  // saved anew
}

TEST(ColumnWidths, PrintingScalesTheStoredWidthAndNeverWidens) {
    SheetFixture fixture(WidthSheet("GI_Sheet_W"));
    fixture.settings.WriteInt(kKey, "1", 40);
    fixture.settings.WriteInt(kKey, "2", 100);
    fixture.environ.Settings().fontSizePrinter = 10;
    fixture.environ.Settings().fontSizePercentage = 100;
    iuiSheet sheet(fixture.grid, fixture.store, "GI_Sheet_W", fixture.measure, fixture.Services(),
                   {});
    sheet.SetPrinter(192, 96);  // scale 2
    sheet.Build();
    // Built at scale 2: "Name" 4 * 7 + 16 = 44; stored 40 * 10 * 2 * 16 / 16 * 0.1 = 80.
    EXPECT_EQ(fixture.grid.ColWidth(1), 44);
    // Built "abcdefghij" 10 * 7 + 16 = 86; stored 100 gives 200: the built width stays.
    EXPECT_EQ(fixture.grid.ColWidth(2), 86);
    fixture.settings.WriteInt(kKey, "2", 30);  // 60, narrower than built
    sheet.Build();
    EXPECT_EQ(fixture.grid.ColWidth(2), 60);
    EXPECT_EQ(Stored(fixture, kKey, "2"), 30);  // printing stores nothing
    // A stored width of no pixels would hide the column: it is not taken.
    fixture.settings.WriteInt(kKey, "1", 0);
    sheet.Build();
    EXPECT_EQ(fixture.grid.ColWidth(1), 44);
    // A damaged store's largest width scales beyond any int: the built width stays.
    fixture.settings.WriteInt(kKey, "1", 2147483647);
    sheet.Build();
    EXPECT_EQ(fixture.grid.ColWidth(1), 44);
}

}  // namespace

namespace {

TEST(ColumnWidths, ADoubleClickOnAHeadingEdgeFitsTheColumn) {
    SheetFixture fixture(WidthSheet("GI_Sheet_W"));
    auto sheet = fixture.Page("GI_Sheet_W");
    const int32_t fitted = 10 * FakeTextMeasure::kCharWidth + 8;  // "abcdefghij"
    fixture.grid.SetColWidth(2, 300);
    clsCellRect heading = fixture.grid.CellRect(2, 0);
    sheet->DoubleClick(heading.right - 2, heading.top + 1);  // near its right edge
    EXPECT_EQ(fixture.grid.ColWidth(2), fitted);
    EXPECT_EQ(Stored(fixture, kKey, "2"), fitted);

    fixture.grid.SetColWidth(2, 300);
    heading = fixture.grid.CellRect(3, 0);
    sheet->DoubleClick(heading.left, heading.top + 1);  // on the left edge of the next
    EXPECT_EQ(fixture.grid.ColWidth(2), fitted);

    fixture.grid.SetColWidth(2, 300);
    heading = fixture.grid.CellRect(2, 0);
    sheet->DoubleClick(heading.left + 100, heading.top + 1);  // in the middle: nothing
    EXPECT_EQ(fixture.grid.ColWidth(2), 300);
}

}  // namespace
