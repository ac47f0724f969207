// The address book's import into the DSC individual IDs of an initial image, through the cell
// value engine, with a verdict per line; its export and re-import; and the window's command with
// its look before the import, over the real overlay and initial files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/fake_frame.h"
#include "app/radio_controller.h"
#include "identity/book_texts.h"
#include "identity/csv_book.h"
#include "identity/vcard_book.h"
#include "model/cell_request.h"
#include "model/channel_record.h"
#include "model/id_codec.h"
#include "overlay/bound_cell.h"
#include "overlay/placeholders.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

using V = clsBookVerdict;

// Each test builds on the same fixture. m_rig supplies the working image, the overlay lines and
// the scripted host. m_frame stands in for the window, so the command tests can script its choices
// and read the change lists it was shown.
class AddressBookImportTest : public testing::Test {
protected:
    // Main is set up on m_frame, so the window commands called later report their change lists and
    // moved rows to m_frame.
    AddressBookImportTest() { Main().Setup(&m_frame, {"ktv818x"}); }

    indMain& Main() { return m_rig.Main(); }

    // Rows 0 to count - 1 hold the MMSIs 211000000 + row, named ROW n.
    void FillRows(int32_t count) {
        std::vector<datBookEntry> entries;
        for (int32_t row = 0; row < count; ++row) {
            entries.push_back(
                {row + 2, "ROW " + std::to_string(row), std::to_string(211000000 + row), "", true});
        }
        // A failed ASSERT inside this helper leaves only FillRows; the calling test goes on, with
        // fewer rows filled.
        ASSERT_TRUE(Main().ApplyAddressBook(entries, clsBookMode::kFillEmpty).AllAsGiven());
    }

    // Parse failure is an EXPECT, not an ASSERT, so the failing text is logged and whatever
    // entries were read are still returned.
    datAddressBook Book(const std::string& text) {
        datAddressBook book;
        EXPECT_TRUE(ReadAddressBook(text, book).Ok()) << text;
        return book;
    }

    std::string CellText(int32_t label, int32_t row) {
        // The text is read back through the bound cell, so it is the value as the engine shows it,
        // not the raw bytes.
        cmcCellObj cell = BoundCell(CT_DscIndId, label, row);
        return GetCellText(cell, 0);
    }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::filesystem::path path = m_rig.documents / name;
        // Binary mode writes the text's bytes with no newline translation, so line numbers and
        // quotes reach the reader exactly as given.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    // m_scheduler is declared first because m_serial and m_rig take it in their initializers, and
    // members are built in declaration order.
    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
};

// The same eight entries as CSV and as vCards: three rows are left empty for them.
const char* const kCsvBook =
    "Name,MMSI,Type\n"
    "ALPHA,211234560,\n"                          // 2 added
    "bravo,211 234 561,\n"                        // 3 changed: upper case
    "CHARLIE,211-234-560,\n"                      // 4 duplicate of line 2
    "DELTA,211000005,\n"                          // 5 duplicate of row 6
    "ECHO,21123456,\n"                            // 6 invalid: eight digits
    "FOXTROT@\xC5\x81ODZ GOLF,002111240,group\n"  // 7 changed: replaced and cut
    "HOTEL,211234562,\n"                          // 8 no room
    "INDIA,211234563,Neither\n";                  // 9 invalid: no such type

// Each card spans several lines; the trailing counts give the lines it covers. Its verdicts must
// still match the CSV's one for one.
const char* const kVCardBook =
    "BEGIN:VCARD\nVERSION:3.0\nFN:ALPHA\nX-MMSI:211234560\nEND:VCARD\n"                // 1-5
    "BEGIN:VCARD\nVERSION:4.0\nFN:bravo\nTEL;VALUE=uri:mmsi:211 234 561\nEND:VCARD\n"  // 6-10
    "BEGIN:VCARD\nFN:CHARLIE\nX-MMSI:211-234-560\nEND:VCARD\n"                         // 11-14
    "BEGIN:VCARD\nFN:DELTA\nX-MMSI:211000005\nEND:VCARD\n"                             // 15-18
    "BEGIN:VCARD\nFN:ECHO\nX-MMSI:21123456\nEND:VCARD\n"                               // 19-22
    "BEGIN:VCARD\nFN:FOXTROT@\xC5\x81ODZ GOLF\nX-MMSI:002111240\n"                     // 23-25
    "X-DSC-TYPE:group\nEND:VCARD\n"                                                    // 26-27
    "BEGIN:VCARD\nFN:HOTEL\nX-MMSI:211234562\nEND:VCARD\n"                             // 28-31
    "BEGIN:VCARD\nFN:INDIA\nX-MMSI:211234563\nX-DSC-TYPE:Neither\nEND:VCARD\n";        // 32-36

// Each pass starts from a new document with rows 0-96 filled. Only rows 97, 98 and 99 are free, so
// the second format sees the same rows, not the first pass's import.
TEST_F(AddressBookImportTest, EveryLineOfACsvOrVCardBookGetsItsVerdict) {
    for (const char* text : {kCsvBook, kVCardBook}) {
        SCOPED_TRACE(text);
        Main().MarkSaved();
        ASSERT_TRUE(Main().NewDocument());
        FillRows(97);
        const datBookImport import =
            Main().ApplyAddressBook(Book(text).entries, clsBookMode::kFillEmpty);
        // One line per entry; the CSV header yields none.
        ASSERT_EQ(import.lines.size(), 8u);
        const std::vector<V> verdicts = {V::kAdded,   V::kChanged, V::kDuplicate, V::kDuplicate,
                                         V::kInvalid, V::kChanged, V::kNoRoom,    V::kInvalid};
        for (size_t i = 0; i < verdicts.size(); ++i)
            EXPECT_EQ(import.lines[i].verdict, verdicts[i]) << i;

        // ALPHA takes the first free row, 97; BRAVO then takes 98 and FOXTROT 99, which leaves
        // HOTEL with no room.
        EXPECT_EQ(import.lines[0].row, 97);
        EXPECT_EQ(CellText(CL_DscIndId_Id, 97), "211234560");
        EXPECT_EQ(CellText(CL_DscIndId_Comment, 97), "ALPHA");
        // Typed in lower case, kept in upper case, as the name cell does with typing.
        EXPECT_TRUE(import.lines[1].upperCased);
        EXPECT_EQ(import.lines[1].name, "BRAVO");
        EXPECT_EQ(CellText(CL_DscIndId_Id, 98), "211234561");
        // CHARLIE's hyphens are dropped, leaving 211234560, ALPHA's MMSI: the duplicate points at
        // ALPHA's line, not at a row.
        EXPECT_EQ(import.lines[2].duplicateLine, import.lines[0].entry.line);
        // DELTA's 211000005 is what FillRows put in row 5 (the CSV comment's row 6, counted from
        // one).
        EXPECT_EQ(import.lines[3].duplicateRow, 5);
        EXPECT_EQ(import.lines[4].problem, clsBookProblem::kBadMmsi);
        // "@" is beyond the radio's characters and L with a stroke beyond Latin-1: both become
        // blanks; the name is cut to ten. A coast station's type is the book's.
        const datBookLine& foxtrot = import.lines[5];
        EXPECT_EQ(foxtrot.row, 99);
        // Both replaced characters become blanks, giving "FOXTROT  ODZ GOLF": 17 characters cut to
        // 10, so 7 are cut.
        EXPECT_EQ(foxtrot.name, "FOXTROT  O");
        EXPECT_EQ(foxtrot.replaced, std::u32string(U"@\u0141"));
        EXPECT_EQ(foxtrot.cutCharacters, 7);
        EXPECT_EQ(CellText(CL_DscIndId_Atr, 99), "Group");
        EXPECT_EQ(import.lines[7].problem, clsBookProblem::kUnknownType);
        // Nothing else changed: the rows before keep what they held.
        EXPECT_EQ(CellText(CL_DscIndId_Comment, 5), "ROW 5");
        // 97 filled rows plus 3 added ones: the duplicate, invalid and no-room lines add nothing.
        EXPECT_EQ(AddressBookRows().size(), 100u);
    }
}

TEST_F(AddressBookImportTest, TheVerdictsAreToldInTheOverlaysWords) {
    FillRows(97);
    const datBookImport import =
        Main().ApplyAddressBook(Book(kCsvBook).entries, clsBookMode::kFillEmpty);
    cmcGTex& gtex = m_rig.GTex();
    // Builds the expected text from the overlay's own line and detail templates, so the test
    // checks how the pieces are put together, not their wording.
    const auto line = [&](size_t i, int32_t detail, std::initializer_list<datPlaceholder> values) {
        return FillPlaceholders(
            m_rig.Line("GI_Book_Line"),
            {{"{line}", std::to_string(import.lines[i].entry.line)},
             {"{verdict}", BookVerdictText(gtex, import.lines[i].verdict)},
             {"{details}", FillPlaceholders(m_rig.Line("GI_Book_Detail", detail), values)}});
    };
    // Rows are shown counted from one: the stored row 97 reads "98", and the duplicate's row 5
    // reads "6".
    EXPECT_EQ(BookLineText(gtex, import.lines[0]), line(0, 0, {{"{row}", "98"}}));
    EXPECT_EQ(BookLineText(gtex, import.lines[2]), line(2, 6, {{"{line}", "2"}}));
    EXPECT_EQ(BookLineText(gtex, import.lines[3]), line(3, 7, {{"{row}", "6"}}));
    EXPECT_EQ(BookLineText(gtex, import.lines[4]), line(4, 9, {{"{mmsi}", "21123456"}}));
    EXPECT_EQ(BookLineText(gtex, import.lines[6]), line(6, 12, {}));
    const std::string foxtrot = BookLineDetails(gtex, import.lines[5]);
    // FOXTROT's details give each replaced character as its U+ code point, along with the name as
    // stored.
    EXPECT_NE(foxtrot.find("U+0141"), std::string::npos) << foxtrot;
    EXPECT_NE(foxtrot.find("FOXTROT  O"), std::string::npos) << foxtrot;
    const std::string india = BookLineDetails(gtex, import.lines[7]);
    // INDIA's unknown type is answered with the types accepted.
    EXPECT_NE(india.find("Individual, Group"), std::string::npos) << india;
}

TEST_F(AddressBookImportTest, AnMmsiThatDecidesTheTypeKeepsItAndSaysSo) {
    const datBookImport import = Main().ApplyAddressBook(
        Book("Name,MMSI,Type\nSHIP,211234560,Group\nFLEET,021100000,individual\n"
             "COAST,002111240,Individual\n")
            .entries,
        clsBookMode::kFillEmpty);
    // SHIP asks for Group but its MMSI decides Individual: the MMSI's type is kept, and the line
    // says so as Changed.
    EXPECT_EQ(import.lines[0].verdict, V::kChanged);
    EXPECT_TRUE(import.lines[0].typeFollowsMmsi);
    EXPECT_EQ(import.lines[0].type, "Individual");
    EXPECT_TRUE(import.lines[1].typeFollowsMmsi);
    EXPECT_EQ(import.lines[1].type, "Group");
    // COAST's own type stands, so it goes in as given.
    EXPECT_EQ(import.lines[2].verdict, V::kAdded);
}

TEST_F(AddressBookImportTest, ReplacingEmptiesEveryRowFirst) {
    FillRows(100);
    const datBookImport import = Main().ApplyAddressBook(
        Book("Name,MMSI\nNEW ONE,244123456\nROW 7,211000007\n").entries, clsBookMode::kReplaceAll);
    EXPECT_EQ(import.removed, 100);
    EXPECT_TRUE(import.AllAsGiven());
    // After emptying, rows are filled from row 0.
    EXPECT_EQ(import.lines[0].row, 0);
    EXPECT_EQ(import.lines[1].row, 1);
    const std::vector<datBookRow> rows = AddressBookRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].name, "ROW 7");
    // An emptied row is as the radio writes an empty one.
    datCh record(&Main().WorkingImage());
    record.LoadRecord(clsRecordGroup::DscIndId, 2);
    EXPECT_FALSE(record.IsInUse());
    EXPECT_EQ(Main().WorkingImage().GetByte(0x22E0 + 16 * 2 + 15), 255);
}

TEST_F(AddressBookImportTest, AnExportedBookImportsIntoTheSameRows) {
    const datBookImport first = Main().ApplyAddressBook(
        Book("Name,MMSI,Type\nalpha,211234560,\nCOAST,002111240,Group\n\"a;b,c\",244123456,\n")
            .entries,
        clsBookMode::kFillEmpty);
    ASSERT_EQ(first.Count(V::kInvalid), 0);
    const std::vector<datBookRow> rows = AddressBookRows();
    for (const bool vcard : {false, true}) {
        const std::string text = vcard ? VCardsOfBook(rows) : CsvOfBook(rows);
        const datBookImport again =
            Main().ApplyAddressBook(Book(text).entries, clsBookMode::kReplaceAll);
        EXPECT_TRUE(again.AllAsGiven()) << text;
        EXPECT_EQ(again.removed, 3);
        const std::vector<datBookRow> back = AddressBookRows();
        ASSERT_EQ(back.size(), rows.size()) << text;
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(back[i].name, rows[i].name) << text;
            EXPECT_EQ(back[i].mmsi, rows[i].mmsi) << text;
            EXPECT_EQ(back[i].type, rows[i].type) << text;
        }
    }
}

TEST_F(AddressBookImportTest, TheLookBeforeTheImportLeavesTheDocumentAsItWas) {
    FillRows(3);
    Main().MarkSaved();
    cmcEeprom before;
    before.Assign(Main().WorkingImage());
    const size_t steps = Main().EditHistory().StepCount();
    // The preview reports what replacing would do (3 removed, first entry to row 0) without
    // touching the image, the modified flag or the edit history.
    const datBookImport preview = Main().PreviewAddressBook(
        Book("Name,MMSI\nNEW,244123456\n").entries, clsBookMode::kReplaceAll);
    EXPECT_EQ(preview.removed, 3);
    EXPECT_EQ(preview.lines[0].row, 0);
    EXPECT_FALSE(Main().WorkingImage().Differs(before));
    EXPECT_FALSE(Main().IsModified());
    // Nothing of the look is left for Undo to turn back.
    EXPECT_EQ(Main().EditHistory().StepCount(), steps);
}

TEST_F(AddressBookImportTest, OneUndoTakesTheWholeImportBackAndShowsItsFirstRow) {
    // Rows 0-2 are in use and saved: replacing empties them first, so its first change is in
    // row 0; adding fills the rows from row 3 on.
    for (const clsBookMode mode : {clsBookMode::kReplaceAll, clsBookMode::kFillEmpty}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Main().MarkSaved();
        ASSERT_TRUE(Main().NewDocument());
        FillRows(3);
        // Saving after the fill makes the import the only unsaved change, so Undo must bring
        // IsModified back to false.
        Main().MarkSaved();
        // Another sheet is open, so Undo has to switch to the address book's sheet to show the
        // first changed row.
        Main().OpenSheet("GI_Sheet_Common");
        cmcEeprom before;
        before.Assign(Main().WorkingImage());
        const datBookImport import = Main().ApplyAddressBook(
            Book("Name,MMSI\nNEW,244123456\nOTHER,244123457\nBAD,24412\n").entries, mode);
        ASSERT_EQ(import.Count(V::kAdded), 2);
        cmcEeprom after;
        after.Assign(Main().WorkingImage());
        EXPECT_EQ(Main().EditStepName(false).value_or(""), "Import address book");

        Main().Undo();
        EXPECT_FALSE(Main().WorkingImage().Differs(before));
        EXPECT_FALSE(Main().IsModified());
        EXPECT_EQ(Main().CurrentSheetName(), "GI_Sheet_DscIndId");
        ASSERT_TRUE(m_frame.sheet->movedTo.has_value());
        // Replacing empties rows 0-2 first, so its first change is row 0; adding begins at the
        // first free row, 3.
        EXPECT_EQ(m_frame.sheet->movedTo->index, mode == clsBookMode::kReplaceAll ? 0 : 3);

        Main().Redo();
        EXPECT_FALSE(Main().WorkingImage().Differs(after));
        EXPECT_TRUE(Main().IsModified());
        EXPECT_EQ(Main().EditStepName(false).value_or(""), "Import address book");
    }
}

TEST_F(AddressBookImportTest, TheCommandShowsWhatEachModeDoesAndImportsTheChosenOne) {
    FillRows(2);
    Main().MarkSaved();
    const std::string path = WriteFile("book.csv", "Name,MMSI\nNEW,244123456\nROW 0,211000000\n");
    // Cancel: nothing changes.
    m_rig.host.openPaths = {path};
    // Choice 1 picks the second mode, Replace, and refusing the change list cancels the whole
    // import.
    m_frame.choiceToTake = 1;
    m_frame.acceptChangeList = false;
    Main().ImportAddressBookFile();
    // One change list per mode, both built before the user chooses; the chosen one is marked as
    // choice 1.
    ASSERT_EQ(m_frame.changeLists.size(), 2u);
    const datChangeList& fill = m_frame.changeLists[0];
    const datChangeList& replace = m_frame.changeLists[1];
    EXPECT_EQ(fill.choice, 0);
    EXPECT_EQ(fill.choices.size(), 2u);
    EXPECT_EQ(replace.choice, 1);
    // Adding: one added, one duplicate; replacing: both added.
    ASSERT_EQ(fill.groups.size(), 2u);
    // Under adding, ROW 0's MMSI repeats row 0, so a second group holds that duplicate.
    EXPECT_EQ(fill.groups[1].rows[0].column, "ROW 0");
    ASSERT_EQ(replace.groups.size(), 1u);
    EXPECT_EQ(replace.groups[0].rows.size(), 2u);
    EXPECT_FALSE(Main().IsModified());
    EXPECT_EQ(AddressBookRows().size(), 2u);

    // Import with Replace.
    m_rig.host.openPaths = {path};
    m_frame.acceptChangeList = true;
    Main().ImportAddressBookFile();
    const std::vector<datBookRow> rows = AddressBookRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "NEW");
    EXPECT_TRUE(Main().IsModified());
    EXPECT_EQ(m_rig.host.unscripted, 0);
}

TEST_F(AddressBookImportTest, ABookThatCannotBeReadChangesNothingAndSaysWhy) {
    const std::string path = WriteFile("book.csv", "Name,MMSI\n\"open,211234560\n");
    m_rig.host.openPaths = {path, (m_rig.documents / "missing.csv").string()};
    Main().ImportAddressBookFile();
    Main().ImportAddressBookFile();
    ASSERT_EQ(m_rig.host.messages.size(), 2u);
    for (const ScriptedHost::Message& message : m_rig.host.messages)
        EXPECT_EQ(message.text.rfind(m_rig.Line("GI_Book_Unreadable"), 0), 0u) << message.text;
    // The first message also names the fault and the line it is on.
    EXPECT_NE(m_rig.host.messages[0].text.find(
                  FillPlaceholders(m_rig.Line("GI_Book_Fault", 2), {{"{line}", "2"}})),
              std::string::npos);
    EXPECT_TRUE(m_frame.changeLists.empty());
    EXPECT_FALSE(Main().IsModified());
}

TEST_F(AddressBookImportTest, TheExportWritesTheFormatItsNameAsksFor) {
    FillRows(2);
    for (const char* name : {"book.csv", "book.VCF"}) {
        const std::string path = (m_rig.documents / name).string();
        m_rig.host.savePaths = {path};
        Main().ExportAddressBookFile();
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        const std::vector<datBookRow> rows = AddressBookRows();
        // name[5] is the first character after "book.": 'c' for CSV, 'V' for the upper-case vCard
        // name, so the extension's case does not matter.
        EXPECT_EQ(text, name[5] == 'c' ? CsvOfBook(rows) : VCardsOfBook(rows));
    }
}

}  // namespace
