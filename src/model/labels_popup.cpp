// The states of the row popup menu's items. The row commands themselves arrive as the request
// argument of the row's own cell (row_operations.cpp); the window carries out the commands on
// many rows and the clipboard's text.

#include "model/cell_call.h"
#include "model/cell_engine.h"
#include "model/channel_clipboard.h"
#include "model/engine_host.h"
#include "model/label_table.h"
#include "model/row_operations.h"

namespace {

clsRecordGroup RowGroup(const clsCellCall& call) {
    return call.hasOwner ? GroupOfCategory(call.ownerCategory) : clsRecordGroup::None;
}

void NoItem(clsCellCall& call) {
    call.itemState |= clsItemState::kDisabled;
}

void Paste(clsCellCall& call) {
    if (!call.host.Clipboard().CanPaste(RowGroup(call))) call.itemState |= clsItemState::kDisabled;
}

void Clear(clsCellCall& call) {
    if (!RowRangeOf(RowGroup(call)).mayClear) call.itemState |= clsItemState::kDisabled;
}

// Moving, deleting and inserting whole rows, where rows may be cleared too (the waypoints); a
// row moves only where there is a row to change places with.
void RowShift(clsCellCall& call) {
    const clsRowRange range = RowRangeOf(RowGroup(call));
    bool enabled = range.mayClear;
    if (call.label == CL_PMenu_CarryUp) enabled = enabled && call.ownerIndex > range.first;
    if (call.label == CL_PMenu_CarryDown) enabled = enabled && call.ownerIndex < range.last;
    if (!enabled) call.itemState |= clsItemState::kDisabled;
}

// The commands on many rows at once belong to the record pages alone.
void RecordPagesOnly(clsCellCall& call) {
    if (RowGroup(call) == clsRecordGroup::None) call.itemState |= clsItemState::kHidden;
}

// Copying and pasting text work on every page; the window carries them out.
void AlwaysEnabled(clsCellCall&) {}

constexpr clsLabelEntry kLabels[] = {
    {CL_PMenu_NoItem, NoItem},
    {CL_PMenu_Paste, Paste},
    {CL_PMenu_Clear, Clear},
    {CL_PMenu_CarryUp, RowShift},
    {CL_PMenu_CarryDown, RowShift},
    {CL_PMenu_Delete, RowShift},
    {CL_PMenu_Insert, RowShift},
    {CL_PMenu_SetRows, RecordPagesOnly},
    {CL_PMenu_SelectAll, RecordPagesOnly},
    {CL_PMenu_CopyText, AlwaysEnabled},
    {CL_PMenu_PasteText, AlwaysEnabled},
};

}  // namespace

std::span<const clsLabelEntry> PopupLabels() {
    return kLabels;
}
