// The overlay files are the program's whole user interface: a key the program asks for and does
// not find ends it. These tests read the shipped files as the program does and check that every
// key it names is there with the structure its users rely on.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "clone/check_findings.h"
#include "named_keys.h"
#include "overlay/gtex.h"
#include "support/fatal_trap.h"
#include "support/test_paths.h"

namespace {

// The lines of a section up to the first line that begins with "#"; a missing key fails the
// test instead of ending the program.
std::vector<std::string> SectionLines(cmcGTex& store, const std::string& key) {
    // GetLine is called with rising indices; the loop ends at a line starting with "#", which is
    // the next section's header or the end section, or when GetLine raises a fatal error, which
    // CatchFatal turns into a message.
    std::vector<std::string> lines;
    const auto fatal = CatchFatal([&] {
        for (int32_t i = 0;; ++i) {
            std::string line = store.GetLine(key, i);
            if (!line.empty() && line[0] == '#') break;
            lines.push_back(std::move(line));
        }
    });
    // gtest streams the message only when the expectation fails, so *fatal is read only when it
    // holds a message.
    EXPECT_FALSE(fatal) << *fatal;
    return lines;
}

// Counts the printf conversions of a format text ("%%" is none).
std::vector<char> Conversions(const std::string& format) {
    std::vector<char> conversions;
    // The search resumes two characters past each %, so the second % of a pair is never taken as a
    // new conversion.
    for (size_t at = format.find('%'); at != std::string::npos; at = format.find('%', at + 2)) {
        if (at + 1 < format.size()) conversions.push_back(format[at + 1]);
        // A %% pair first pushes '%' and then removes it, so "%d%%" gives {'d'}. A % at the very
        // end adds nothing, and only the character right after % is kept, so "%5d" would record
        // '5'.
        if (at + 1 < format.size() && format[at + 1] == '%') conversions.pop_back();
    }
    return conversions;
}

std::string LastLine(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    std::string last;
    while (std::getline(file, line)) {
        // The carriage return is trimmed so that files with CRLF line ends compare the same; an
        // empty file gives an empty string.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        last = line;
    }
    return last;
}

class MainOverlay : public testing::Test {
protected:
    // Every test reads the main overlay file from the binary folder.
    void SetUp() override { m_store.SetSourceFile(BinPath("KTV818X.OVL").string()); }
    cmcGTex m_store;
};

// Texts, messages and lists the program fetches by name: each needs at least this many lines.
struct KeyRule {
    const char* key;
    // The least number of lines the section must hold before the next "#" line; more lines are
    // allowed.
    size_t lines;
};

// Each count is checked through SectionLines, so a section may hold more lines than listed, and
// blank lines after the first one count too.
constexpr KeyRule kNamedKeys[] = {
    {"GI_Sys_AppTitle", 1},
    {"GI_Sys_AppTitleRev", 1},
    {"GI_Sys_Maker", 1},
    {"GI_App_About_Caption", 1},
    {"GI_App_About_Button", 1},
    {"GI_App_About_Label_Reg", 1},
    {"GI_AppInd_Button_OkCancel", 2},
    {"GI_AppInd_TimerOff", 1},
    {"GI_AppInd_Dsc_SelfIdOff", 1},
    {"GI_Botttom_EditRestrected", 1},
    {"GI_StatusPanel_Maker", 1},
    {"GI_Mess_FileErr_Headline", 1},
    {"GI_Mess_FileErr_FileOpen", 1},
    {"GI_Mess_FileErr_FileAccess", 1},
    {"GI_Mess_FileErr_Model", 1},
    {"GI_Mess_FileErr_Extra", 1},
    {"GI_Mess_FileErr_MapRev", 1},
    {"GI_Mess_FileErr_Format", 1},
    {"GI_Mess_FileErr_Coverage", 1},
    {"GI_Mess_FileErr_Data", 1},
    {"GI_Mess_FileErr_Newer", 1},
    {"GI_Mess_FileErr_Cause", 1},
    {"GI_Mess_FileErr_NotRegular", 1},
    {"GI_Mess_FileErr_TooLarge", 1},
    {"GI_Mess_Confirm_WriteAnother", 1},
    {"GI_Mess_Confirm_WriteFile", 1},
    {"GI_Sys_TreeChangeDelay", 1},
    {"GI_Sys_HtmlHelp_Popup_Width", 1},
    {"GI_Sys_HtmlHelp_Popup_Height", 1},
    {"GI_Sys_Printer_FrameFont", 1},
    {"GI_Sys_Printer_Margins", 1},
    {"GI_Sys_MyHelpFile", 1},
    {"GI_App_InitialFile", 16},
    {"GI_AppInd_Model", 16},
    {"GI_Mess_CloneErr_Head", 21},
    {"GI_Mess_CloneErr_Check", 8},
    {"GI_Mess_CloneErr_Permission", 4},
    {"GI_Mess_CloneErr_PortCause", 5},
    {"GI_Mess_CloneErr_PartlyWritten", 2},
    {"GI_Sys_HtmlHelp_Error", 2},
    {"GI_Sys_HtmlHelp_Caption", 1},
    {"GI_Sys_HtmlHelp_Buttons", 4},
    {"GI_Sys_HtmlHelp_Search", 2},
    {"GI_Sys_HtmlHelp_NotFound", 2},
    {"GI_Sys_Printer_PrintingDialog", 3},
    {"GI_AppInd_Opt_ComSel_Buttons", 2},
    {"GI_AppInd_Opt_ComSel_Caption", 1},
    {"GI_AppInd_Opt_ComSel_Notice", 1},
    {"GI_AppInd_Opt_ComSel_OutofRange", 1},
    {"GI_AppInd_Opt_ComSel_SizeOfButtons", 1},
    {"GI_Sys_Dialog_FOpen", 2},
    {"GI_AppMess_ChangeModel", 1},
    {"GI_Mess_Maker_Caution", 1},
    {"GI_Mess_ModelError", 1},
    {"GI_Mess_DataError", 1},
    {"GI_Mess_Confirm_CloneWrite", 1},
    {"GI_Mess_Confirm_CancelWrite", 1},
    {"GI_Mess_Backup_WriteFailed", 3},
    {"GI_Mess_Backup_ReadFailed", 3},
    {"GI_Menu_Edit_Undo", 2},
    {"GI_Menu_Edit_Redo", 2},
    {"GI_Edit_Step", 13},
    {"GI_Edit_Step_RowCommand", 6},
    {"GI_Edit_RowNames", 9},
    {"GI_Mess_Recovery_Offer", 3},
    {"GI_Mess_Recovery_Buttons", 2},
    {"GI_Mess_Recovery_Untitled", 1},
    {"GI_Mess_Recovery_Unusable", 4},
    {"GI_Mess_Recovery_Stuck", 4},
    {"GI_Mess_Recovery_Faults", 7},
    {"GI_Status_Recovery_Stale", 1},
    {"GI_Status_Recovery_CannotWrite", 1},
    {"GI_Mess_Review_Head", 1},
    {"GI_Mess_Review_None", 1},
    {"GI_Mess_Review_Cell", 1},
    {"GI_Mess_Review_Byte", 1},
    {"GI_Mess_Review_OtherModel", 1},
    {"GI_Mess_Review_OtherRadio", 1},
    {"GI_Mess_Review_Confirm", 1},
    {"GI_Mess_Verify_Succeeded", 1},
    {"GI_Mess_Verify_Differs", 1},
    {"GI_Mess_Verify_Cell", 1},
    {"GI_Mess_Verify_Byte", 1},
    {"GI_Mess_Verify_NoAnswer", 2},
    {"GI_Mess_Verify_Cancelled", 2},
    {"GI_Clone_ProgressCancel", 2},
    {"GI_Radio_ModelType", 1},
    {"GI_Radio_Identity", 3},
    {"GI_Review_Caption", 1},
    {"GI_Review_Columns", 4},
    {"GI_Review_Buttons", 2},
    {"GI_Verify_Caption", 1},
    {"GI_Verify_Columns", 4},
    {"GI_Verify_Button", 1},
    {"GI_Changes_Unshown", 2},
    {"GI_Changes_Count", 2},
    {"GI_Backups_List", 8},
    {"GI_Backups_Buttons", 3},
    {"GI_Backups_Empty", 1},
    {"GI_Mess_CloneWrite_Succeeded", 1},
    {"GI_Clone_ProgressCaption", 1},
    {"GI_StatusPanel_Port", 4},
    {"GI_StatusPanel_PortHint", 1},
    {"GI_AppInd_Opt_ComSel_InputName", 3},
    {"GI_AppMess_Conv_Clear", 1},
    {"GI_AppMess_Conv_Delete", 1},
    {"GI_AppMess_Conv_Overflow", 1},
    {"GI_AppMess_Conv_Overwrite", 1},
    {"GI_AppMess_S_Clear", 1},
    {"GI_AppMess_S_Copy", 1},
    {"GI_AppMess_S_Delete", 1},
    {"GI_AppMess_S_Insert", 1},
    {"GI_AppMess_S_Paste", 1},
    {"GI_Form_Main_BasicCell", 1},
    {"CellModel_BasicDialog", 1},
    {"GI_WarningCheckList", 1},
    {"GI_CellWidthRegList", 1},
    {"GI_AppInd_chSheet_Usable_Title", 1},
    {"GI_AppInd_chSheet_Usable_Font", 1},
    {"GI_Check_Caption", 1},
    {"GI_Check_Head", 4},
    {"GI_Check_DeviceListHead", 1},
    {"GI_Check_StepNames", 7},
    {"GI_Check_Verdicts", 3},
    {"GI_Check_Results", 5},
    {"GI_Check_Running", 1},
    {"GI_Check_FixLabel", 1},
    {"GI_Check_Buttons", 3},
    {"GI_Check_WireLog", 1},
    {"GI_Check_EchoCounts", 1},
    {"GI_Check_DeviceLines", 4},
    {"GI_Check_LineKinds", 7},
    {"GI_Check_HolderLine", 1},
    {"GI_Check_Chips", 1},
    {"GI_Check_ChipTrouble", 1},
    {"GI_Ident_Kind", 15},
    {"GI_Ident_Country", 4},
    {"GI_Ident_Describe", 2},
    {"GI_Ident_NotSet", 1},
    {"GI_Ident_Place", 3},
    {"GI_Ident_Severity", 2},
    {"GI_Ident_Finding", 12},
    {"GI_Ident_Count", 2},
    {"GI_Ident_Check", 3},
    {"GI_Ident_Columns", 4},
    {"GI_Ident_Groups", 2},
    {"GI_Mess_Identity_Change", 4},
    {"GI_Book_Verdict", 5},
    {"GI_Book_Detail", 13},
    {"GI_Book_Line", 1},
    {"GI_Book_Count", 2},
    {"GI_Book_Fault", 4},
    {"GI_Book_Latin1", 1},
    {"GI_Book_Unreadable", 1},
    {"GI_Book_Import", 4},
    {"GI_Book_Modes", 2},
    {"GI_Book_Columns", 4},
    {"GI_Book_Imported", 1},
    {"GI_Book_Exported", 1},
    {"GI_Book_ImportDialog", 2},
    {"GI_Book_ExportDialog", 2},
};

TEST_F(MainOverlay, EveryFindingOfTheConnectionCheckHasItsText) {
    // Every finding from 0 to kRadioStopped is looked up, and its row must hold that same finding,
    // so the table is indexed by the finding's value.
    for (int32_t finding = 0; finding <= static_cast<int32_t>(clsCheckFinding::kRadioStopped);
         ++finding) {
        const datFindingRow& row = FindingRow(static_cast<clsCheckFinding>(finding));
        EXPECT_EQ(static_cast<int32_t>(row.finding), finding) << "the table lists each in order";
        // row.key names the overlay section that holds the finding's text.
        const std::vector<std::string> lines = SectionLines(m_store, row.key);
        ASSERT_FALSE(lines.empty()) << row.key;
        EXPECT_FALSE(lines[0].empty()) << row.key;
        // A failure always says what to do, or leaves it to its cause's own words.
        if (row.verdict == clsCheckVerdict::kFailed &&
            std::string(row.key) != "GI_Check_EchoCannotOpen") {
            EXPECT_GE(lines.size(), 2u) << row.key;
        }
    }
}

TEST_F(MainOverlay, TheChipTablesNameAdaptersByTheirUsbNumbers) {
    for (const char* key : {"GI_Check_Chips", "GI_Check_ChipTrouble"}) {
        // Each line must start with four hex digits, a colon, four more hex digits and a space, as
        // in "1a2b:3c4d name"; sscanf returns 3 only when all three fields match.
        for (const std::string& line : SectionLines(m_store, key)) {
            unsigned vendor = 0;
            unsigned product = 0;
            char blank = 0;
            // %4x reads at most four digits, so a fifth digit would land in blank and fail the
            // space check.
            EXPECT_EQ(std::sscanf(line.c_str(), "%4x:%4x%c", &vendor, &product, &blank), 3)
                << key << ": " << line;
            EXPECT_EQ(blank, ' ') << key << ": " << line;
        }
    }
}

TEST_F(MainOverlay, EveryNamedKeyHasItsLines) {
    for (const KeyRule& rule : kNamedKeys) {
        const std::vector<std::string> lines = SectionLines(m_store, rule.key);
        EXPECT_GE(lines.size(), rule.lines) << rule.key;
        if (!lines.empty()) {
            EXPECT_FALSE(lines[0].empty()) << rule.key;
        }
    }
}

TEST_F(MainOverlay, EveryNamedFrameAndSheetHasItsSections) {
    // Each menu key needs a _BasicCell section of exactly one line and a non-empty _Body.
    for (const char* key : kMenuKeys) {
        EXPECT_EQ(SectionLines(m_store, std::string(key) + "_BasicCell").size(), 1u) << key;
        EXPECT_FALSE(SectionLines(m_store, std::string(key) + "_Body").empty()) << key;
    }
    // Sheets and choice lists share one shape: a one-line _Style, a one-line _BasicCell and at
    // least one line of _Cells.
    const auto checkSheet = [this](const std::string& key) {
        EXPECT_EQ(SectionLines(m_store, key + "_Style").size(), 1u) << key;
        EXPECT_EQ(SectionLines(m_store, key + "_BasicCell").size(), 1u) << key;
        EXPECT_FALSE(SectionLines(m_store, key + "_Cells").empty()) << key;
    };
    for (const char* key : kSheetKeys)
        checkSheet(key);
    for (const char* key : kChoiceListKeys)
        checkSheet(key);
}

// The program passes these texts to printf-style formatting: a wrong conversion would print
// garbage or crash.
TEST_F(MainOverlay, FormatTextsTakeTheirArguments) {
    EXPECT_EQ(Conversions(m_store.GetLine("GI_Mess_CloneErr_Head", 2)), std::vector<char>{'d'});
    EXPECT_EQ(Conversions(m_store.GetLine("GI_Mess_Confirm_WriteFile", 0)), std::vector<char>{'s'});
    EXPECT_EQ(Conversions(m_store.GetLine("GI_Sys_HtmlHelp_Error", 0)), std::vector<char>{'s'});
    EXPECT_EQ(Conversions(m_store.GetLine("GI_Sys_HtmlHelp_NotFound", 1)), std::vector<char>{'s'});
    // The other 20 of the 21 head lines must hold no conversion at all.
    for (int32_t line = 0; line < 21; ++line) {
        if (line == 2) continue;
        EXPECT_TRUE(Conversions(m_store.GetLine("GI_Mess_CloneErr_Head", line)).empty()) << line;
    }
}

// The review and verify lines are filled in by name, like the permission hint below.
TEST_F(MainOverlay, ReviewAndVerifyLinesNameWhatTheyShow) {
    struct Line {
        const char* key;
        std::vector<const char*> placeholders;
        // Most texts are checked on their first line; an explicit 1 picks the second.
        int32_t line = 0;
    };
    const Line lines[] = {
        {"GI_Mess_Review_Cell", {"{cell}", "{held}", "{wrote}"}},
        {"GI_Mess_Review_Byte", {"{address}", "{held}", "{wrote}"}},
        {"GI_Mess_Review_OtherModel", {"{radio}", "{document}"}},
        {"GI_Mess_Review_OtherRadio", {"{radio}", "{document}"}},
        {"GI_Mess_Verify_Cell", {"{cell}", "{wrote}", "{held}"}},
        {"GI_Mess_Verify_Byte", {"{address}", "{wrote}", "{held}"}},
        {"GI_Radio_ModelType", {"{number}", "{name}"}},
        {"GI_Radio_Identity", {"{id}"}},
        {"GI_Radio_Identity", {"{id}"}, 1},
        {"GI_Changes_Count", {"{count}"}, 1},
        {"GI_Changes_Unshown", {"{address}"}, 1},
        {"GI_Clone_ProgressCancel", {"{percent}"}, 1},
    };
    for (const Line& line : lines) {
        const std::string text = m_store.GetLine(line.key, line.line);
        // Only presence is checked, not the order of the placeholders in each list.
        for (const char* placeholder : line.placeholders)
            EXPECT_NE(text.find(placeholder), std::string::npos)
                << line.key << " " << line.line << " " << placeholder;
    }
}

// The permission hint is filled in by name; a placeholder spelt wrong would reach the user as is.
TEST_F(MainOverlay, PermissionHintNamesUserGroupAndDevice) {
    // All lines of the section come back as one string, so each placeholder may sit on any of its
    // lines.
    const std::string text = GetMultiLineText(m_store, "GI_Mess_CloneErr_Permission");
    for (const char* placeholder : {"{user}", "{group}", "{device}"})
        EXPECT_NE(text.find(placeholder), std::string::npos) << placeholder;
    // No printf conversion is allowed, since this text is filled in by name rather than formatted.
    EXPECT_TRUE(Conversions(text).empty());
}

TEST_F(MainOverlay, NumbersAreNumbers) {
    for (const char* key : {"GI_Sys_TreeChangeDelay", "GI_Sys_HtmlHelp_Popup_Width",
                            "GI_Sys_HtmlHelp_Popup_Height", "GI_Sys_Printer_FrameFont"}) {
        const std::string text = m_store.GetFirstLine(key);
        char* end = nullptr;
        // strtol must yield a positive value and consume the whole line; stopping at the
        // terminator rules out units or trailing characters.
        EXPECT_GT(std::strtol(text.c_str(), &end, 10), 0) << key;
        EXPECT_EQ(*end, '\0') << key;
    }
    const std::string margins = m_store.GetFirstLine("GI_Sys_Printer_Margins");
    const char* at = margins.c_str();
    for (int field = 0; field < 4; ++field) {
        char* end = nullptr;
        EXPECT_GE(std::strtol(at, &end, 10), 0);
        EXPECT_NE(end, at) << "margin field " << field;
        // strtol skips leading blanks, so spaces after a comma are accepted; a missing field
        // leaves end equal to at and fails the check above.
        at = *end == ',' ? end + 1 : end;
    }
    // After four fields nothing may remain, as in "10,10,20,20".
    EXPECT_EQ(*at, '\0');
}

TEST(OverlayFiles, BothEndWithTheEndSection) {
    // Both overlay files must end with this "#" line, which closes the last real section for
    // SectionLines.
    EXPECT_EQ(LastLine(BinPath("KTV818X.OVL").string()), "#End_Of_Ovl");
    EXPECT_EQ(LastLine(BinPath("KTV818XH.OVL").string()), "#End_Of_Ovl");
}

}  // namespace
