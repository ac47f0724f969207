// The edit history of the main controller: what makes a step (an engine request, or an
// indEditStep around a command), Undo and Redo, and how the program follows a turned step. The
// history itself only keeps bytes (edit_history.h); the controller names the steps, keeps the
// document each step leaves, and shows the change.

#include <algorithm>

#include "app/edit_step_names.h"
#include "app/environ.h"
#include "app/main_controller.h"
#include "app/recovery_keeper.h"
#include "base/event_manager.h"
#include "model/cell_call.h"
#include "overlay/cell_ids.h"

namespace {

bool IsRowCommand(int32_t argument) {
    return argument >= CL_PMenu_Paste && argument <= CL_PMenu_Insert;
}

// The rows a row command worked on: the selection it leaves, else the one it was given.
int32_t RowsOf(const clsCellCall& call) {
    if (call.sheetFlags & (clsSheetFlag::kSelectRange | clsSheetFlag::kRangeActive))
        return std::abs(call.rangeHigh - call.rangeLow) + 1;
    return 1;
}

}  // namespace

void cuiMain::KeepEditHistory(bool keep) {
    m_keepEditHistory = keep;
    m_editHistory.Reset(m_working, CurrentDocument());
}

std::shared_ptr<datHistoryDocument> cuiMain::CurrentDocument() const {
    auto document = std::make_shared<datHistoryDocument>();
    document->path = m_documentPath;
    document->modelType = m_environ.Settings().modelType;
    document->unsaved = m_unsaved;
    document->saved.assign(m_saved.Bytes(), m_saved.Bytes() + m_saved.GetSize());
    return document;
}

void cuiMain::SyncHistoryDocument() {
    // Inside a step the history's document is still the one the step began in: a step that
    // makes a new document hands it over when it ends.
    if (m_stepDepth > 0 || !m_keepEditHistory) return;
    *m_editHistory.Document() = std::move(*CurrentDocument());
}

void cuiMain::DocumentChanged() {
    SyncHistoryDocument();
    UpdateCaption();
    if (m_frame) m_frame->EditHistoryChanged();
    if (m_recovery) m_recovery->DocumentChanged(IsModified());
}

void cuiMain::FoldIntoNewestStep() {
    if (m_keepEditHistory && m_stepDepth == 0) m_editHistory.FoldIntoNewest(m_working);
}

void cuiMain::BeginEditStep() {
    if (m_stepDepth == 0) {
        // Whatever changed before the step began is not the step's.
        FoldIntoNewestStep();
        m_pendingLabel = {};
        m_pendingReplaces = false;
    }
    ++m_stepDepth;
}

void cuiMain::EndEditStep(const datStepLabel& label, bool replacesDocument) {
    if (m_stepDepth == 0) return;
    // The outer steps end last: their names and places win.
    if (!label.name.empty()) m_pendingLabel.name = label.name;
    if (label.place) m_pendingLabel.place = label.place;
    m_pendingReplaces = m_pendingReplaces || replacesDocument;
    if (--m_stepDepth > 0) return;
    if (!m_keepEditHistory) return;
    if (m_pendingLabel.name.empty()) m_pendingLabel.name = UnplacedStepName(m_gtex);
    const bool recorded = m_editHistory.Record(m_working, std::move(m_pendingLabel),
                                               m_pendingReplaces ? CurrentDocument() : nullptr);
    if (!m_pendingReplaces) SyncHistoryDocument();
    if (recorded) DocumentChanged();
}

void cuiMain::RefreshAfterEdit(const clsCellCall& call) {
    // A request inside a step joins it; on its own it is a step of its own.
    if (m_keepEditHistory && m_stepDepth == 0 && m_editHistory.HasChanges(m_working)) {
        if (m_editHistory.Record(m_working, RequestStepLabel(call))) DocumentChanged();
    } else if (!m_keepEditHistory) {
        UpdateCaption();
    }
    ScheduleWarningCheck();
}

datStepLabel cuiMain::RequestStepLabel(const clsCellCall& call) {
    // The cell the engine handled; a row command names the first row it worked on.
    datCellBinding cell{call.moveCategory, call.moveLabel, call.moveIndex};
    if (IsRowCommand(call.argument) &&
        (call.sheetFlags & (clsSheetFlag::kSelectRange | clsSheetFlag::kRangeActive))) {
        cell.index = std::min(call.rangeLow, call.rangeHigh);
    }
    datStepLabel label;
    std::optional<datCellWords> words;
    if (m_sheet) words = m_sheet->CellWords(cell);
    if (!words && m_sheet) words = m_sheet->CellWords({call.category, call.label, call.index});
    if (!words) {
        label.name = UnplacedStepName(m_gtex);
        return label;
    }
    label.place = datStepPlace{m_sheetName, cell};
    label.name = IsRowCommand(call.argument)
                     ? RowCommandStepName(m_gtex, *words, call.argument, RowsOf(call))
                     : CellStepName(m_gtex, *words);
    return label;
}

std::optional<std::string> cuiMain::EditStepName(bool redo) {
    if (!m_keepEditHistory || m_stepDepth > 0) return std::nullopt;
    if (redo ? !m_editHistory.CanRedo() : !m_editHistory.CanUndo()) return std::nullopt;
    return redo ? m_editHistory.RedoName() : m_editHistory.UndoName();
}

void cuiMain::Undo() {
    TurnStep(true);
}

void cuiMain::Redo() {
    TurnStep(false);
}

void cuiMain::TurnStep(bool back) {
    if (!m_keepEditHistory || m_stepDepth > 0) return;
    // An edit still open in a cell is committed first: it is the newest change.
    m_events.Send(cmcEvCode::EndEditing, 0, 0);
    const std::optional<datStepTurn> turn =
        back ? m_editHistory.Undo(m_working) : m_editHistory.Redo(m_working);
    if (!turn) return;
    if (turn->document) {
        AdoptHistoryDocument(*turn->document);
    } else {
        m_events.Post(cmcEvCode::RepaintAll, 0, 0);
        if (AltersPages(*turn)) m_events.Send(cmcEvCode::SheetsChanged, 0, 0);
        if (turn->label.place) ShowStepPlace(*turn->label.place);
    }
    ScheduleWarningCheck();
    DocumentChanged();
    StepTurned();
}

void cuiMain::AdoptHistoryDocument(const datHistoryDocument& document) {
    if (document.modelType != ModelType()) ChangeModel(document.modelType, false);
    m_documentPath = document.path;
    m_unsaved = document.unsaved;
    m_saved.SetSize(static_cast<int32_t>(document.saved.size()));
    m_saved.WriteBlock(0, document.saved.data(), static_cast<int32_t>(document.saved.size()));
    DocumentReplaced();
    // As after opening a file: the tick opens a page on the document.
    CloseSheet();
    m_events.Send(cmcEvCode::SheetsChanged, 0, 0);
}

void cuiMain::ShowStepPlace(const datStepPlace& place) {
    if (place.sheet != m_sheetName) {
        // A page the tree no longer offers (its channel bank went) is not opened.
        if (m_tree && m_tree->IndexOfSheet(place.sheet) < 0) return;
        OpenSheet(place.sheet);
        m_events.SendText(cmcEvCode::SelectTreeSheet, 0, 0, place.sheet);
    }
    if (m_sheet) m_sheet->MoveCursorTo(place.cell);
}

bool cuiMain::AltersPages(const datStepTurn&) {
    return false;
}
