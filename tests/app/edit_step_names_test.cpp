// The names of edit steps as the Edit menu shows them, from the real pages and the shipped
// overlay: the page, the row's headings and the column's caption of the cell a step changed.
#include "app/edit_step_names.h"

#include <gtest/gtest.h>

#include "app/fake_frame.h"
#include "app/radio_controller.h"
#include "overlay/cell_ids.h"
#include "sheets/cell_words.h"
#include "sheets/sheet_listing.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

class EditStepNamesTest : public testing::Test {
protected:
    EditStepNamesTest() { m_rig.Main().Setup(&m_frame, {"ktv818x"}); }

    std::optional<datCellWords> WordsOf(const std::string& sheet, int32_t category, int32_t label,
                                        int32_t index) {
        cuiSheetListing listing(m_rig.GTex(), sheet, RadioSheetState(m_rig.Main()));
        return CellWordsOf(listing.Sheet(), category, label, index);
    }

    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
};

TEST_F(EditStepNamesTest, ACellIsNamedByItsRowAndColumn) {
    struct Case {
        const char* sheet;
        int32_t category;
        int32_t label;
        int32_t index;
        const char* name;
    };
    const Case cases[] = {
        {"GI_Sheet_DscIndId", CT_DscIndId, CL_DscIndId_Id, 0, "DSC individual ID 1, MMSI"},
        {"GI_Sheet_IntCh", CT_IntCh, CL_ChList_Comment, 48, "International channel 16, Comment"},
        {"GI_Sheet_Waypoint", CT_Waypoint, CL_Waypt_Lat, 9, "Waypoint 10, Latitude"},
        // A settings page: its rows are named, it has no column headings.
        {"GI_Sheet_RadioSet", CT_Null, CL_RadioSet_ScanType, 0, "Radio settings, Scan type"},
        // A page whose rows have a number and two headings.
        {"GI_Sheet_DscCall", CT_Null, CL_DscCall_Rx, 2,
         "DSC call category 2 Distress relay Individual, Receive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const std::optional<datCellWords> words = WordsOf(c.sheet, c.category, c.label, c.index);
        ASSERT_TRUE(words.has_value());
        EXPECT_EQ(words->sheetKey, c.sheet);
        EXPECT_EQ(CellStepName(m_rig.GTex(), *words), c.name);
    }
    // A cell the page does not show has no words.
    EXPECT_FALSE(WordsOf("GI_Sheet_DscIndId", CT_IntCh, CL_ChList_Comment, 48).has_value());
}

TEST_F(EditStepNamesTest, RowCommandsAndDocumentsAreNamedByWhatTheyDid) {
    const std::optional<datCellWords> words =
        WordsOf("GI_Sheet_Waypoint", CT_Waypoint, CL_Waypt_Name, 0);
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(RowCommandStepName(m_rig.GTex(), *words, CL_PMenu_Paste, 3),
              "Waypoints, paste 3 rows");
    EXPECT_EQ(RowCommandStepName(m_rig.GTex(), *words, CL_PMenu_Insert, 1),
              "Waypoints, insert 1 row");
    EXPECT_EQ(DocumentStepName(m_rig.GTex(), clsDocumentStep::kOpen, "boat.icf"), "Open boat.icf");
    EXPECT_EQ(DocumentStepName(m_rig.GTex(), clsDocumentStep::kCloneRead), "Read from the radio");
    EXPECT_EQ(UnplacedStepName(m_rig.GTex()), "Change");
}

}  // namespace
