// Start-up, model types and modes of the main controller, over the real overlay and initial
// files, with a scripted desktop and a fake main window.
#include "app/main_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/fake_frame.h"
#include "app/image_identity.h"
#include "app/radio_controller.h"
#include "app/sheet_history.h"
#include "model/cell_call.h"
#include "model/channel_record.h"
#include "model/clone_file.h"
#include "overlay/cell_ids.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/fatal_trap.h"
#include "support/manual_scheduler.h"
#include "support/model_clone_file.h"

namespace {

// Setup is not called in the constructor. Tests can then change settings or the host first, and
// some never start at all.
class MainControllerTest : public testing::Test {
protected:
    void Start(std::vector<std::string> arguments = {"ktv818x"}) {
        m_rig.Main().Setup(&m_frame, arguments);
    }
    indMain& Main() { return m_rig.Main(); }

    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
};

// Each template must carry its own model type and the current layout revision, and loading them
// must show no message.
TEST_F(MainControllerTest, EachModelTypeStartsWithItsOwnTemplate) {
    for (int32_t type = 0; type < kModelTypeCount; ++type) {
        SCOPED_TRACE(type);
        m_rig.Environ().Settings().modelType = type;
        Main().LoadTemplate(type);
        EXPECT_EQ(Main().TemplateImage().GetByte(kModelTypeAddress), type);
        EXPECT_EQ(Main().TemplateImage().GetByte(kLayoutAddress), kMapRevision);
    }
    EXPECT_TRUE(m_rig.host.messages.empty());
}

TEST_F(MainControllerTest, AModelTypeOutOfRangeStartsAsTheFirst) {
    // Each stored value gets a fresh rig and frame, so the setting is read by its own Setup.
    for (const int32_t stored : {16, -1}) {
        SCOPED_TRACE(stored);
        ControllerRig rig{m_serial, m_scheduler, m_scheduler};
        FakeFrame frame;
        rig.Environ().Settings().modelType = stored;
        rig.Main().Setup(&frame, {"ktv818x"});
        EXPECT_EQ(rig.Main().ModelType(), 0);
        EXPECT_EQ(rig.Main().WorkingImage().GetByte(kModelTypeAddress), 0);
        EXPECT_FALSE(rig.Main().IsModified());
        // The tree's first node names model 0, the type the program falls back to.
        EXPECT_EQ(frame.tree->firstNodeText, "KT-V818X " + rig.Line("GI_AppInd_Model", 0));
    }
}

TEST_F(MainControllerTest, AMissingInitialFileEndsTheProgram) {
    // A program folder with the overlay but without the initial files.
    TempFolder folder;
    for (const char* name : {"KTV818X.OVL", "KTV818XH.OVL"}) {
        std::filesystem::copy_file(BinPath(name), folder / name);
    }
    ControllerRig lonely{m_serial, m_scheduler, m_scheduler};
    lonely.host.executablePath = (folder / "ktv818x").string();
    // Missing the initial file is fatal; CatchFatal returns the text it reports.
    const std::optional<std::string> fatal = CatchFatal([&] { lonely.Main().LoadTemplate(0); });
    ASSERT_TRUE(fatal.has_value());
    EXPECT_EQ(*fatal, "Cannot open '" + (folder / "initial/model_00.icf").string() + "'.");
}

TEST_F(MainControllerTest, TheMakerSwitchInCapitalsAsksTheCaution) {
    // Cancel at the caution keeps the program out of maker mode. The tree is built once, with no
    // mode panel.
    m_rig.host.answers = {cmcMessageAnswer::Cancel};
    Start({"ktv818x", "/TAMBLOR"});
    ASSERT_EQ(m_rig.host.messages.size(), 1u);
    EXPECT_EQ(m_rig.host.messages[0].text, m_rig.MultiLine("GI_Mess_Maker_Caution"));
    EXPECT_EQ(m_rig.host.messages[0].buttons, cmcMessageButtons::OkCancel);
    EXPECT_FALSE(Main().IsMakerMode());
    EXPECT_EQ(m_frame.treesBuilt, 1);
    EXPECT_TRUE(m_frame.modePanels.empty());

    // The access word typed inside a longer sequence in the About box asks again; OK enters.
    m_rig.host.answers = {cmcMessageAnswer::Ok};
    // The word is matched in any mix of case, inside other keys. OK then rebuilds the tree, now
    // with the maker page.
    for (const char c : std::string("xxTaMbLoRyy"))
        Main().OnAboutKey(c);
    EXPECT_TRUE(Main().IsMakerMode());
    EXPECT_EQ(m_frame.treesBuilt, 2);
    EXPECT_EQ(m_frame.tree->IndexOfSheet("GI_Sheet_Maker") >= 0, true);
    EXPECT_EQ(Main().ModeText(), m_rig.Line("GI_StatusPanel_Maker"));

    // Once on, the word asks nothing.
    for (const char c : std::string("tamblor"))
        Main().OnAboutKey(c);
    // After maker mode is on, typing the word again adds no second caution, so the count stays at
    // two.
    EXPECT_EQ(m_rig.host.messages.size(), 2u);
}

TEST_F(MainControllerTest, ConvertModeAsksNothingAndAddsItsPanel) {
    m_rig.host.answers = {cmcMessageAnswer::Ok};
    Start({"ktv818x", "/Convert", "/tamblor"});
    EXPECT_TRUE(Main().IsConvertMode());
    EXPECT_TRUE(Main().IsMakerMode());
    // Convert mode itself asks nothing. The one message is the caution the maker switch raises.
    EXPECT_EQ(m_rig.host.messages.size(), 1u);  // the maker caution only
    // Each change of mode text adds a panel: convert alone first, then convert followed by the
    // maker text.
    ASSERT_EQ(m_frame.modePanels.size(), 2u);
    EXPECT_EQ(m_frame.modePanels[0], "[ CONVERT ]");
    EXPECT_EQ(m_frame.modePanels[1], "[ CONVERT ]" + m_rig.Line("GI_StatusPanel_Maker"));
}

TEST_F(MainControllerTest, TheTreeShowsTheChannelBanksOfTheImage) {
    Start();
    // Only the weather bit is set, so SheetsChanged rebuilds the tree with the weather bank right
    // after the international one.
    Main().WorkingImage().SetByte(kChannelGroupsAddress, kWeatherGroupBit);
    m_rig.Events().Send(cmcEvCode::SheetsChanged, 0, 0);
    const std::vector<std::string> sheets = m_frame.tree->Sheets();
    const auto at = std::find(sheets.begin(), sheets.end(), "GI_Sheet_IntCh");
    ASSERT_NE(at + 1, sheets.end());
    EXPECT_EQ(*(at + 1), "GI_Sheet_WxCh");
    EXPECT_EQ(std::count(sheets.begin(), sheets.end(), "GI_Sheet_UsaCh"), 0);
    EXPECT_EQ(std::count(sheets.begin(), sheets.end(), "GI_Sheet_CanCh"), 0);
    EXPECT_EQ(std::count(sheets.begin(), sheets.end(), "GI_Sheet_Maker"), 0);
    // Model type 0 is of class A and B: the pages of the other classes go.
    EXPECT_EQ(std::count(sheets.begin(), sheets.end(), "GI_Sheet_ClassA"), 0);
    EXPECT_EQ(std::count(sheets.begin(), sheets.end(), "GI_Sheet_ClassB"), 0);

    // With the USA and Canada bits set, both banks follow the international one in that order, and
    // weather goes.
    Main().WorkingImage().SetByte(kChannelGroupsAddress, kUsaGroupBit | kCanadaGroupBit);
    Main().BuildTree();
    const std::vector<std::string> rebuilt = m_frame.tree->Sheets();
    const auto intCh = std::find(rebuilt.begin(), rebuilt.end(), "GI_Sheet_IntCh");
    ASSERT_LT(intCh + 2, rebuilt.end());
    EXPECT_EQ(*(intCh + 1), "GI_Sheet_UsaCh");
    EXPECT_EQ(*(intCh + 2), "GI_Sheet_CanCh");
    EXPECT_EQ(std::count(rebuilt.begin(), rebuilt.end(), "GI_Sheet_WxCh"), 0);
}

TEST_F(MainControllerTest, TheTickReopensAPageAndTheHistoryKeepsItsPlace) {
    Start();
    // The first tick activates the tree's selected node, which opens its page.
    m_scheduler.Advance(kControllerTickMs);
    EXPECT_EQ(m_frame.tree->activations, 1);  // the tree's selected node opens its page

    Main().OpenSheet("GI_Sheet_Common");
    // Leaving a page keeps its place, and returning restores it: row 7 and top row 5 of the four
    // values set here.
    m_frame.sheet->place = {3, 7, 1, 5};
    Main().OpenSheet("GI_Sheet_IntCh");
    Main().OpenSheet("GI_Sheet_Common");
    ASSERT_TRUE(m_frame.sheet->opening.place.has_value());
    EXPECT_EQ(m_frame.sheet->opening.place->row, 7);
    EXPECT_EQ(m_frame.sheet->opening.place->topRow, 5);
    // Byte for byte: another argument is another page.
    Main().OpenSheet("GI_Sheet_Common,1");
    EXPECT_FALSE(m_frame.sheet->opening.place.has_value());

    // An edit re-checks the tree's warning marks 250 ms later, once.
    const int32_t checks = m_frame.tree->warningChecks;
    datCh record(&Main().WorkingImage());
    Main().RefreshAfterEdit(clsCellCall(Main(), record));
    // The warning check is delayed 250 ms after the edit. At 200 ms it has not run; by 300 ms it
    // has run once, and no later tick repeats it.
    m_scheduler.Advance(200);
    EXPECT_EQ(m_frame.tree->warningChecks, checks);
    m_scheduler.Advance(100);
    EXPECT_EQ(m_frame.tree->warningChecks, checks + 1);
    m_scheduler.Advance(1000);
    EXPECT_EQ(m_frame.tree->warningChecks, checks + 1);
}

TEST_F(MainControllerTest, SettingsAndStatusEventsReachTheirViews) {
    Start();
    std::vector<cmcEvCode> seen;
    auto listener = [](void* context, const cmcEvent& event) {
        static_cast<std::vector<cmcEvCode>*>(context)->push_back(event.code);
    };
    m_rig.Events().AddListener(listener, &seen);
    // SettingsChanged must lead to RefreshMenus and RefreshToolbar events, which the listener
    // collects.
    m_rig.Events().Send(cmcEvCode::SettingsChanged, 0, 0);
    EXPECT_NE(std::find(seen.begin(), seen.end(), cmcEvCode::RefreshMenus), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), cmcEvCode::RefreshToolbar), seen.end());
    m_rig.Events().RemoveListener(listener, &seen);

    // The two numbers are the text and background colours of the message, and the bar is repainted
    // once.
    m_rig.Events().SendText(cmcEvCode::StatusMessage, 0x0000FF, 0x00FFFF, "Channel 16");
    EXPECT_EQ(Main().MessageText(), "Channel 16");
    EXPECT_EQ(Main().MessageTextColour(), 0x0000FFu);
    EXPECT_EQ(Main().MessageBackgroundColour(), 0x00FFFFu);
    EXPECT_EQ(m_frame.statusRepaints, 1);
}

TEST_F(MainControllerTest, RenumberingKeepsTheCursorOnAChannelTheSheetShows) {
    Start();
    // Channels 10-12 hidden (inhibited, neither P nor C), 13 shown.
    datCh record(&Main().WorkingImage());
    // Channels 10 to 12 get no markers and the inhibit flag, so the sheet hides them; 13 gets
    // neither and stays shown.
    for (int32_t i = 10; i <= 13; ++i) {
        record.LoadRecord(clsRecordGroup::IntCh, i);
        record.markers = 0;
        record.channelFlags = i < 13 ? datCh::kInhibited : 0;
        record.StoreRecord();
    }
    Main().OpenSheet("GI_Sheet_IntCh");
    m_frame.sheet->cursor = datCellBinding{CT_IntCh, 7, 10};
    const int32_t listType = m_rig.Environ().Settings().chListType;
    // The event flips chListType between 0 and 1 and rebuilds the sheet. The cursor was on hidden
    // channel 10, so it moves to 13, the next shown channel, keeping column label 7.
    m_rig.Events().Send(cmcEvCode::ChannelNumbering, 1, 0);
    EXPECT_EQ(m_rig.Environ().Settings().chListType, 1 - listType);
    EXPECT_EQ(m_frame.sheetsOpened.size(), 2u);  // the sheet was built again
    ASSERT_TRUE(m_frame.sheet->movedTo.has_value());
    EXPECT_EQ(m_frame.sheet->movedTo->index, 13);
    EXPECT_EQ(m_frame.sheet->movedTo->label, 7);
}

TEST_F(MainControllerTest, TheModifiedMarkComparesTheImageWithTheSavedOne) {
    Start();
    // IsModified compares the working image byte by byte with the saved one, so putting a byte
    // back clears the mark.
    EXPECT_FALSE(Main().IsModified());
    const uint8_t before = Main().WorkingImage().GetByte(0x1000);
    Main().WorkingImage().SetByte(0x1000, static_cast<uint8_t>(before + 1));
    EXPECT_TRUE(Main().IsModified());
    // The value put back by hand is the saved state again, as an undo makes it.
    Main().WorkingImage().SetByte(0x1000, before);
    EXPECT_FALSE(Main().IsModified());
    Main().WorkingImage().SetByte(0x1000, static_cast<uint8_t>(before + 1));
    // MarkSaved takes the current image as the saved one.
    Main().MarkSaved();
    EXPECT_FALSE(Main().IsModified());
    // A document no file holds stays modified until it is saved.
    Main().MarkModified();
    EXPECT_TRUE(Main().IsModified());
    Main().MarkSaved();
    EXPECT_FALSE(Main().IsModified());
}

TEST_F(MainControllerTest, ChangingTheModelAsksAndStartsAnUntitledDocument) {
    Start();
    Main().WorkingImage().SetByte(0x1000, 0x55);
    // The document is modified, so changing the model asks first. Cancel keeps type 0.
    m_rig.host.answers = {cmcMessageAnswer::Cancel};
    Main().RunCommand(clsHostCommand::ChangeModel, 7, "");
    EXPECT_EQ(Main().ModelType(), 0);
    EXPECT_EQ(m_rig.host.messages.back().text, m_rig.MultiLine("GI_AppMess_ChangeModel"));

    m_rig.host.answers = {cmcMessageAnswer::Ok};
    // OK starts an untitled, unmodified document whose model-type byte is 7.
    Main().RunCommand(clsHostCommand::ChangeModel, 7, "");
    EXPECT_EQ(Main().ModelType(), 7);
    EXPECT_EQ(Main().WorkingImage().GetByte(kModelTypeAddress), 7);
    EXPECT_FALSE(Main().IsModified());
    EXPECT_TRUE(Main().IsUntitled());
    EXPECT_EQ(m_frame.tree->firstNodeText, "KT-V818X " + m_rig.Line("GI_AppInd_Model", 7));
}

TEST_F(MainControllerTest, ClosingStoresTheWindowOrAsksFirst) {
    Start();
    // The host's rect 10, 20, 810, 620 is stored as left 10, top 20, width 800 and height 600.
    m_rig.host.mainWindowRect = cmcRect{10, 20, 810, 620};
    EXPECT_TRUE(Main().QueryClose());
    Main().OnClose();
    const datSettings& settings = m_rig.Environ().Settings();
    EXPECT_EQ(settings.left, 10);
    EXPECT_EQ(settings.top, 20);
    EXPECT_EQ(settings.width, 800);
    EXPECT_EQ(settings.height, 600);
    EXPECT_EQ(settings.splitterV, 180);
}

TEST_F(MainControllerTest, ClosingRecordsTheDocumentAndThePageForTheNextStart) {
    Start();
    // The working image is saved to a file and opened, so the document has a path to record.
    const std::string path = (m_rig.documents / "boat.icf").string();
    ASSERT_EQ(SaveModelCloneFile(path, Main().WorkingImage()), CloneFileResult::kOk);
    ASSERT_TRUE(Main().OpenPath(path));
    Main().OpenSheet("GI_Sheet_Common");
    Main().OnClose();
    EXPECT_EQ(m_rig.Environ().Settings().lastDocument, path);
    EXPECT_EQ(m_rig.Environ().Settings().lastPage, "GI_Sheet_Common");

    // An untitled document leaves nothing to reopen.
    ControllerRig rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame frame;
    rig.Main().Setup(&frame, {"ktv818x"});
    rig.Main().OnClose();
    EXPECT_EQ(rig.Environ().Settings().lastDocument, "");
}

TEST_F(MainControllerTest, TheLastDocumentReopensOnlyWithTheSettingOnAndWhenItLoads) {
    Start();
    const std::string good = (m_rig.documents / "boat.icf").string();
    ASSERT_EQ(SaveModelCloneFile(good, Main().WorkingImage()), CloneFileResult::kOk);
    const std::string broken = (m_rig.documents / "broken.icf").string();
    // The broken file exists but is not a clone file, so its load fails with one message. A path
    // that does not exist fails silently.
    std::ofstream(broken) << "no clone file\n";
    struct Case {
        const char* what;
        int32_t reopen;
        std::string path;
        bool reopened;
        size_t messages;
    };
    const Case cases[] = {
        {"setting off", 0, good, false, 0},
        {"untitled last time", 1, "", false, 0},
        {"gone", 1, (m_rig.documents / "gone.icf").string(), false, 0},
        {"does not load", 1, broken, false, 1},
        {"reopened", 1, good, true, 0},
    };
    std::vector<std::string> selected;
    const auto listener = [](void* context, const cmcEvent& event) {
        if (event.code == cmcEvCode::SelectTreeSheet)
            static_cast<std::vector<std::string>*>(context)->push_back(event.Text());
    };
    m_rig.Events().AddListener(listener, &selected);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_rig.host.messages.clear();
        selected.clear();
        // Each case starts from a new untitled document, so a failed reopen leaves it untitled.
        Main().NewDocument();
        datSettings& settings = m_rig.Environ().Settings();
        settings.reopenLastDocument = c.reopen;
        settings.lastDocument = c.path;
        settings.lastPage = "GI_Sheet_Waypoint";
        EXPECT_EQ(Main().ReopenLastDocument(), c.reopened);
        EXPECT_EQ(Main().IsUntitled(), !c.reopened);
        EXPECT_EQ(m_rig.host.messages.size(), c.messages);
        // The tree is asked to select the page that was in view.
        EXPECT_EQ(selected, c.reopened ? std::vector<std::string>{"GI_Sheet_Waypoint"}
                                       : std::vector<std::string>{});
    }
    m_rig.Events().RemoveListener(listener, &selected);
}

TEST_F(MainControllerTest, TheWindowStaysOnTheWorkArea) {
    // No Start is needed. InitialWindowRect places the stored window on the host's work area, 1024
    // by 768 here.
    datSettings& settings = m_rig.Environ().Settings();
    settings.left = 2000;
    settings.top = -50;
    settings.width = 800;
    settings.height = 600;
    const cmcRect rect = Main().InitialWindowRect();
    // Left 2000 is pulled back to 1024 − 16 = 1008 and top −50 up to 0.
    EXPECT_EQ(rect.left, 1024 - 16);
    EXPECT_EQ(rect.top, 0);
    settings.left = -900;
    settings.top = 900;
    const cmcRect other = Main().InitialWindowRect();
    // Left −900 with width 800 becomes 16 − 800 = −784, and top 900 becomes 768 − 16 = 752.
    EXPECT_EQ(other.left, 16 - 800);
    EXPECT_EQ(other.top, 768 - 16);
}

}  // namespace
