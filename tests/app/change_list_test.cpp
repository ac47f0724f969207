// What the window's review, verify report and backup list show, composed in the core: the rows
// grouped by page, the warnings, the buttons and their default, the radio's names and the backup
// rows, over a small overlay whose lines say where each text came from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/backup_list.h"
#include "app/image_identity.h"
#include "app/radio_text.h"
#include "app/write_safety.h"
#include "model/eeprom.h"
#include "overlay/gtex.h"
#include "support/fake_backup_place.h"
#include "support/test_paths.h"

namespace {

// Each test gets a fresh overlay of tagged sections, and every composed text is checked against
// the exact lines it came from, so a wrong section or a wrong line within a section shows up as a
// different string.
class ChangeListTest : public testing::Test {
protected:
    void SetUp() override {
        m_lines = {"#GI_AppInd_Model"};
        // Model types 0 to 15 get a name line. Type 16 and negative types have none, so they show
        // as the bare number.
        for (int type = 0; type < 16; ++type)
            m_lines.push_back("name " + std::to_string(type));
        const std::vector<std::string> rest = {
            "#GI_Radio_ModelType",
            "{number} ({name})",
            "#GI_Radio_Identity",
            "MMSI {id}",
            "ATIS {id}",
            "no id",
            "#GI_Mess_Review_OtherModel",
            "model {radio} / {document}",
            "#GI_Mess_Review_OtherRadio",
            "radio {radio} / {document}",
            "#GI_Mess_Review_Head",
            "changes:",
            "#GI_Mess_Review_None",
            "nothing changes",
            "#GI_Mess_Verify_Differs",
            "differs:",
            "#GI_Review_Caption",
            "review caption",
            "#GI_Review_Columns",
            "r row",
            "r col",
            "r before",
            "r after",
            "#GI_Review_Buttons",
            "write",
            "cancel",
            "#GI_Verify_Caption",
            "verify caption",
            "#GI_Verify_Columns",
            "v row",
            "v col",
            "v wrote",
            "v held",
            "#GI_Verify_Button",
            "ok",
            "#GI_Changes_Unshown",
            "unshown",
            "byte {address}",
            "#GI_Changes_Count",
            "one change",
            "{count} changes",
            "#GI_Backups_List",
            "backups caption",
            "folder:",
            "c date",
            "c radio",
            "c model",
            "c kept",
            "read",
            "write",
            "#GI_Backups_Empty",
            "empty 1",
            "empty 2",
            "#GI_Backups_Buttons",
            "open",
            "folder",
            "close",
            "#End_Of_Ovl",
        };
        m_lines.insert(m_lines.end(), rest.begin(), rest.end());
        // The member vector is handed over, not the local rest, so the store reads lines that live
        // as long as the fixture. A failed parse stops the test here instead of letting every
        // later check fail on empty texts.
        ASSERT_TRUE(m_gtex.SetSourceLines(m_lines));
    }

    // The first field joins the three parts, so Cell("Int", "16", "Comment", ...) carries "Int,
    // 16, Comment" ahead of the separate page, row, column, before and after.
    static datCellDifference Cell(const std::string& page, const std::string& row,
                                  const std::string& column, const std::string& before,
                                  const std::string& after) {
        return {page + ", " + row + ", " + column, page, row, column, before, after};
    }

    std::vector<std::string> m_lines;  // the store reads them where they are
    // Declared after m_lines, so it is destroyed first and never outlives the lines it reads.
    cmcGTex m_gtex;
};

// Groups follow runs of one page in the given order rather than merging by page. Int, Int, Usa,
// Int yields three cell groups (Int with two rows, Usa, then Int again), and the raw bytes form a
// fourth group at the end.
TEST_F(ChangeListTest, CellsGroupByPageInTheirOrderAndUnshownBytesComeLast) {
    datImageDifferences differences;
    differences.cells = {
        Cell("Int", "16", "Comment", "DISTRESS", "CALLING"),
        Cell("Int", "17", "Comment", "", "PORT"),
        Cell("Usa", "16", "Comment", "DISTRESS", "CALLING"),
        Cell("Int", "20", "Name", "A", "B"),  // the page again after another one
    };
    // Each byte entry is address, before and after. The address shows as four upper-case hex
    // digits through "byte {address}" and each value as two, so 0x02F3 going from 0x00 to 0xFF
    // reads "byte 02F3", "00", "FF".
    differences.bytes = {{0x02F3, 0x00, 0xFF}, {0x4550, 0xA5, 0x5A}};
    const std::vector<datChangeGroup> groups = GroupChanges(m_gtex, differences);

    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].page, "Int");
    ASSERT_EQ(groups[0].rows.size(), 2u);
    EXPECT_EQ(groups[0].rows[0].row, "16");
    EXPECT_EQ(groups[0].rows[0].column, "Comment");
    EXPECT_EQ(groups[0].rows[0].before, "DISTRESS");
    EXPECT_EQ(groups[0].rows[0].after, "CALLING");
    // An empty value before the change stays empty.
    EXPECT_EQ(groups[0].rows[1].before, "");
    EXPECT_EQ(groups[1].page, "Usa");
    EXPECT_EQ(groups[2].page, "Int");
    EXPECT_EQ(groups[2].rows[0].column, "Name");
    // The byte group's page title is the unshown section's first line, and its rows leave the
    // column blank.
    EXPECT_EQ(groups[3].page, "unshown");
    ASSERT_EQ(groups[3].rows.size(), 2u);
    EXPECT_EQ(groups[3].rows[0].row, "byte 02F3");
    EXPECT_EQ(groups[3].rows[0].column, "");
    EXPECT_EQ(groups[3].rows[0].before, "00");
    EXPECT_EQ(groups[3].rows[0].after, "FF");
    EXPECT_EQ(groups[3].rows[1].row, "byte 4550");

    // No differences yield no groups at all, not even an empty byte group.
    EXPECT_TRUE(GroupChanges(m_gtex, {}).empty());
}

// The document is model type 3 with identity 211234567 in every case. Each mismatch adds one
// warning, the model warning before the radio one, and any warning turns the icon from Information
// to Warning. Type 16 has no name, so its warning reads "model 16" with no bracket.
TEST_F(ChangeListTest, TheReviewWarnsOfAnotherRadioAndDefaultsToCancel) {
    struct Case {
        const char* what;
        int32_t radioModel;
        std::string radioIdentity;
        std::vector<std::string> warnings;
        cmcMessageIcon icon;
    };
    const Case cases[] = {
        {"the document's own radio", 3, "211234567", {}, cmcMessageIcon::Information},
        {"another model type",
         5,
         "211234567",
         {"model 5 (name 5) / 3 (name 3)"},
         cmcMessageIcon::Warning},
        {"another radio",
         3,
         "atis9211234567",
         {"radio ATIS 9211234567 / MMSI 211234567"},
         cmcMessageIcon::Warning},
        {"both",
         16,
         "noid",
         {"model 16 / 3 (name 3)", "radio no id / MMSI 211234567"},
         cmcMessageIcon::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        datWriteReview review;
        // One cell, so the count takes the singular line.
        review.changes.cells = {Cell("Int", "16", "Comment", "DISTRESS", "CALLING")};
        review.radioModelType = c.radioModel;
        review.documentModelType = 3;
        review.radioIdentity = c.radioIdentity;
        review.documentIdentity = "211234567";
        const datChangeList list = ReviewChangeList(m_gtex, review);
        EXPECT_EQ(list.caption, "review caption");
        EXPECT_EQ(list.warnings, c.warnings);
        EXPECT_EQ(list.icon, c.icon);
        EXPECT_EQ(list.headline, "changes:");
        EXPECT_EQ(list.columns,
                  (std::array<std::string, 4>{"r row", "r col", "r before", "r after"}));
        EXPECT_EQ(list.acceptButton, "write");
        EXPECT_EQ(list.rejectButton, "cancel");
        EXPECT_FALSE(list.acceptByDefault);
        EXPECT_EQ(list.ChangeCount(), 1u);
        EXPECT_EQ(list.countText, "one change");
    }
}

// With no cells or bytes the headline switches to the none line and the count text is empty. The
// write button is still offered and is still not the default.
TEST_F(ChangeListTest, AReviewWithoutChangesSaysSoAndStillOffersTheWrite) {
    datWriteReview review;
    const datChangeList list = ReviewChangeList(m_gtex, review);
    EXPECT_EQ(list.headline, "nothing changes");
    EXPECT_TRUE(list.groups.empty());
    EXPECT_EQ(list.countText, "");
    EXPECT_EQ(list.acceptButton, "write");
    EXPECT_FALSE(list.acceptByDefault);
}

// Three hundred cells on one page stay in one group with every row kept. The before field holds
// what was written and the after field holds what the radio holds. The plural line fills {count}
// to give "300 changes".
TEST_F(ChangeListTest, TheVerifyReportListsWhatWasWrittenAndWhatTheRadioHoldsBehindOk) {
    datImageDifferences differences;
    for (int i = 0; i < 300; ++i)
        differences.cells.push_back(Cell("Int", std::to_string(i), "Comment", "wrote", "held"));
    const datChangeList list = VerifyChangeList(m_gtex, differences);
    EXPECT_EQ(list.caption, "verify caption");
    EXPECT_EQ(list.headline, "differs:");
    EXPECT_TRUE(list.warnings.empty());
    EXPECT_EQ(list.columns, (std::array<std::string, 4>{"v row", "v col", "v wrote", "v held"}));
    ASSERT_EQ(list.groups.size(), 1u);
    EXPECT_EQ(list.groups[0].rows[299].row, "299");
    EXPECT_EQ(list.groups[0].rows[299].before, "wrote");
    EXPECT_EQ(list.acceptButton, "ok");
    EXPECT_EQ(list.rejectButton, "");
    EXPECT_TRUE(list.acceptByDefault);
    EXPECT_EQ(list.icon, cmcMessageIcon::Error);
    EXPECT_EQ(list.countText, "300 changes");
}

// All digits read as MMSI. "atis" followed by digits reads as ATIS with the prefix dropped. "noid"
// gives the no-identity line, and anything else, such as a bare "atis" or digits with a letter, is
// shown as it stands.
TEST_F(ChangeListTest, RadiosAreNamedByModelTypeAndIdentity) {
    struct Case {
        std::string identity;
        std::string text;
    };
    const Case cases[] = {
        {"211234567", "MMSI 211234567"},
        {"atis9211234567", "ATIS 9211234567"},
        {"noid", "no id"},
        {"atis", "atis"},  // not one of the forms: shown as it stands
        {"2112x", "2112x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IdentityText(m_gtex, c.identity), c.text) << c.identity;
    EXPECT_EQ(ModelTypeText(m_gtex, 0), "0 (name 0)");
    EXPECT_EQ(ModelTypeText(m_gtex, 15), "15 (name 15)");
    EXPECT_EQ(ModelTypeText(m_gtex, 16), "16");
    EXPECT_EQ(ModelTypeText(m_gtex, -1), "-1");
}

// BackupRows asks the offset for each entry's own seconds, so one list can mix two offsets, and
// the rows keep the order of the entries.
TEST_F(ChangeListTest, BackupRowsShowLocalTimeRadioAndDirection) {
    // 2026-12-11 14:23:05 UTC, and a day earlier before the clocks changed.
    const int64_t at = 1796998985;
    std::vector<datBackupEntry> entries(2);
    entries[0].path = "/b/new.icf";
    entries[0].seconds = at;
    entries[0].modelType = 3;
    entries[0].identity = "211234567";
    entries[0].direction = clsBackupDirection::kWrite;
    entries[1].path = "/b/old.icf";
    entries[1].seconds = at - 86400;
    entries[1].modelType = 0;
    entries[1].identity = "noid";
    entries[1].direction = clsBackupDirection::kRead;
    // Entries at or after at shift by 3600 seconds and earlier ones by 7200, as across a change of
    // clocks.
    const auto offset = [at](int64_t seconds) -> int64_t { return seconds >= at ? 3600 : 7200; };

    const std::vector<datBackupRow> rows = BackupRows(m_gtex, entries, offset);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].path, "/b/new.icf");
    // 14:23:05 UTC plus 3600 seconds gives 15:23:05.
    EXPECT_EQ(rows[0].when, "2026-12-11 15:23:05");
    EXPECT_EQ(rows[0].identity, "MMSI 211234567");
    EXPECT_EQ(rows[0].modelType, "3 (name 3)");
    EXPECT_EQ(rows[0].direction, "write");
    // 86400 seconds back, plus 7200 seconds, gives 16:23:05 on the previous day.
    EXPECT_EQ(rows[1].when, "2026-12-10 16:23:05");
    EXPECT_EQ(rows[1].identity, "no id");
    EXPECT_EQ(rows[1].modelType, "0 (name 0)");
    EXPECT_EQ(rows[1].direction, "read");
}

// The list is composed from the same store before any save and again after two saves, with a zero
// offset so that times show in UTC.
TEST_F(ChangeListTest, TheBackupListNamesItsFolderAndSaysWhenItIsEmpty) {
    TempFolder root;
    FakeBackupPlace place((root / "backups").string());
    indBackups backups(place);
    const auto utc = [](int64_t) -> int64_t { return 0; };

    const datBackupList none = ComposeBackupList(m_gtex, backups, utc);
    EXPECT_EQ(none.caption, "backups caption");
    EXPECT_EQ(none.folderLabel, "folder:");
    EXPECT_EQ(none.folder, place.folder);
    EXPECT_EQ(none.columns, (std::vector<std::string>{"c date", "c radio", "c model", "c kept"}));
    EXPECT_TRUE(none.rows.empty());
    // The two empty lines are joined by a newline into one message, which goes blank once rows
    // exist.
    EXPECT_EQ(none.emptyMessage, "empty 1\nempty 2");
    EXPECT_FALSE(none.canOpen);
    EXPECT_FALSE(none.canShowFolder);  // not made before the first backup
    EXPECT_EQ(none.openButton, "open");
    EXPECT_EQ(none.showFolderButton, "folder");
    EXPECT_EQ(none.closeButton, "close");

    // The saved image carries model type 3 and the layout byte set to the map revision, so its row
    // shows "3 (name 3)".
    cmcEeprom image;
    image.SetSize(kImageSize);
    image.Fill(0xFF);  // no identity set
    image.SetByte(kModelTypeAddress, 3);
    image.SetByte(kLayoutAddress, kMapRevision);
    ASSERT_TRUE(backups.Save(image, clsBackupDirection::kRead, kModelCode, kSubCode, {}));
    // The fake place's clock moves 60 seconds, so the second backup is the later one.
    place.seconds += 60;
    ASSERT_TRUE(backups.Save(image, clsBackupDirection::kWrite, kModelCode, kSubCode, {}));
    const datBackupList two = ComposeBackupList(m_gtex, backups, utc);
    ASSERT_EQ(two.rows.size(), 2u);
    EXPECT_EQ(two.rows[0].when, "2026-12-11 14:24:05");  // the newest first
    EXPECT_EQ(two.rows[0].direction, "write");
    EXPECT_EQ(two.rows[1].direction, "read");
    EXPECT_EQ(two.rows[1].identity, "no id");
    EXPECT_EQ(two.rows[1].modelType, "3 (name 3)");
    EXPECT_EQ(two.emptyMessage, "");
    // The first save made the folder, so both the open and the show-folder buttons are now
    // enabled.
    EXPECT_TRUE(two.canOpen);
    EXPECT_TRUE(two.canShowFolder);
}

}  // namespace
