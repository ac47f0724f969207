// View > Show Used Rows Only: the switch of each page kind, and the page in view built again
// with its cursor on a row it lists.
#include <gtest/gtest.h>

#include "app/environ.h"
#include "app/page_rig.h"
#include "base/event_manager.h"
#include "model/cell_request.h"
#include "model/channel_record.h"
#include "overlay/cell_ids.h"
#include "sheets/radio_sheet.h"

namespace {

class UsedRowsViewTest : public PageRig {
protected:
    // Activates the View menu's item of a page kind's view, as a click does.
    void Toggle(int32_t view) {
        cmcCellObj item;
        clsSheetVariables variables{};
        item.ParseCell("{(%CT_Null.CL_Menu_View_UsedRowsOnly[" + std::to_string(view) + "])}",
                       &variables, nullptr);
        RunCellRequest(item, 13);
        m_rig.Events().Tick();
    }
    datSettings& Settings() { return m_rig.Environ().Settings(); }
};

TEST_F(UsedRowsViewTest, EachPageKindsSwitchRebuildsThePageAroundARowItLists) {
    datCh record(&Main().WorkingImage());
    for (const int32_t n : {0, 5}) {
        record.LoadRecord(clsRecordGroup::DscIndId, n);
        const uint8_t id[5] = {2, 11, 22, 33, 40};
        std::copy(id, id + 5, record.id);
        record.recordFlags |= datCh::kInUse;
        record.StoreRecord();
    }
    Main().OpenSheet("GI_Sheet_DscIndId");
    m_frame.sheet->cursor = datCellBinding{CT_DscIndId, CL_DscIndId_Comment, 40};

    Toggle(clsUsedRows::kDscIds);
    EXPECT_EQ(Settings().usedRowsOnly, clsUsedRows::kDscIds);
    EXPECT_EQ(m_frame.sheetsOpened.size(), 2u);
    ASSERT_TRUE(m_frame.sheet->movedTo.has_value());
    // Records 0 and 5 in use and 1, the first free one, are listed: 5 is the nearest to 40.
    EXPECT_EQ(m_frame.sheet->movedTo->index, 5);
    auto page = Page("GI_Sheet_DscIndId");
    EXPECT_EQ(page->RowCount(), 4);
    EXPECT_EQ(page->Sheet().Title(), "DSC individual IDs (rows in use only)");

    Toggle(clsUsedRows::kWaypoints);
    EXPECT_EQ(Settings().usedRowsOnly, clsUsedRows::kDscIds | clsUsedRows::kWaypoints);
    Toggle(clsUsedRows::kDscIds);
    EXPECT_EQ(Settings().usedRowsOnly, clsUsedRows::kWaypoints);
    EXPECT_EQ(Page("GI_Sheet_DscIndId")->RowCount(), 101);
    EXPECT_EQ(Page("GI_Sheet_DscIndId")->Sheet().Title(), "DSC individual IDs");
}

TEST_F(UsedRowsViewTest, AFreeChannelIsInUseByAFrequencyANameOrABankThatListsIt) {
    cmcEeprom& image = Main().WorkingImage();
    for (int32_t n = 0; n < 70; ++n)
        EXPECT_FALSE(IsRecordInUse(image, clsRecordGroup::FreeCh, n)) << n;
    datCh record(&image);
    record.LoadRecord(clsRecordGroup::FreeCh, 3);
    record.rxFrequency = record.txFrequency = 156'025'000;
    record.StoreRecord();
    record.LoadRecord(clsRecordGroup::FreeCh, 4);
    record.freeName[0] = 'L';
    record.StoreRecord();
    record.LoadRecord(clsRecordGroup::CanCh, kFirstFreeBankRow + 6);
    record.channelFlags = 0;
    record.StoreRecord();
    for (int32_t n = 0; n < 70; ++n)
        EXPECT_EQ(IsRecordInUse(image, clsRecordGroup::FreeCh, n), n == 3 || n == 4 || n == 6) << n;
    Settings().usedRowsOnly = clsUsedRows::kFreeChannels;
    auto page = Page("GI_Sheet_FreeCh");
    ASSERT_EQ(page->RowCount(), 5);  // the heading, the first free one (0) and 3, 4, 6
    EXPECT_EQ(page->Text(0, 2), "4");
    EXPECT_EQ(page->Text(3, 3), "L");
}

}  // namespace
