/*
 * Checks the tables that turn cell label and category names into numbers and back, the IsLabel
 * range check, and the map from categories to channel list numbers. LabelOf and CategoryOf look up
 * names, and LabelName gives back the name of a number. An unknown name ends in a fatal error,
 * which CatchFatal turns into its message. Labels added after CL_None take the numbers above it,
 * so every earlier number stays where it was.
 */
#include "overlay/cell_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fatal_trap.h"

namespace {

TEST(CellRegistry, ResolvesNamesToTheirPlaceInTheTables) {
    struct Case {
        std::string name;
        int32_t id;
    };
    // Spread over every group of the label table, so that a shifted entry shows.
    const Case labels[] = {
        {"CL_Null", 0},
        {"Flex0", 1},
        {"CL_FBits", 3},
        {"CL_EeDebugWin_F", 20},
        {"CL_Menu_File_New", 24},
        {"CL_Menu_Debug_EeWindow", 50},
        {"CallSheet", 51},
        {"CL_CloneInfo_Comment", 62},
        {"CL_PMenu_NoItem", 63},
        {"CL_PMenu_Help", 72},
        {"CL_Misc_QuarterPillar", 75},
        {"CL_ChList_No", 78},
        {"CL_WX_ChComment", 116},
        {"CL_DscIndId_Comment", 123},
        {"CL_ComDsc_Alarm_Visual_Inactivity", 217},
        {"CL_DscCall_Alarm_Visual", 239},
        {"CL_ComCom_PowSave2nd", 270},
        {"CL_ComAtis_CanCh", 303},
        {"CL_Waypt_Lon", 306},
        {"CL_MakerR_RX_PLLOpt1", 325},
    };
    // Each case checks both directions, so a table where a name finds the right number but the
    // number names another entry still fails.
    for (const Case& c : labels) {
        EXPECT_EQ(LabelOf(c.name), c.id) << c.name;
        EXPECT_EQ(LabelName(c.id), c.name);
    }
    const char* categories[] = {"CT_Null",     "CT_PopupMenu", "CT_IntCh", "CT_UsaCh",
                                "CT_CanCh",    "CT_DscCh",     "CT_WxCh",  "CT_FreeCh",
                                "CT_DscIndId", "CT_Waypoint"};
    // The categories array lists the names in number order, so its index is the number each name
    // must map to.
    for (int32_t id = 0; id < kCategoryCount; ++id)
        EXPECT_EQ(CategoryOf(categories[id]), id);
    // An empty name is not fatal: it maps to the None value of each table.
    EXPECT_EQ(CategoryOf(""), CT_None);
    EXPECT_EQ(LabelOf(""), CL_None);
}

TEST(CellRegistry, EveryLabelNameRoundTrips) {
    for (int32_t id = 0; id < kLabelEnd; ++id) {
        // CL_None has the empty name, so it cannot round-trip and is checked on its own below.
        if (id == CL_None) continue;
        EXPECT_EQ(LabelOf(LabelName(id)), id) << id;
    }
    EXPECT_EQ(LabelName(CL_None), "");
    // Numbers outside the table, one below zero and one past the end, give an empty name like
    // CL_None instead of failing.
    EXPECT_EQ(LabelName(-1), "");
    EXPECT_EQ(LabelName(kLabelEnd), "");
}

TEST(CellRegistry, AddedLabelsFollowNoneAndLeaveTheFirstNumbersAlone) {
    struct Case {
        const char* name;
        int32_t id;
    };
    const Case cases[] = {
        {"CL_MakerR_RX_PLLOpt1", 325},
        {"CL_Menu_File_Backups", 327},
        {"CL_Menu_Clone_ReviewBeforeWrite", 328},
        {"CL_Menu_Clone_VerifyAfterWrite", 329},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelOf(c.name), c.id) << c.name;
        EXPECT_EQ(LabelName(c.id), c.name);
    }
    // CL_None sits at 326, between the last original label 325 and the first added one 327.
    EXPECT_EQ(CL_None, 326);
    EXPECT_EQ(LabelOf(""), 326);
    EXPECT_FALSE(IsLabel(CL_None));
    EXPECT_FALSE(IsLabel(kLabelEnd));
    EXPECT_TRUE(IsLabel(kFirstAddedLabel));
}

TEST(CellRegistry, UnknownNamesAreFatal) {
    struct Case {
        bool category;
        std::string name;
    };
    // Matching is exact: a wrong letter case or a single leading or trailing blank makes the name
    // unknown.
    const Case cases[] = {
        {true, "CT_Bogus"},  {true, "ct_null"},  {true, "CT_Null "},
        {true, "CL_Null"},  // the tables share one hash: a label is no category
        {false, "CL_Bogus"}, {false, "cl_null"}, {false, " Flex0"},
        {false, "CT_IntCh"},  // nor a category a label
    };
    for (const Case& c : cases) {
        if (c.category) {
            EXPECT_EQ(CatchFatal([&] { CategoryOf(c.name); }),
                      "Cannot use the specified category.\n'" + c.name + "'");
        } else {
            EXPECT_EQ(CatchFatal([&] { LabelOf(c.name); }),
                      "Cannot use the specified cell.\n'" + c.name + "'");
        }
    }
}

TEST(CellRegistry, MapsCategoriesToChannelLists) {
    // Indexed by category number up to CT_None. For example, CT_Null and CT_PopupMenu both give
    // list 0, CT_IntCh (2) gives 1, CT_Waypoint (9) gives 8, and CT_None (10) gives 0.
    const int32_t lists[] = {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
    for (int32_t category = 0; category <= CT_None; ++category)
        EXPECT_EQ(ListNumberOf(category), lists[category]) << category;
    // The numbers just past both ends are fatal, and the message carries the number.
    EXPECT_EQ(CatchFatal([] { ListNumberOf(11); }), "Unknown Cell Category. (11)");
    EXPECT_EQ(CatchFatal([] { ListNumberOf(-1); }), "Unknown Cell Category. (-1)");
}

}  // namespace
