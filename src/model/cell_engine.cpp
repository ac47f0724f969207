/*
 * Evaluates one cell of the editor, given by category, label and index. EvaluateCall resets the
 * call's text and warning and error marks, then loads the record of the category's group from the
 * host's working image. A popup command may rewrite or consume the call; otherwise category gates
 * run, then the label's handler. When the call was a request, the host refreshes afterwards.
 * QueryCellMarks runs the same path only to learn a cell's warning and error marks.
 */
#include "model/cell_engine.h"

#include "model/channel_record.h"
#include "model/engine_host.h"
#include "model/engine_status.h"
#include "model/label_table.h"
#include "model/row_operations.h"
#include "overlay/cell_registry.h"
#include "platform/string_format.h"

namespace {

// Depends on the row commands being numbered without gaps from Copy to Insert.
bool IsRowCommand(int32_t argument) {
    return argument >= CL_PMenu_Copy && argument <= CL_PMenu_Insert;
}

// Runs a popup command that arrived as the request argument; false when the label is not to run.
bool RunPopupCommand(clsCellCall& call) {
    // Edit becomes Enter on this cell. The argument is cleared so that the request no longer
    // carries the popup command.
    if (call.argument == CL_PMenu_Edit) {
        call.code = clsKey::kEnter;
        call.argument = 0;
        return true;
    }
    // A row operation is finished here, so the key is cleared and the label does not run.
    if (IsRowCommand(call.argument)) {
        RunRowOperation(call);
        call.code = clsKey::kNone;
        return false;
    }
    // Help opens context help for the label and still lets the label run.
    if (call.argument == CL_PMenu_Help) {
        call.host.RunCommand(clsHostCommand::ContextHelp, call.label,
                             call.host.Text("GI_Sys_MyHelpFile"));
    }
    return true;
}

// The checks of step 5: what a category decides before its label runs.
bool PassesCategoryChecks(clsCellCall& call) {
    switch (call.category) {
        case CT_PopupMenu:
            // Popup items judge the row they were opened on.
            if (call.hasOwner)
                call.record.LoadRecord(GroupOfCategory(call.ownerCategory), call.ownerIndex);
            return true;
        case CT_IntCh:
        case CT_UsaCh:
        case CT_CanCh:
            return ChannelBankGate(call);
        case CT_DscIndId:
            return DscIdGate(call);
        default:
            return true;
    }
}

void RunLabel(clsCellCall& call) {
    // A label without a handler and other than CL_Null or CL_Free_Byte_Hex shows its number with a
    // marker as its text.
    if (const clsLabelHandler handler = FindLabelHandler(call.label)) {
        handler(call);
    } else if (call.label != CL_Null && call.label != CL_Free_Byte_Hex) {
        call.text = StringPrintf("%d *Yet*", call.label);
    }
}

}  // namespace

clsRecordGroup GroupOfCategory(int32_t category) {
    // A category's channel list is its record group.
    return static_cast<clsRecordGroup>(ListNumberOf(category));
}

clsCellResult EvaluateCall(clsCellCall& call) {
    const clsRecordGroup group = GroupOfCategory(call.category);
    // Decided before the call is rewritten: a key, a non-ordinary mode or a popup argument.
    const bool request = call.HasKey() || call.mode != clsMode::kOrdinary || call.argument != 0;
    if (call.HasKey()) ClearStatus(call.host);

    call.text.clear();
    // The marks are cleared so that each evaluation sets them afresh.
    call.state &= static_cast<uint8_t>(~(clsCellState::kWarning | clsCellState::kError));
    call.record.image = &call.host.WorkingImage();
    if (group != clsRecordGroup::None) call.record.LoadRecord(group, call.index);
    // Moves default to the cell itself unless a handler changes them.
    call.moveCategory = call.category;
    call.moveLabel = call.label;
    call.moveIndex = call.index;
    // A double click is handled as Enter.
    if (call.code == clsKey::kDoubleClick) call.code = clsKey::kEnter;

    // The gates and the label are skipped when the popup command consumed the call.
    if (RunPopupCommand(call) && PassesCategoryChecks(call)) RunLabel(call);

    if (group != clsRecordGroup::None) call.repaint |= clsRepaint::kRecord;
    if (request) call.host.RefreshAfterEdit(call);
    if (call.editRefused) ShowStatusLater(call.host, "GI_Botttom_EditRestrected");
    return call.result;
}

uint8_t QueryCellMarks(cmcEngineHost& host, int32_t category, int32_t label, int32_t index) {
    datCh record(&host.WorkingImage());
    clsCellCall call(host, record);
    call.category = category;
    call.label = label;
    call.index = index;
    EvaluateCall(call);
    // Only the warning and error bits are returned, not the rest of the state.
    return call.state & (clsCellState::kWarning | clsCellState::kError);
}
