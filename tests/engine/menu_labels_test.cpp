/*
 * Exercises menu labels through EvaluateCall against a FakeEngineHost. Each test builds calls with
 * Item, which evaluates one call, lets the host deliver and returns the call so its itemState and
 * text can be checked. A call without a key code only asks for the item's state and must leave
 * settings and host.commands untouched. Enter, or double click where shown, runs the item: it
 * queues a host command, turns a switch over or stores a choice. The host and record live for one
 * test, so each later call sees what earlier calls changed.
 */
#include <gtest/gtest.h>

#include "model/cell_engine.h"
#include "model/channel_record.h"
#include "support/fake_engine_host.h"

namespace {

class MenuLabels : public ::testing::Test {
protected:
    // A menu request: no grid, Enter to activate, nothing to ask for the state.
    clsCellCall Item(int32_t label, int32_t parameter, int32_t code = clsKey::kNone,
                     const std::string& suffix = "") {
        // The call is bound to this fixture's host and record, so whatever the label reads or
        // changes is the fixture's own state.
        clsCellCall call(host, record);
        call.category = CT_Null;
        call.label = label;
        call.index = parameter;
        call.code = code;
        call.caption = "caption";
        call.suffix = suffix;
        EvaluateCall(call);
        // Delivery comes after evaluation, so whatever the host holds back until then is in
        // host.commands and its events before the caller looks.
        host.Deliver();
        return call;
    }

    FakeEngineHost host;
    // host is declared before record, so host.image already exists when record is built from its
    // address.
    datCh record{&host.image};
};

TEST_F(MenuLabels, CommandsRunOnEnterOnly) {
    Item(CL_Menu_File_Open, 0);
    // Without a key code the label only reports its state, so no command is issued.
    EXPECT_TRUE(host.commands.empty());
    Item(CL_Menu_File_Open, 0, clsKey::kEnter);
    Item(CL_Menu_Clone_Write, 0, clsKey::kDoubleClick);
    // For CallSheet the sheet name comes from the suffix and is passed on unchanged as the
    // command's text.
    Item(CallSheet, 0, clsKey::kEnter, "GI_Sheet_WxCh");
    ASSERT_EQ(host.commands.size(), 3u);
    EXPECT_EQ(host.commands[0].command, clsHostCommand::FileOpen);
    EXPECT_EQ(host.commands[1].command, clsHostCommand::CloneWrite);
    EXPECT_EQ(host.commands[2].command, clsHostCommand::OpenSheet);
    EXPECT_EQ(host.commands[2].text, "GI_Sheet_WxCh");
}

TEST_F(MenuLabels, CheckedStatesFollowTheSettings) {
    host.environ.Settings().modelType = 6;
    host.environ.Settings().comPort = 7;
    // CL_Model is checked only for the index equal to modelType: 6 matches, 7 does not.
    EXPECT_EQ(Item(CL_Model, 6).itemState, clsItemState::kChecked);
    EXPECT_EQ(Item(CL_Model, 7).itemState, 0);
    EXPECT_EQ(Item(CL_Menu_Port_Com, 3).itemState, 0);
    EXPECT_EQ(Item(CL_Menu_Port_Usb, 0).itemState, clsItemState::kChecked);
    // Enter on the Com item stores its index as the port and raises exactly one SettingsChanged
    // event; after that the Usb item is no longer checked.
    Item(CL_Menu_Port_Com, 3, clsKey::kEnter);
    EXPECT_EQ(host.environ.Settings().comPort, 3);
    EXPECT_EQ(host.EventsOf(cmcEvCode::SettingsChanged).size(), 1u);
    EXPECT_EQ(Item(CL_Menu_Port_Usb, 0).itemState, 0);
    // The font size entry for index 150 is checked after Enter, and choosing it asks the host to
    // reopen the sheet.
    const clsCellCall font = Item(CL_Menu_View_FontSize, 150, clsKey::kEnter);
    EXPECT_EQ(font.itemState, clsItemState::kChecked);
    EXPECT_EQ(host.commands.back().command, clsHostCommand::ReopenSheet);
    host.canPrint = false;
    EXPECT_EQ(Item(CL_Menu_File_Print_Current, 0).itemState, clsItemState::kDisabled);
}

TEST_F(MenuLabels, SwitchesTurnOverOnEnterAndShowCheckedWhileOn) {
    struct Case {
        int32_t label;
        // The member pointer lets one loop read and check a different setting for each case.
        int32_t datSettings::*setting;
        int32_t byDefault;
    };
    const Case cases[] = {
        {CL_Menu_Clone_ReviewBeforeWrite, &datSettings::reviewBeforeWrite, 1},
        {CL_Menu_Clone_VerifyAfterWrite, &datSettings::verifyAfterWrite, 1},
        // Off by default: the start is untitled as it always was.
        {CL_Menu_View_ReopenLast, &datSettings::reopenLastDocument, 0},
    };
    // The item's state while the setting is on or off.
    const auto shown = [](int32_t on) { return on != 0 ? int32_t{clsItemState::kChecked} : 0; };
    for (const Case& c : cases) {
        datSettings& settings = host.environ.Settings();
        // The sequence below depends on each setting starting at its default in a fresh fixture.
        ASSERT_EQ(settings.*c.setting, c.byDefault) << c.label;
        EXPECT_EQ(Item(c.label, 0).itemState, shown(c.byDefault)) << c.label;
        EXPECT_EQ(settings.*c.setting, c.byDefault) << "asking for the state changes nothing";
        // Two Enters turn the switch over and back; with byDefault 1 the first gives 0 (unchecked)
        // and the second 1 (checked) again.
        EXPECT_EQ(Item(c.label, 0, clsKey::kEnter).itemState, shown(1 - c.byDefault)) << c.label;
        EXPECT_EQ(settings.*c.setting, 1 - c.byDefault) << c.label;
        EXPECT_EQ(Item(c.label, 0, clsKey::kEnter).itemState, shown(c.byDefault)) << c.label;
        EXPECT_EQ(settings.*c.setting, c.byDefault) << c.label;
    }
    // Each switch leaves the other alone.
    Item(CL_Menu_Clone_VerifyAfterWrite, 0, clsKey::kEnter);
    EXPECT_EQ(host.environ.Settings().reviewBeforeWrite, 1);
    EXPECT_EQ(host.environ.Settings().verifyAfterWrite, 0);
    EXPECT_TRUE(host.commands.empty());
}

TEST_F(MenuLabels, TheCommandsOfDialogsOpenTheirDialogsOnEnter) {
    struct Case {
        int32_t label;
        clsHostCommand command;
    };
    const Case cases[] = {
        {CL_Menu_File_Backups, clsHostCommand::ShowBackups},
        {CL_Help_SimulatedRadio, clsHostCommand::SimulatedRadio},
        {CL_Menu_Port_CheckConnection, clsHostCommand::CheckConnection},
        {CL_Menu_File_Fleet, clsHostCommand::FleetProgramming},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the size check counts only this label's command.
        host.commands.clear();
        EXPECT_EQ(Item(c.label, 0).itemState, 0);
        EXPECT_TRUE(host.commands.empty());
        Item(c.label, 0, clsKey::kEnter);
        ASSERT_EQ(host.commands.size(), 1u);
        EXPECT_EQ(host.commands[0].command, c.command);
    }
}

// While the simulated radio's port is in use the port menu shows it, and choosing a port is the
// user's real choice: it is stored and leaves the simulated radio.
TEST_F(MenuLabels, ThePortMenuFollowsTheSimulatedRadiosPortAndAChoiceLeavesIt) {
    datSettings& settings = host.environ.Settings();
    settings.comPort = 3;
    settings.simulatedPort = 9;
    // comPort is 3, but with simulatedPort set the Com 3 item is not checked and the Usb item is.
    EXPECT_EQ(Item(CL_Menu_Port_Com, 3).itemState, 0);
    EXPECT_EQ(Item(CL_Menu_Port_Usb, 0).itemState, clsItemState::kChecked);
    // Choosing a port stores it and sets simulatedPort to 0, after which that Com item shows
    // checked.
    Item(CL_Menu_Port_Com, 2, clsKey::kEnter);
    EXPECT_EQ(settings.comPort, 2);
    EXPECT_EQ(settings.simulatedPort, 0);
    EXPECT_EQ(Item(CL_Menu_Port_Com, 2).itemState, clsItemState::kChecked);
}

TEST_F(MenuLabels, TheWireLogIsASwitchThatStartsOff) {
    datSettings& settings = host.environ.Settings();
    EXPECT_EQ(settings.wireLog, 0);
    EXPECT_EQ(Item(CL_Menu_Port_WireLog, 0).itemState, 0);
    EXPECT_EQ(Item(CL_Menu_Port_WireLog, 0, clsKey::kEnter).itemState, clsItemState::kChecked);
    EXPECT_EQ(settings.wireLog, 1);
    EXPECT_EQ(Item(CL_Menu_Port_WireLog, 0, clsKey::kEnter).itemState, 0);
    EXPECT_EQ(settings.wireLog, 0);
    EXPECT_TRUE(host.commands.empty());
}

TEST_F(MenuLabels, RecentFilesShowTheirNamesAndHideEmptyEntries) {
    host.environ.Recent().PushFront("/home/skipper/radios/R&D.icf");
    const clsCellCall first = Item(CL_Menu_File_Recent, 0);
    // The entry gets a numbered accelerator prefix, and the file name's own ampersand is doubled
    // so it shows as a literal ampersand instead of marking an accelerator.
    EXPECT_EQ(first.text, "&1 R&&D.icf");
    EXPECT_EQ(first.itemState, clsItemState::kCaptionReplaced);
    // An index past the end of the list is both disabled and hidden.
    EXPECT_EQ(Item(CL_Menu_File_Recent, 1).itemState,
              clsItemState::kDisabled | clsItemState::kHidden);
    host.environ.Recent().Remove("/home/skipper/radios/R&D.icf");
    // Once the list is empty, the first entry is disabled but still shown.
    EXPECT_EQ(Item(CL_Menu_File_Recent, 0).itemState, clsItemState::kDisabled);
}

}  // namespace
