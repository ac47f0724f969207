// The identity check of an image over the program's own table of MIDs: the initial files, and
// crafted images with every finding; what the window lists; the status bar and tooltip of ID
// cells; the own identities a write would change.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "app/fake_frame.h"
#include "app/identity_check.h"
#include "app/identity_check_texts.h"
#include "app/image_identity.h"
#include "app/own_identity_change.h"
#include "app/radio_controller.h"
#include "model/cell_call.h"
#include "model/channel_record.h"
#include "model/clone_file.h"
#include "model/id_codec.h"
#include "overlay/placeholders.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

using F = clsFinding;

// Writes the digits into a kIdBytes buffer, copies it to address, and stores IdCheckByte of those
// bytes in the byte right after them. The check byte therefore always matches the ID the helper
// wrote.
void SetOwnId(cmcEeprom& image, int32_t address, const std::string& digits, int32_t count) {
    uint8_t id[kIdBytes];
    WriteIdDigits(id, digits, count);
    image.WriteBlock(address, id, kIdBytes);
    image.SetByte(address + kIdBytes, IdCheckByte(id));
}

// Loads the record of the given DSC row, puts in nine digits, sets the in-use flag and an address
// type (0 unless given), then stores it back. At most ten name characters are copied, with no
// terminator; the rest of record.name keeps what LoadRecord read.
void SetDscRow(cmcEeprom& image, int32_t row, const std::string& digits, const char* name,
               int32_t type = 0) {
    datCh record(&image);
    record.LoadRecord(clsRecordGroup::DscIndId, row);
    WriteIdDigits(record.id, digits, 9);
    record.recordFlags |= datCh::kInUse;
    std::memcpy(record.name, name, std::min<size_t>(std::strlen(name), 10));
    record.addressType = type;
    record.StoreRecord();
}

// Keeps only each finding's kind, in report order, so the expected vectors below must list the
// findings in the order the check produces them.
std::vector<F> Findings(const datImageIdentity& identity) {
    std::vector<F> findings;
    for (const datIdentityFinding& finding : identity.findings)
        findings.push_back(finding.finding);
    return findings;
}

// Each test checks m_image, a copy of the template taken after Setup. The working image stays
// untouched unless a test edits it directly.
class IdentityCheckTest : public testing::Test {
protected:
    IdentityCheckTest() {
        Main().Setup(&m_frame, {"ktv818x"});
        m_image.Assign(Main().TemplateImage());
    }

    indMain& Main() { return m_rig.Main(); }
    // withAtis defaults to true, so the ATIS identity is judged unless a test passes false.
    datIdentityReport Check(bool withAtis = true) {
        return CheckIdentities(m_image, Main().MidTable(), withAtis);
    }

    // Members are built in declaration order: the serial backend and the rig take the scheduler,
    // and the rig takes the backend, so this order is needed.
    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
    cmcEeprom m_image;
};

// For every model type the freshly loaded template must give no warnings at all. The only MMSI
// finding is the empty self ID, and where the type has ATIS the only ATIS finding is its empty ID.
TEST_F(IdentityCheckTest, TheInitialFilesHoldNoIdentityAndOnlyNotesSaySo) {
    ASSERT_FALSE(Main().MidTable().IsEmpty());
    for (int32_t type = 0; type < kModelTypeCount; ++type) {
        SCOPED_TRACE(type);
        Main().LoadTemplate(type);
        const datIdentityReport report =
            CheckIdentities(Main().TemplateImage(), Main().MidTable(), ModelHasAtis(type));
        EXPECT_EQ(report.Count(clsFindingSeverity::kWarning), 0);
        EXPECT_EQ(Findings(report.self), std::vector<F>{F::kSelfIdEmpty});
        // The ATIS page is the radios' outside USA and Australia.
        const std::set<int32_t> withAtis = {1, 2, 3, 4, 5, 8, 9, 10, 11, 14};
        EXPECT_EQ(report.hasAtis, withAtis.count(type) == 1);
        if (report.hasAtis) {
            EXPECT_EQ(Findings(report.atis), std::vector<F>{F::kAtisEmpty});
        }
        // The empty rows of the template produce no DSC entries. Later tests also show that only
        // rows in use are listed.
        EXPECT_TRUE(report.dscIds.empty());
    }
}

// Per the test name, a ship's form (211…) and a handheld's (leading 8) pass. The other forms are
// valid identities but not a ship's own, and MIDs 299 and 800 have no country in the table.
TEST_F(IdentityCheckTest, TheSelfIdMustBeAShipsOrAHandheldsWithACountry) {
    const struct {
        const char* digits;
        std::vector<F> findings;
    } cases[] = {
        {"211234560", {}},
        {"823456789", {}},
        {"021100000", {F::kSelfIdNotOwn}},
        {"002111240", {F::kSelfIdNotOwn}},
        {"111232001", {F::kSelfIdNotOwn}},
        {"299123456", {F::kMidNotAllocated}},
        {"800112345", {F::kMidNotAllocated}},
        {"123456789", {F::kUnknownForm}},
    };
    // Each case overwrites the same self ID in m_image, so no case sees another's digits.
    for (const auto& c : cases) {
        SetOwnId(m_image, kSelfIdAddress, c.digits, kSelfIdDigits);
        const datIdentityReport report = Check();
        EXPECT_EQ(report.self.digits, c.digits);
        EXPECT_EQ(Findings(report.self), c.findings) << c.digits;
        // Every self ID finding here must be a warning, not a note.
        for (const datIdentityFinding& finding : report.self.findings) {
            EXPECT_EQ(finding.severity, clsFindingSeverity::kWarning) << c.digits;
        }
    }
}

// The ATIS cases are judged against the self ID 211234560, so its MID 211 is the country the ATIS
// MID must match.
TEST_F(IdentityCheckTest, TheAtisIdentityIsNineAndAMidOfTheSelfIdsCountry) {
    SetOwnId(m_image, kSelfIdAddress, "211234560", kSelfIdDigits);
    const struct {
        const char* digits;
        std::vector<F> findings;
    } cases[] = {
        {"9211234560", {}},
        {"9211999999", {}},                  // the same MID, from a call sign
        {"9244038075", {F::kAtisOtherMid}},  // another country's
        {"1211234560", {F::kAtisNotNine}},
        {"9299123456", {F::kMidNotAllocated}},
    };
    for (const auto& c : cases) {
        SetOwnId(m_image, kAtisIdAddress, c.digits, kAtisIdDigits);
        const datIdentityReport report = Check();
        EXPECT_EQ(Findings(report.atis), c.findings) << c.digits;
    }
    // "9211234560" is 9 followed by the nine digits of the self ID 211234560, so the identity
    // reports that it was derived from the MMSI.
    SetOwnId(m_image, kAtisIdAddress, "9211234560", kAtisIdDigits);
    EXPECT_TRUE(Check().atis.identity.atisFromSelfMmsi);
    // With withAtis false the report has no ATIS part, whatever the image holds.
    EXPECT_EQ(Check(false).hasAtis, false);
}

// Traced by row: 0 repeats the self ID; 1 is a coast form stored with type 1; 2 has type 7; 3
// starts with 99; 4 has MID 299; 5 is valid; 6 is a group form; 7 has no known form; 9 repeats row
// 5. Row 8 stays empty.
TEST_F(IdentityCheckTest, EachDscIdIsJudgedByItsKindTypeCountryAndTheRowsBefore) {
    SetOwnId(m_image, kSelfIdAddress, "211234560", kSelfIdDigits);
    SetDscRow(m_image, 0, "211234560", "MYSELF");
    SetDscRow(m_image, 1, "002111240", "COAST", 1);  // a coast station called as a group
    SetDscRow(m_image, 2, "002111241", "ODD TYPE", 7);
    SetDscRow(m_image, 3, "992111234", "BUOY");
    SetDscRow(m_image, 4, "299123456", "NOWHERE");
    SetDscRow(m_image, 5, "244123456", "FIRST");
    SetDscRow(m_image, 6, "021100000", "FLEET");
    SetDscRow(m_image, 7, "123456789", "ODD FORM");
    SetDscRow(m_image, 9, "244123456", "SECOND");
    const datIdentityReport report = Check(false);
    // Rows 0 to 7 plus row 9 give nine entries. Row 8 is not in use, so entry 8 belongs to row 9.
    ASSERT_EQ(report.dscIds.size(), 9u);
    const std::vector<std::vector<F>> expected = {
        {F::kOwnMmsi},
        {F::kTypeMismatch},
        {F::kTypeUnknown},
        {F::kNotDscStation},
        {F::kMidNotAllocated},
        {},
        {},
        {F::kUnknownForm},
        {F::kDuplicate},
    };
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Findings(report.dscIds[i]), expected[i]) << report.dscIds[i].row;
    EXPECT_EQ(report.dscIds[8].row, 9);
    // The duplicate names the earlier row that holds the same ID, here row 5.
    EXPECT_EQ(report.dscIds[8].findings[0].otherRow, 5);
    EXPECT_EQ(report.dscIds[8].name, "SECOND");
    // Row 6 was stored with type 0, yet the report gives 1, taken from the group form of its
    // digits, and no type finding is raised for it.
    EXPECT_EQ(report.dscIds[6].addressType, 1);  // the group's type follows its MMSI
    // The seven findings in the table split into two notes and five warnings. The self ID
    // 211234560 adds none, and ATIS is off for this check.
    EXPECT_EQ(report.Count(clsFindingSeverity::kNote), 2);
    EXPECT_EQ(report.Count(clsFindingSeverity::kWarning), 5);
}

// The working image gets a group-form self ID and a coast ID stored with type 1 in row 4. The
// window is built from the working image, not from m_image.
TEST_F(IdentityCheckTest, TheWindowListsTheIdentitiesWithTheirFindingsInPlainWords) {
    m_image.Assign(Main().WorkingImage());
    SetOwnId(Main().WorkingImage(), kSelfIdAddress, "021100000", kSelfIdDigits);
    SetDscRow(Main().WorkingImage(), 4, "002111240", "COAST", 1);
    Main().ShowIdentityCheck();
    // One change list with the warning icon holds two groups: the own identities first, then the
    // DSC rows.
    ASSERT_EQ(m_frame.changeLists.size(), 1u);
    const datChangeList& list = m_frame.changeLists[0];
    EXPECT_EQ(list.icon, cmcMessageIcon::Warning);
    ASSERT_EQ(list.groups.size(), 2u);
    const datChangeRow& self = list.groups[0].rows[0];
    EXPECT_EQ(self.row, m_rig.Line("GI_Ident_Place", 0));
    EXPECT_EQ(self.column, "021100000");
    // The "before" text is the identity's kind, then the country of MID 211.
    EXPECT_EQ(self.before, m_rig.Line("GI_Ident_Kind", 1) + ", Germany");
    // The "after" text is the severity's line followed by the finding's text, with the kind filled
    // in.
    EXPECT_EQ(self.after, m_rig.Line("GI_Ident_Severity", 1) + ": " +
                              FillPlaceholders(m_rig.Line("GI_Ident_Finding", 1),
                                               {{"{kind}", m_rig.Line("GI_Ident_Kind", 1)}}));
    const datChangeRow& coast = list.groups[1].rows[0];
    // Row 4 is shown as "5", so the window numbers rows from one.
    EXPECT_EQ(coast.row, FillPlaceholders(m_rig.Line("GI_Ident_Place", 2),
                                          {{"{row}", "5"}, {"{name}", "COAST"}}));
    EXPECT_EQ(coast.before, m_rig.Line("GI_Ident_Kind", 2) + ", Germany");
    // For the type mismatch, {wanted} is the type the coast form calls for and {type} the stored
    // one.
    EXPECT_EQ(coast.after, m_rig.Line("GI_Ident_Severity", 1) + ": " +
                               FillPlaceholders(m_rig.Line("GI_Ident_Finding", 7),
                                                {{"{kind}", m_rig.Line("GI_Ident_Kind", 2)},
                                                 {"{wanted}", "Individual"},
                                                 {"{type}", "Group"}}));
}

// A note reads "ID: kind, country". The ATIS kind uses the line just past the MMSI kinds, index
// kIdentityKindCount.
TEST_F(IdentityCheckTest, AnIdCellsNoteIsItsIdentityKindAndCountry) {
    cmcEeprom& image = Main().WorkingImage();
    SetOwnId(image, kSelfIdAddress, "211234560", kSelfIdDigits);
    SetOwnId(image, kAtisIdAddress, "9211234560", kAtisIdDigits);
    SetDscRow(image, 3, "299123456", "NOWHERE");
    const auto note = [](const std::string& id, const std::string& kind,
                         const std::string& country) { return id + ": " + kind + ", " + country; };
    EXPECT_EQ(Main().CellNote(CT_Null, CL_ComDsc_SelfId, 0),
              note("211234560", m_rig.Line("GI_Ident_Kind", 0), "Germany"));
    EXPECT_EQ(Main().CellNote(CT_Null, CL_ComAtis_AtisId, 0),
              note("9211234560", m_rig.Line("GI_Ident_Kind", kIdentityKindCount), "Germany"));
    // MID 299 has no country, so the note fills the unknown-country line with the MID itself.
    EXPECT_EQ(Main().CellNote(CT_DscIndId, CL_DscIndId_Id, 3),
              note("299123456", m_rig.Line("GI_Ident_Kind", 0),
                   FillPlaceholders(m_rig.Line("GI_Ident_Country", 1), {{"{mid}", "299"}})));
    EXPECT_EQ(Main().CellNote(CT_DscIndId, CL_DscIndId_Id, 4), "");       // an empty row
    EXPECT_EQ(Main().CellNote(CT_DscIndId, CL_DscIndId_Comment, 3), "");  // not an ID cell
}

// Moving the cursor onto an ID cell puts that cell's note into the status bar.
TEST_F(IdentityCheckTest, TheStatusBarTellsTheCurrentIdCellsIdentityAndTakesOnlyThatBack) {
    SetDscRow(Main().WorkingImage(), 0, "211234560", "BOAT");
    Main().OpenSheet("GI_Sheet_DscIndId");
    ASSERT_NE(m_frame.sheet, nullptr);
    m_frame.sheet->cursor = datCellBinding{CT_DscIndId, CL_DscIndId_Id, 0};
    m_rig.Events().Send(cmcEvCode::CurrentCellChanged, 0, 0);
    const std::string note = Main().CellNote(CT_DscIndId, CL_DscIndId_Id, 0);
    EXPECT_EQ(Main().MessageText(), note);
    datCh record(&Main().WorkingImage());
    // The edit binds a record over the working image, only to pass RefreshAfterEdit something to
    // refresh after.
    const clsCellCall edit(Main(), record);
    // A message a command leaves stays after it; the next cell tells its identity again.
    m_rig.Events().SendText(cmcEvCode::StatusMessage, 0, 0, "Copied");
    // The cursor is still on the ID cell. The refresh leaves "Copied" in place rather than writing
    // the note back.
    Main().RefreshAfterEdit(edit);
    EXPECT_EQ(Main().MessageText(), "Copied");
    m_rig.Events().Send(cmcEvCode::CurrentCellChanged, 0, 0);
    EXPECT_EQ(Main().MessageText(), note);
    // Another cell: the note goes.
    m_frame.sheet->cursor = datCellBinding{CT_DscIndId, CL_DscIndId_Comment, 0};
    // The cursor now sits on the comment cell and the bar shows the note again, so the refresh
    // clears it to an empty message.
    Main().RefreshAfterEdit(edit);
    EXPECT_EQ(Main().MessageText(), "");
}

TEST_F(IdentityCheckTest, UndoAndRedoTellTheIdentityTheCurrentCellHoldsThen) {
    Main().OpenSheet("GI_Sheet_DscIndId");
    ASSERT_NE(m_frame.sheet, nullptr);
    m_frame.sheet->cursor = datCellBinding{CT_DscIndId, CL_DscIndId_Id, 0};
    // Filling the address book into empty rows writes row 0's ID. The status bar then shows that
    // cell's note without a cell change.
    Main().ApplyAddressBook({{2, "BOAT", "211234560", "", true}}, clsBookMode::kFillEmpty);
    const std::string note = Main().CellNote(CT_DscIndId, CL_DscIndId_Id, 0);
    ASSERT_FALSE(note.empty());
    EXPECT_EQ(Main().MessageText(), note);
    // Undo empties the ID again, so the message becomes empty; redo brings back the same note.
    Main().Undo();
    EXPECT_EQ(Main().MessageText(), "");
    Main().Redo();
    EXPECT_EQ(Main().MessageText(), note);
}

TEST_F(IdentityCheckTest, WithoutItsTableOfCountriesTheProgramSaysNothingOfCountries) {
    // A program folder without the table's file: the table is read on first use.
    m_rig.host.executablePath = (m_rig.documents / "ktv818x").string();
    ASSERT_TRUE(Main().MidTable().IsEmpty());
    SetOwnId(m_image, kSelfIdAddress, "299123456", kSelfIdDigits);
    // With no table, MID 299 raises no finding, because allocation cannot be judged.
    EXPECT_TRUE(Check().self.findings.empty());
    SetOwnId(Main().WorkingImage(), kSelfIdAddress, "299123456", kSelfIdDigits);
    // The note then uses the country line for a missing table instead of the unknown-MID line.
    EXPECT_EQ(
        Main().CellNote(CT_Null, CL_ComDsc_SelfId, 0),
        "299123456: " + m_rig.Line("GI_Ident_Kind", 0) + ", " + m_rig.Line("GI_Ident_Country", 3));
}

// The radio keeps the template's ATIS ID, so its "before" ATIS text is empty. The image changes
// the self ID by one digit and sets an ATIS ID.
TEST_F(IdentityCheckTest, AWriteChangesTheOwnIdentitiesThatDiffer) {
    cmcEeprom radio;
    radio.Assign(m_image);
    SetOwnId(radio, kSelfIdAddress, "211234560", kSelfIdDigits);
    SetOwnId(m_image, kSelfIdAddress, "211234561", kSelfIdDigits);
    SetOwnId(m_image, kAtisIdAddress, "9211234561", kAtisIdDigits);
    std::vector<datOwnIdentityChange> changes = OwnIdentityChanges(radio, m_image, true);
    // Changes come in place order, self ID first, then ATIS.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[0].place, clsIdentityPlace::kSelfId);
    EXPECT_EQ(changes[0].before, "211234560");
    EXPECT_EQ(changes[0].after, "211234561");
    EXPECT_EQ(changes[1].place, clsIdentityPlace::kAtisId);
    EXPECT_EQ(changes[1].before, "");
    // Without ATIS only the MMSI counts; the same identities change nothing.
    EXPECT_EQ(OwnIdentityChanges(radio, m_image, false).size(), 1u);
    EXPECT_TRUE(OwnIdentityChanges(m_image, m_image, true).empty());

    // One warning is given per change, plus a last one that carries the time text passed in.
    const std::vector<std::string> warnings =
        OwnIdentityWarnings(m_rig.GTex(), changes, "2026-01-02 03:04:05 UTC");
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_EQ(warnings[0], FillPlaceholders(m_rig.Line("GI_Mess_Identity_Change", 0),
                                            {{"{before}", "211234560"}, {"{after}", "211234561"}}));
    EXPECT_EQ(warnings[1], FillPlaceholders(m_rig.Line("GI_Mess_Identity_Change", 1),
                                            {{"{before}", m_rig.Line("GI_Ident_NotSet")},
                                             {"{after}", "9211234561"}}));
    EXPECT_NE(warnings[2].find("2026-01-02 03:04:05 UTC"), std::string::npos);
}

}  // namespace
