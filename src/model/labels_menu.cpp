// The main menu's and toolbar's commands: each runs on Enter and answers its item's state
// (checked, hidden, disabled, a new caption) when the menus refresh.

#include <optional>
#include <string>

#include "base/event_manager.h"
#include "base/settings.h"
#include "model/cell_call.h"
#include "model/engine_host.h"
#include "model/label_table.h"
#include "overlay/placeholders.h"
#include "platform/string_format.h"

namespace {

constexpr int32_t kLastFixedPort = 4;  // ports above come from the port dialog

datSettings& Settings(clsCellCall& call) {
    return call.host.Settings();
}

bool Activated(const clsCellCall& call) {
    return call.code == clsKey::kEnter;
}

void CheckWhen(clsCellCall& call, bool checked) {
    if (checked) call.itemState |= clsItemState::kChecked;
}

// Runs a command on Enter, the item's numeric parameter as its argument.
template <clsHostCommand command>
void Command(clsCellCall& call) {
    call.text = call.caption;
    if (Activated(call)) call.host.RunCommand(command, call.index, call.suffix);
}

void PrintCurrent(clsCellCall& call) {
    Command<clsHostCommand::PrintCurrentSheet>(call);
    if (!call.host.CanPrintCurrentSheet()) call.itemState |= clsItemState::kDisabled;
}

// A menu caption takes "&" for an access key: a name in one shows it as itself.
std::string MenuLiteral(const std::string& text) {
    std::string shown;
    for (const char c : text)
        shown += c == '&' ? std::string("&&") : std::string(1, c);
    return shown;
}

// "&1 name" for the first recent file; "&" in a file name is doubled so that it shows.
void RecentFile(clsCellCall& call) {
    call.text = call.caption;
    const std::string name = call.host.RecentDisplayName(call.index);
    if (name.empty()) {
        call.itemState |= clsItemState::kDisabled;
        if (call.index != 0) call.itemState |= clsItemState::kHidden;
        return;
    }
    call.text = StringPrintf("&%d %s", call.index + 1, MenuLiteral(name).c_str());
    call.itemState |= clsItemState::kCaptionReplaced;
    if (Activated(call)) call.host.RunCommand(clsHostCommand::OpenRecentFile, call.index, "");
}

void EditTop(clsCellCall& call) {
    call.text = call.caption;
    // The Edit menu falls back to the "no item" list unless a sheet puts its own items there.
    call.host.Events().PostText(cmcEvCode::MenuSetItems, 0, CL_Menu_Edit_Top, "GI_PMenu_NoItem");
}

// Edit > Undo and Edit > Redo: the caption names the step they would turn ("Undo DSC individual ID
// 1, MMSI"); without one the item is disabled and shows its plain caption.
template <bool redo>
void HistoryItem(clsCellCall& call) {
    const char* key = redo ? "GI_Menu_Edit_Redo" : "GI_Menu_Edit_Undo";
    const std::optional<std::string> step = call.host.EditStepName(redo);
    call.text = step ? FillPlaceholders(call.host.Text(key, 1), {{"{step}", MenuLiteral(*step)}})
                     : call.host.Text(key, 0);
    call.itemState |= clsItemState::kCaptionReplaced;
    if (!step) call.itemState |= clsItemState::kDisabled;
    if (Activated(call) && step) {
        call.host.RunCommand(redo ? clsHostCommand::Redo : clsHostCommand::Undo, 0, "");
    }
}

void FontSize(clsCellCall& call) {
    call.text = call.caption;
    if (Activated(call)) {
        Settings(call).fontSizePercentage = call.index;
        call.host.RunCommand(clsHostCommand::ReopenSheet, call.index, "");
    }
    CheckWhen(call, Settings(call).fontSizePercentage == call.index);
}

void Toolbar(clsCellCall& call) {
    call.text = call.caption;
    if (Activated(call)) {
        Settings(call).toolbarVisible = Settings(call).toolbarVisible != 0 ? 0 : 1;
        call.host.RunCommand(clsHostCommand::ShowToolbar, Settings(call).toolbarVisible, "");
    }
    CheckWhen(call, Settings(call).toolbarVisible != 0);
}

void Port(clsCellCall& call) {
    call.text = call.caption;
    if (Activated(call)) {
        ChoosePort(Settings(call), call.index);
        call.host.Events().Send(cmcEvCode::SettingsChanged, 0, 0);
    }
    CheckWhen(call, ClonePort(Settings(call)) == call.index);
}

template <int32_t mode>
void PortDialog(clsCellCall& call) {
    call.text = call.caption;
    if (Activated(call)) call.host.RunCommand(clsHostCommand::PortDialog, mode, "");
}

void OtherPort(clsCellCall& call) {
    PortDialog<0>(call);
    CheckWhen(call, ClonePort(Settings(call)) > kLastFixedPort);
}

void Speed(clsCellCall& call) {
    call.text = call.caption;
    if (Activated(call)) Settings(call).comSpeedHigh = call.index;
    CheckWhen(call, Settings(call).comSpeedHigh == call.index);
}

// A switch of the settings that the item turns over and shows checked while it is on.
template <int32_t datSettings::*setting>
void Switch(clsCellCall& call) {
    call.text = call.caption;
    if (Activated(call)) Settings(call).*setting = Settings(call).*setting != 0 ? 0 : 1;
    CheckWhen(call, Settings(call).*setting != 0);
}

// One page kind's used-rows view (the item's numeric parameter is its bit): the page in view is
// built again in the new view, its cursor on a row it lists.
void UsedRowsOnly(clsCellCall& call) {
    call.text = call.caption;
    int32_t& views = Settings(call).usedRowsOnly;
    if (Activated(call)) {
        views ^= call.index;
        call.host.Events().Post(cmcEvCode::ChannelNumbering, 0, 0);
    }
    CheckWhen(call, (views & call.index) != 0);
}

// The find bar (step 0), or its next or previous hit.
template <int32_t step>
void Find(clsCellCall& call) {
    call.text = call.caption;
    if (Activated(call)) call.host.RunCommand(clsHostCommand::Find, step, "");
}

void Model(clsCellCall& call) {
    Command<clsHostCommand::ChangeModel>(call);
    CheckWhen(call, Settings(call).modelType == call.index);
}

void About(clsCellCall& call) {
    call.text = call.caption;
    if (Activated(call)) call.host.Events().Post(cmcEvCode::ShowAbout, 0, 0);
}

constexpr clsLabelEntry kLabels[] = {
    {CL_Menu_File_New, Command<clsHostCommand::FileNew>},
    {CL_Menu_File_Open, Command<clsHostCommand::FileOpen>},
    {CL_Menu_File_Save, Command<clsHostCommand::FileSave>},
    {CL_Menu_File_SaveAs, Command<clsHostCommand::FileSaveAs>},
    {CL_Menu_File_Print_Current, PrintCurrent},
    {CL_Menu_File_Print_All, Command<clsHostCommand::PrintAllSheets>},
    {CL_Menu_File_Recent, RecentFile},
    {CL_Menu_File_Exit, Command<clsHostCommand::Exit>},
    {CL_Menu_Edit_Top, EditTop},
    {CL_Menu_Edit_Undo, HistoryItem<false>},
    {CL_Menu_Edit_Redo, HistoryItem<true>},
    {CL_Menu_View_FontSize, FontSize},
    {CL_Menu_View_ToolBar, Toolbar},
    {CL_Menu_Port_Com, Port},
    {CL_Menu_Port_Usb, OtherPort},
    {CL_Menu_Port_ComList0, PortDialog<0>},
    {CL_Menu_Port_ComList1, PortDialog<1>},
    {CL_Menu_Port_ComList2, PortDialog<2>},
    {CL_Menu_Port_SpeedHigh, Speed},
    {CL_Menu_Clone_Read, Command<clsHostCommand::CloneRead>},
    {CL_Menu_Clone_Write, Command<clsHostCommand::CloneWrite>},
    {CL_Menu_Clone_Info, Command<clsHostCommand::CloneInformation>},
    {CL_Model, Model},
    {CL_Help_About, About},
    {CL_Help_Contents, Command<clsHostCommand::HelpContents>},
    {CL_Menu_File_Backups, Command<clsHostCommand::ShowBackups>},
    {CL_Menu_Clone_ReviewBeforeWrite, Switch<&datSettings::reviewBeforeWrite>},
    {CL_Menu_Clone_VerifyAfterWrite, Switch<&datSettings::verifyAfterWrite>},
    {CL_Menu_View_ReopenLast, Switch<&datSettings::reopenLastDocument>},
    {CL_Help_SimulatedRadio, Command<clsHostCommand::SimulatedRadio>},
    {CL_Menu_Port_CheckConnection, Command<clsHostCommand::CheckConnection>},
    {CL_Menu_Port_WireLog, Switch<&datSettings::wireLog>},
    {CL_Menu_View_FitWindow, Command<clsHostCommand::FitWindow>},
    {CL_Menu_File_ImportAddressBook, Command<clsHostCommand::ImportAddressBook>},
    {CL_Menu_File_ExportAddressBook, Command<clsHostCommand::ExportAddressBook>},
    {CL_Menu_Clone_CheckIdentities, Command<clsHostCommand::CheckIdentities>},
    {CL_Menu_File_Fleet, Command<clsHostCommand::FleetProgramming>},
    {CL_Menu_View_UsedRowsOnly, UsedRowsOnly},
    {CL_Menu_Edit_Find, Find<0>},
    {CL_Menu_Edit_FindNext, Find<1>},
    {CL_Menu_Edit_FindPrevious, Find<-1>},
};

}  // namespace

std::span<const clsLabelEntry> MenuLabels() {
    return kLabels;
}
