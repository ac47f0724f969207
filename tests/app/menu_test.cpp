// The main menu and the popup menus built from the overlay: the level rule, the item states the
// engine answers, the recent-file entries, the Edit menu's items and clicks.
#include "app/menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "app/edit_step.h"
#include "app/environ.h"
#include "app/fake_frame.h"
#include "app/radio_controller.h"
#include "app/recording_surfaces.h"
#include "base/event_manager.h"
#include "overlay/cell_ids.h"
#include "overlay/gtex.h"
#include "sheets/sheet_services.h"
#include "support/controller_rig.h"
#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

class MenuTest : public testing::Test {
protected:
    // Runs before each test body, so the controller is started over the fake frame before any menu
    // is built from its overlay.
    void SetUp() override { m_rig.Main().Setup(&m_frame, {"ktv818x"}); }

    // The main menu of the shipped overlay, built.
    cuiMenu& MainMenu() {
        // The menu is built on the first call only and kept in m_main, so every helper and check
        // in one test reads the same menu and the same recording surface.
        if (!m_main) {
            m_main =
                std::make_unique<cuiMenu>(m_rig.GTex(), m_rig.Events(), "GI_Menu_Main", m_surface);
            m_main->Build();
        }
        return *m_main;
    }
    // Maps each recorded surface id back to its overlay cell and returns the first item whose cell
    // has this label and index. It builds the menu if needed. When nothing matches it records a
    // non-fatal failure and returns a static default item, so the caller's checks keep running.
    const RecordingMenu::Item& ItemOf(int32_t label, int32_t index = 0) {
        for (const auto& [id, item] : m_surface.items) {
            const cmcCellObj* cell = MainMenu().CellOf(id);
            if (cell && cell->GetLabel() == label && cell->GetIndex() == index) return item;
        }
        ADD_FAILURE() << "no item of label " << label << "[" << index << "]";
        static const RecordingMenu::Item none{};
        return none;
    }
    // Uses the same lookup as ItemOf but returns the surface id. It gives -1, without a failure,
    // when no cell matches.
    int32_t IdOf(int32_t label, int32_t index = 0) {
        for (const auto& [id, item] : m_surface.items) {
            const cmcCellObj* cell = MainMenu().CellOf(id);
            if (cell && cell->GetLabel() == label && cell->GetIndex() == index) return id;
        }
        return -1;
    }
    // Delivers the posted events.
    void Deliver() { m_scheduler.Advance(kEvManTickMs * 2); }

    // These members are initialised in declaration order and each is built from the ones above it,
    // so their order must stay as it is.
    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    ControllerRig m_rig{m_serial, m_scheduler, m_scheduler};
    FakeFrame m_frame;
    RecordingMenu m_surface;
    // Stays null until MainMenu is first called.
    std::unique_ptr<cuiMenu> m_main;
};

// The spaces before each "+" give the levels 0, 2, 2, 1, 0. B and C go under A. D, at level 1
// after them, joins A's submenu rather than nesting under C. E at level 0 closes that submenu, so
// the root holds two items and A holds three.
TEST_F(MenuTest, LevelsZeroTwoTwoOneZeroGiveTwoItemsTheFirstWithThree) {
    cmcGTex store;
    // A minimal overlay held in memory, not the shipped one. Its section names begin with the menu
    // name "Levels" that is passed to the constructor below.
    const std::vector<std::string> lines = {"#Levels_BasicCell",
                                            "{(%CT_Null.CL_Null)}",
                                            "#",
                                            "#Levels_Body",
                                            "+A",
                                            "  +B",
                                            "  +C",
                                            " +D",
                                            "+E",
                                            "#",
                                            "#End_Of_Ovl"};
    store.SetSourceLines(lines);
    RecordingMenu surface;
    cuiMenu menu(store, m_rig.Events(), "Levels", surface);
    menu.Build();
    EXPECT_EQ(surface.Captions(cuiMenuSurface::kMenuRoot), (std::vector<std::string>{"A", "E"}));
    const std::vector<int32_t> top = menu.SubItems(cuiMenuSurface::kMenuRoot);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(surface.Captions(top[0]), (std::vector<std::string>{"B", "C", "D"}));
    // E has no items below it.
    EXPECT_TRUE(menu.SubItems(top[1]).empty());
}

TEST_F(MenuTest, TheMainMenuComesFromTheOverlayWithSeparatorsAndShortcuts) {
    MainMenu();
    EXPECT_EQ(m_surface.Captions(cuiMenuSurface::kMenuRoot),
              (std::vector<std::string>{"&File", "&Edit", "&View", "&Port", "&Clone", "&Model",
                                        "&Help"}));
    EXPECT_EQ(ItemOf(CL_Menu_File_New).look.shortcut, "Ctrl+N");
    EXPECT_EQ(ItemOf(CL_Menu_File_New).look.imageIndex, 0);
    int32_t separators = 0;
    // Each separator is an item of its own on the surface, so counting flagged items counts the
    // lines.
    for (const auto& [id, item] : m_surface.items)
        separators += item.look.separator ? 1 : 0;
    EXPECT_GT(separators, 3);
    // FindByLabel must agree with the lookup through the surface ids. A label that is not in the
    // main menu gives -1.
    EXPECT_EQ(MainMenu().FindByLabel(CL_Menu_File_Exit), IdOf(CL_Menu_File_Exit));
    EXPECT_EQ(MainMenu().FindByLabel(CL_Menu_Debug_Window), -1);
}

// The SettingsChanged event alone must update the check marks, with no explicit Refresh. For
// example, comPort 2 checks Com entry 2 and clears entry 1, and the Model entry whose index equals
// the model type is checked.
TEST_F(MenuTest, SettingsChangedRefreshesTheCheckedItems) {
    MainMenu();
    m_rig.Environ().Settings().comPort = 2;
    m_rig.Environ().Settings().comSpeedHigh = 1;
    m_rig.Events().Send(cmcEvCode::SettingsChanged, 0, 0);
    EXPECT_FALSE(ItemOf(CL_Menu_Port_Com, 1).checked);
    EXPECT_TRUE(ItemOf(CL_Menu_Port_Com, 2).checked);
    EXPECT_TRUE(ItemOf(CL_Menu_Port_SpeedHigh, 1).checked);
    EXPECT_FALSE(ItemOf(CL_Menu_Port_SpeedHigh, 0).checked);
    EXPECT_TRUE(ItemOf(CL_Model, m_rig.Main().ModelType()).checked);

    // RefreshMenus also refreshes the menu. With port 9 no Com entry stays checked, and the Usb
    // item carries the mark instead.
    m_rig.Environ().Settings().comPort = 9;
    m_rig.Events().Send(cmcEvCode::RefreshMenus, 0, 0);
    EXPECT_FALSE(ItemOf(CL_Menu_Port_Com, 2).checked);
    EXPECT_TRUE(ItemOf(CL_Menu_Port_Usb).checked);
}

// The recent slots are indexed 0 to 9. With no files, only slot 0 shows, disabled and with the
// placeholder caption, and every other slot is hidden and disabled.
TEST_F(MenuTest, WithAnEmptyRecentListOnlyTheFirstEntryShowsAndIsDisabled) {
    MainMenu().Refresh();
    const RecordingMenu::Item& first = ItemOf(CL_Menu_File_Recent, 0);
    EXPECT_TRUE(first.visible);
    EXPECT_FALSE(first.enabled);
    EXPECT_EQ(first.look.caption, "(No recent files)");
    for (int32_t n = 1; n < 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(ItemOf(CL_Menu_File_Recent, n).visible);
        EXPECT_FALSE(ItemOf(CL_Menu_File_Recent, n).enabled);
    }
}

// Each caption starts with "&" and the position plus one. A literal "&" is doubled so the menu
// shows it rather than taking it as a mnemonic. A file inside the documents folder shows only its
// name, and one elsewhere shows its full path.
TEST_F(MenuTest, RecentEntriesGetTheirDigitAndShowAnAmpersandOnce) {
    const std::string inFolder = (m_rig.documents.path() / "Sea & Sky.icf").string();
    const std::string elsewhere = "/srv/boats/b&b.icf";
    m_rig.Environ().Recent().PushFront(elsewhere);
    // Pushed last, so it comes first and gets "&1".
    m_rig.Environ().Recent().PushFront(inFolder);
    MainMenu().Refresh();
    EXPECT_EQ(ItemOf(CL_Menu_File_Recent, 0).look.caption, "&1 Sea && Sky.icf");
    EXPECT_EQ(ItemOf(CL_Menu_File_Recent, 1).look.caption, "&2 /srv/boats/b&&b.icf");
    EXPECT_TRUE(ItemOf(CL_Menu_File_Recent, 1).enabled);
    EXPECT_TRUE(ItemOf(CL_Menu_File_Recent, 1).visible);
    // With two files the third slot is hidden.
    EXPECT_FALSE(ItemOf(CL_Menu_File_Recent, 2).visible);
}

TEST_F(MenuTest, AClickReachesTheEngineAndTheMenuRefreshes) {
    MainMenu().Refresh();
    // This guards the starting state: the toolbar setting must be on for the click to be seen
    // turning it off.
    ASSERT_TRUE(ItemOf(CL_Menu_View_ToolBar).checked);
    // The click itself writes the setting and refreshes the menu: no Refresh is called between the
    // click and the checks.
    MainMenu().Click(IdOf(CL_Menu_View_ToolBar));
    EXPECT_EQ(m_rig.Environ().Settings().toolbarVisible, 0);
    EXPECT_FALSE(ItemOf(CL_Menu_View_ToolBar).checked);

    // A Com entry's index is the port it selects. Clicking entry 3 sets comPort to 3 and moves the
    // check mark there.
    MainMenu().Click(IdOf(CL_Menu_Port_Com, 3));
    EXPECT_EQ(m_rig.Environ().Settings().comPort, 3);
    EXPECT_TRUE(ItemOf(CL_Menu_Port_Com, 3).checked);
}

// An item must be checkable exactly when some setting value can check it. The set of such items is
// gathered by trying every choice and recording each id ever seen checked.
TEST_F(MenuTest, EveryItemThatCanShowACheckMarkIsCheckableFromTheStartAndNoOtherIs) {
    datSettings& settings = m_rig.Environ().Settings();
    // Switches that start off: a screen reader must hear "not checked" before the first click.
    settings.reviewBeforeWrite = 0;
    // Without a Refresh the check marks would not reflect these two values.
    settings.toolbarVisible = 0;
    MainMenu().Refresh();
    for (const int32_t label : {CL_Menu_Clone_ReviewBeforeWrite, CL_Menu_View_ToolBar}) {
        EXPECT_TRUE(ItemOf(label).look.checkable) << label;
        EXPECT_FALSE(ItemOf(label).checked) << label;
    }

    // Every item that any setting checks, each choice's entries put in turn.
    std::set<int32_t> everChecked;
    // Refreshes the menu and adds every item checked now. The set keeps growing across calls.
    auto collect = [&] {
        MainMenu().Refresh();
        for (const auto& [id, item] : m_surface.items) {
            if (item.checked) everChecked.insert(id);
        }
    };
    // Turns every on/off switch on at once and sets values for usedRowsOnly and comPort. Port 9 is
    // the value the earlier test shows checking the Usb item.
    settings.reviewBeforeWrite = 1;
    settings.verifyAfterWrite = 1;
    settings.wireLog = 1;
    settings.toolbarVisible = 1;
    settings.reopenLastDocument = 1;
    settings.usedRowsOnly = 7;
    settings.comPort = 9;
    collect();
    // Maps a choice item's label to the settings field it picks. Setting that field to an item's
    // index should check that item.
    const std::map<int32_t, int32_t datSettings::*> choices = {
        {CL_Menu_View_FontSize, &datSettings::fontSizePercentage},
        {CL_Menu_Port_Com, &datSettings::comPort},
        {CL_Menu_Port_SpeedHigh, &datSettings::comSpeedHigh},
        {CL_Model, &datSettings::modelType}};
    // The loop walks a copy of the order, so a Refresh inside collect cannot disturb the
    // iteration.
    for (const int32_t id : std::vector<int32_t>(m_surface.order)) {
        const cmcCellObj* cell = MainMenu().CellOf(id);
        if (cell == nullptr || !choices.contains(cell->GetLabel())) continue;
        // For Com entry 3 this writes 3 to comPort, and the collect that follows records whichever
        // item that checks.
        settings.*choices.at(cell->GetLabel()) = cell->GetIndex();
        collect();
    }
    // Guards against a pass in which almost nothing was ever checked.
    ASSERT_GT(everChecked.size(), 10u);
    for (const auto& [id, item] : m_surface.items) {
        // The caption is printed with a failure to name the offending item.
        EXPECT_EQ(item.look.checkable, everChecked.contains(id)) << item.look.caption;
    }
}

// The Edit menu's own items, Undo and Redo and a line, come first whatever a page puts below.
std::vector<std::string> EditCaptions(std::vector<std::string> pageItems) {
    // A separator is recorded with the caption "-".
    std::vector<std::string> captions = {"&Undo", "&Redo", "-"};
    captions.insert(captions.end(), pageItems.begin(), pageItems.end());
    return captions;
}

// Three rounds of refresh and delivery must not stack the fallback list. The Edit menu ends with
// its own three items plus one fallback set.
TEST_F(MenuTest, TheEditMenuFallsBackToTheNoItemListOnce) {
    const int32_t edit = MainMenu().FindByLabel(CL_Menu_Edit_Top);
    for (int round = 0; round < 3; ++round) {
        MainMenu().Refresh();
        // Advances virtual time by two event-manager ticks, so events posted during the Refresh
        // are handled.
        Deliver();
    }
    // Without a page's items the Edit menu finds.
    const std::vector<int32_t> items = MainMenu().SubItems(edit);
    // Six items: Undo, Redo and the line, then the Find popup and the two items carrying the F3
    // and Shift+F3 shortcuts.
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(MainMenu().CellOf(items[0])->GetLabel(), CL_Menu_Edit_Undo);
    EXPECT_EQ(MainMenu().CellOf(items[1])->GetLabel(), CL_Menu_Edit_Redo);
    EXPECT_EQ(MainMenu().CellOf(items[3])->GetLabel(), CL_Menu_Edit_Find);
    EXPECT_EQ(MainMenu().CellOf(items[3])->GetCategory(), CT_PopupMenu);
    EXPECT_EQ(m_surface.items.at(items[4]).look.shortcut, "F3");
    EXPECT_EQ(m_surface.items.at(items[5]).look.shortcut, "Shift+F3");
}

// The MenuSetItems event carries a handler id, the target menu's label and an overlay section. Its
// items are placed below the Edit menu's own items, and clicking one calls the handler registered
// under that id with the item's cell. MenuClearItems takes them out again.
TEST_F(MenuTest, TheSheetsItemsInTheEditMenuGoToItsHandlerAndLeaveOnEventTen) {
    std::vector<int32_t> chosen;
    MainMenu().SetHandler(kMenuHandlerSheet,
                          [&](const cmcCellObj& cell) { chosen.push_back(cell.GetLabel()); });
    const int32_t edit = MainMenu().FindByLabel(CL_Menu_Edit_Top);
    m_rig.Events().SendText(cmcEvCode::MenuSetItems, kMenuHandlerSheet, CL_Menu_Edit_Top,
                            "GI_PMenu_Edit");
    const std::vector<int32_t> items = MainMenu().SubItems(edit);
    // 16 items are the 3 of the Edit menu itself plus the 13 of the section.
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(m_surface.Captions(edit),
              EditCaptions({"&Edit...", "-", "&Copy", "&Paste", "-", "Select &All Rows",
                            "&Set for Selected Rows...", "-", "&Find...", "Find &Next",
                            "Find Pre&vious", "-", "&Help on This Item"}));
    // Index 3 is "&Edit...", 5 is "&Copy" and 11 is "&Find...", counting from Undo at 0.
    EXPECT_EQ(m_surface.items.at(items[3]).look.shortcut, "Enter");
    EXPECT_EQ(m_surface.items.at(items[5]).look.shortcut, "Ctrl+C");
    EXPECT_EQ(m_surface.items.at(items[11]).look.shortcut, "Ctrl+F");
    // Index 15 is "&Help on This Item" and index 9 is "&Set for Selected Rows...". The handler
    // sees their labels in click order.
    MainMenu().Click(items[15]);
    MainMenu().Click(items[9]);
    EXPECT_EQ(chosen, (std::vector<int32_t>{CL_PMenu_Help, CL_PMenu_SetRows}));

    m_rig.Events().Send(cmcEvCode::MenuClearItems, 0, CL_Menu_Edit_Top);
    // Only Undo, Redo and the line remain.
    EXPECT_EQ(MainMenu().SubItems(edit).size(), 3u);
    EXPECT_EQ(m_surface.Captions(edit), EditCaptions({}));
}

TEST_F(MenuTest, UndoAndRedoNameTheirStepsAndStayFirstInTheEditMenu) {
    const int32_t edit = MainMenu().FindByLabel(CL_Menu_Edit_Top);
    EXPECT_EQ(ItemOf(CL_Menu_Edit_Undo).look.shortcut, "Ctrl+Z");
    EXPECT_EQ(ItemOf(CL_Menu_Edit_Redo).look.shortcut, "Ctrl+Shift+Z; Ctrl+Y");
    MainMenu().Refresh();
    // With no step recorded yet, both items are disabled.
    EXPECT_FALSE(ItemOf(CL_Menu_Edit_Undo).enabled);
    EXPECT_FALSE(ItemOf(CL_Menu_Edit_Redo).enabled);

    // A step with "&" in its name; the page's items come and go below.
    {
        // The byte written while the step is alive belongs to it. The block's end closes the step,
        // and Undo then offers it under this name.
        indEditStep step(m_rig.Main(), "Fish & Chips, paste 2 rows");
        m_rig.Main().WorkingImage().SetByte(0x4160, 'F');
    }
    // The page's items are added and cleared three times. Undo and Redo must keep the first two
    // places throughout.
    for (const char* section : {"GI_PMenu_Edit", "GI_PMenu_NoItem", "GI_PMenu_Edit"}) {
        m_rig.Events().SendText(cmcEvCode::MenuSetItems, kMenuHandlerSheet, CL_Menu_Edit_Top,
                                section);
        m_rig.Events().Send(cmcEvCode::MenuClearItems, 0, CL_Menu_Edit_Top);
    }
    // Refreshes just these two items. The Undo caption becomes "&Undo " plus the step's name with
    // its "&" doubled.
    MainMenu().RefreshLabel(CL_Menu_Edit_Undo);
    MainMenu().RefreshLabel(CL_Menu_Edit_Redo);
    EXPECT_EQ(m_surface.Captions(edit)[0], "&Undo Fish && Chips, paste 2 rows");
    EXPECT_TRUE(ItemOf(CL_Menu_Edit_Undo).enabled);
    EXPECT_FALSE(ItemOf(CL_Menu_Edit_Redo).enabled);

    // Clicking Undo restores the byte to the template image's value. The step's name then moves
    // from Undo to Redo.
    MainMenu().Click(MainMenu().SubItems(edit)[0]);
    EXPECT_EQ(m_rig.Main().WorkingImage().GetByte(0x4160),
              m_rig.Main().TemplateImage().GetByte(0x4160));
    EXPECT_EQ(m_surface.Captions(edit)[0], "&Undo");
    EXPECT_EQ(m_surface.Captions(edit)[1], "&Redo Fish && Chips, paste 2 rows");
    EXPECT_FALSE(ItemOf(CL_Menu_Edit_Undo).enabled);
    EXPECT_TRUE(ItemOf(CL_Menu_Edit_Redo).enabled);
}

// QueryActiveCell sends a query event and builds a cell from the answer. With no listener
// answering it gives null.
TEST_F(MenuTest, TheActiveCellTravelsBackAsACellOfItsBinding) {
    struct Answerer {
        // The listener is handed the event manager as its context, so it can answer through it.
        static void OnEvent(void* context, const cmcEvent& event) {
            if (event.code != cmcEvCode::QueryActiveCell) return;
            // The answer is three integers, category, label and index in that order, as the checks
            // below show.
            const int32_t binding[3] = {CT_IntCh, CL_ChList_Comment, 48};
            static_cast<cmcEvMan*>(context)->AnswerData(binding, sizeof binding);
        }
    };
    EXPECT_EQ(QueryActiveCell(m_rig.Events()), nullptr);
    m_rig.Events().AddListener(&Answerer::OnEvent, &m_rig.Events());
    const std::unique_ptr<cmcCellObj> cell = QueryActiveCell(m_rig.Events());
    // The listener is removed before the assertions, so a failing ASSERT that returns early cannot
    // leave it registered.
    m_rig.Events().RemoveListener(&Answerer::OnEvent, &m_rig.Events());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetCategory(), CT_IntCh);
    EXPECT_EQ(cell->GetLabel(), CL_ChList_Comment);
    EXPECT_EQ(cell->GetIndex(), 48);
}

}  // namespace
