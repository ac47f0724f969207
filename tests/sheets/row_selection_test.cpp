// Rows selected on a page in line mode: Shift, Ctrl, Ctrl+A and what the row commands make of
// them; and the used-rows view of a record page.
#include <gtest/gtest.h>

#include "base/event_manager.h"
#include "model/channel_clipboard.h"
#include "sheet_fixture.h"
#include "sheets/sheet_keys.h"

namespace {

// Record n of the waypoint table starts at kWaypointRecords + 20 * n, so record 3's first name
// byte is at 0x419C.
constexpr int32_t kWaypointRecords = 0x4160;  // 20 bytes each, the name first
// Record n starts at kDscIdRecords + 16 * n; the used-rows test writes 0xFF to its first byte for
// an empty ID.
constexpr int32_t kDscIdRecords = 0x22E0;     // 16 bytes each, the five ID bytes first

// Both pages are in line multi-select mode with one fixed column and row: eight looped waypoint
// rows and 100 ID rows, plus the two status messages the row commands show.
std::vector<std::string> RowSelectionSections() {
    return {"#GI_Sheet_Waypoint_Style",
            "(FixedCols=1)(FixedRows=1)(MultiSelect=Line)",
            "#",
            "#GI_Sheet_Waypoint_BasicCell",
            "{($Basic)(%CT_Waypoint.)}",
            "#",
            "#GI_Sheet_Waypoint_Cells",
            "{($Head)}No.|{($Head)}Name|",
            ":(LoopFrom 8)",
            "{($Head)(%CT_Null.CL_Misc_ChNo_1Base[0])}|{($Val)(%CL_Waypt_Name[0])}|",
            ":(LoopTo)",
            "#",
            "#GI_Sheet_DscIndId_Style",
            "(FixedCols=1)(FixedRows=1)(MultiSelect=Line)",
            "#",
            "#GI_Sheet_DscIndId_BasicCell",
            "{($Basic)(%CT_DscIndId.)}",
            "#",
            "#GI_Sheet_DscIndId_Cells",
            "{($Head)}No|{($Head)}MMSI|",
            ":(LoopFrom 100)",
            "{($Head)(%CT_Null.CL_Misc_ChNo_1Base[0])}|{($Val)(%CL_DscIndId_Id[0])}|",
            ":(LoopTo)",
            "#",
            "#GI_AppMess_S_Copy",
            "Copied.",
            "#",
            "#GI_AppMess_S_RowsApart",
            "Adjacent rows only.",
            "#"};
}

// A click on the data cell of a row.
void Click(SheetFixture& fixture, iuiSheet& sheet, int32_t row, uint8_t modifiers) {
    // One pixel inside the top-left corner keeps the press inside the data cell rather than on its
    // border.
    const clsCellRect cell = fixture.grid.CellRect(1, row);
    sheet.MouseDown(cell.left + 1, cell.top + 1, false, modifiers);
    sheet.MouseUp(cell.left + 1, cell.top + 1, false);
}

// Steps are cumulative: the first plain click selects nothing, but a later Ctrl-click also counts
// the current row left behind; Shift then extends from the last Ctrl-clicked row even after it was
// taken away, keeping rows added before.
TEST(RowSelection, CtrlAddsAndTakesAwayRowsAndShiftExtendsFromTheLast) {
    SheetFixture fixture(RowSelectionSections());
    auto sheet = fixture.Page("GI_Sheet_Waypoint");
    struct Step {
        int32_t row;
        uint8_t modifiers;
        std::vector<int32_t> selected;
    };
    // Step five traced: the anchor is row 4, so Shift on 8 adds 4 to 8, and row 2 stays from the
    // Ctrl steps, giving 2, 4, 5, 6, 7, 8.
    const Step steps[] = {
        {2, 0, {}},                                       // a plain click: nothing selected
        {4, clsKeyModifier::kCtrl, {2, 4}},               // the row left counts as selected
        {6, clsKeyModifier::kCtrl, {2, 4, 6}},            //
        {4, clsKeyModifier::kCtrl, {2, 6}},               // taken away again
        {8, clsKeyModifier::kShift, {2, 4, 5, 6, 7, 8}},  // from the anchor (row 4), kept rows
        {1, 0, {}},                                       // a plain click starts anew
        {3, clsKeyModifier::kShift, {1, 2, 3}},           //
        {3, clsKeyModifier::kCtrl, {1, 2}},               //
    };
    for (const Step& step : steps) {
        Click(fixture, *sheet, step.row, step.modifiers);
        EXPECT_EQ(fixture.grid.Row(), step.row);
        EXPECT_EQ(sheet->SelectedRows(), step.selected) << step.row;
        EXPECT_EQ(sheet->IsRangeActive(), !step.selected.empty()) << step.row;
        // Every row of the page is checked, and the fixed column 0 is never selected.
        for (int32_t r = 1; r <= 8; ++r) {
            const bool selected = std::count(step.selected.begin(), step.selected.end(), r) > 0;
            EXPECT_EQ(sheet->IsSelected(1, r), selected) << step.row << " " << r;
            EXPECT_FALSE(sheet->IsSelected(0, r));  // the fixed column is no data
        }
    }
}

TEST(RowSelection, SelectAllTakesEveryRowAndTheRowCommandsActOnAll) {
    SheetFixture fixture(RowSelectionSections());
    // 51 records get a name letter each, cycling A to Z by n % 26, so the copied rows hold data.
    for (int32_t n = 0; n < 51; ++n)
        fixture.image.SetByte(kWaypointRecords + 20 * n, 'A' + static_cast<uint8_t>(n % 26));
    auto sheet = fixture.Page("GI_Sheet_Waypoint");
    Click(fixture, *sheet, 5, 0);
    // Selecting all takes rows 1 to 8 as one block and leaves the current row at 5.
    sheet->SelectAllRows();
    EXPECT_EQ(sheet->SelectedRows(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(fixture.grid.Row(), 5);
    EXPECT_TRUE(sheet->IsOneBlockSelected());
    // Copy acts on the whole range: row 1 is record 0, so the clipboard starts there and holds all
    // eight records.
    sheet->PopupCommand(CL_PMenu_Copy);
    EXPECT_EQ(fixture.clipboard.FirstIndex(), 0);
    EXPECT_EQ(fixture.clipboard.Count(), 8);
}

// Rows 2 and 5 are not one block, so both Delete and Copy refuse: the clipboard stays empty, the
// image unchanged, and each command posts a status message.
TEST(RowSelection, RowCommandsRefuseRowsThatAreNotAdjacentAndSaySo) {
    SheetFixture fixture(RowSelectionSections());
    for (int32_t n = 0; n < 51; ++n)
        fixture.image.SetByte(kWaypointRecords + 20 * n, 'W');
    auto sheet = fixture.Page("GI_Sheet_Waypoint");
    Click(fixture, *sheet, 2, 0);
    Click(fixture, *sheet, 5, clsKeyModifier::kCtrl);
    ASSERT_FALSE(sheet->IsOneBlockSelected());
    // Confirmations are answered yes, so an unchanged image shows the delete stopped at the
    // adjacency rule, not at a prompt.
    fixture.confirmAnswer = true;
    // A copy of the image as it was, for comparing after the commands.
    cmcEeprom before;
    before.Assign(fixture.image);
    // Clearing earlier events leaves only the two commands' status messages to count.
    fixture.sent.clear();
    sheet->PopupCommand(CL_PMenu_Delete);
    sheet->PopupCommand(CL_PMenu_Copy);
    EXPECT_EQ(fixture.clipboard.Count(), 0);
    EXPECT_TRUE(fixture.image.Equals(before));
    const std::vector<cmcEvent> status = fixture.EventsOf(cmcEvCode::StatusMessage);
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status.back().Text(), fixture.store.GetFirstLine("GI_AppMess_S_RowsApart"));
    // The rows stay selected for another command.
    EXPECT_EQ(sheet->SelectedRows(), (std::vector<int32_t>{2, 5}));
}

TEST(UsedRowsView, ListsTheRecordsInUseAndTheFirstFreeOne) {
    SheetFixture fixture(RowSelectionSections());
    // All 100 ID records first marked empty; records 0, 5 and 97 then get ID bytes 10 to 14.
    for (int32_t n = 0; n < 100; ++n)
        fixture.image.SetByte(kDscIdRecords + 16 * n, 0xFF);  // an empty ID
    for (const int32_t n : {0, 5, 97}) {
        for (int32_t i = 0; i < 5; ++i)
            fixture.image.SetByte(kDscIdRecords + 16 * n + i, static_cast<uint8_t>(10 + i));
    }
    clsRadioSheetState state;
    state.image = &fixture.image;
    state.usedRowsOnly = clsUsedRows::kDscIds;
    auto used = fixture.Page("GI_Sheet_DscIndId", state);
    // Row count is the heading plus the used records 0, 5 and 97 and the first free one, record 1.
    ASSERT_EQ(used->RowCount(), 5);  // the heading and records 0, 1 (free), 5 and 97
    const std::vector<int32_t> records = {0, 1, 5, 97};
    for (size_t i = 0; i < records.size(); ++i) {
        // Table row i + 1 holds records[i]; its number cell shows it 1-based, so record 97 reads
        // "98".
        const auto row = static_cast<int32_t>(i + 1);
        EXPECT_EQ(used->Cell(1, row).GetIndex(), records[i]);
        EXPECT_EQ(used->CellText(0, row), std::to_string(records[i] + 1));
    }
    // Another page kind's view leaves this page whole.
    state.usedRowsOnly = clsUsedRows::kWaypoints | clsUsedRows::kFreeChannels;
    EXPECT_EQ(fixture.Page("GI_Sheet_DscIndId", state)->RowCount(), 101);
}

}  // namespace
