// The marine identity commands of the main controller: the check of the radio's own identities
// and its DSC address book, the address book's import and export, the identity of the current
// cell in the status bar and in tooltips, and the warning before a write that changes the radio's
// own MMSI or ATIS identity as its newest backup shows it.

#include <algorithm>

#include "app/book_import_list.h"
#include "app/edit_step.h"
#include "app/edit_step_names.h"
#include "app/file_fault_text.h"
#include "app/identity_check_texts.h"
#include "app/image_identity.h"
#include "app/own_identity_change.h"
#include "app/radio_controller.h"
#include "base/event_manager.h"
#include "identity/book_texts.h"
#include "identity/csv_book.h"
#include "identity/identity_texts.h"
#include "identity/vcard_book.h"
#include "model/channel_record.h"
#include "model/clone_file.h"
#include "model/engine_status.h"
#include "model/id_codec.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/atomic_file.h"
#include "platform/path_parts.h"
#include "platform/regular_file.h"

namespace {

constexpr const char* kImportDialogKey = "GI_Book_ImportDialog";  // extension, filter
constexpr const char* kExportDialogKey = "GI_Book_ExportDialog";
constexpr const char* kUnreadableKey = "GI_Book_Unreadable";
constexpr const char* kImportedKey = "GI_Book_Imported";
constexpr const char* kExportedKey = "GI_Book_Exported";
constexpr const char* kVCardExtension = ".vcf";
constexpr const char* kBookSheetKey = "GI_Sheet_DscIndId";

// Only text's characters are lowered, so end must be given in lower case; "Book.VCF" ends with
// ".vcf".
bool EndsWithNoCase(const std::string& text, const std::string& end) {
    if (text.size() < end.size()) return false;
    for (size_t i = 0; i < end.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[text.size() - end.size() + i])) != end[i])
            return false;
    }
    return true;
}

}  // namespace

const cmcMidTable& indMain::MidTable() {
    // The table is made once, on first use, and kept; a file that cannot be read leaves it as
    // constructed, a parse error's text is dropped, and the file is never read again, so the
    // checks run with whatever the table holds.
    if (!m_mids) {
        m_mids = std::make_unique<cmcMidTable>();
        std::string text;
        datFileFault fault;
        std::string error;
        if (ReadRegularFile(ProgramFolder() + kMidTableFile, kMaxReadFileSize, text, fault) ==
            FileReadResult::kOk) {
            m_mids->Parse(text, error);
        }
    }
    return *m_mids;
}

datIdentityReport indMain::CheckWorkingIdentities() {
    return CheckIdentities(m_working, MidTable(), HasAtis());
}

void indMain::ShowIdentityCheck() {
    // EndEditing is sent before the working image is read, as the import and export also do.
    m_events.Send(cmcEvCode::EndEditing, 0, 0);
    if (m_frame)
        m_frame->ShowChangeList(IdentityCheckList(m_gtex, m_choiceLists, CheckWorkingIdentities()));
}

std::string indMain::CellNote(int32_t category, int32_t label, int32_t index) {
    std::string digits;
    dst_IdentityClass identity;
    // A DSC ID cell counts only when its row is in use; the self ID and ATIS cells are matched by
    // label alone.
    if (category == CT_DscIndId && label == CL_DscIndId_Id) {
        datCh record(&m_working);
        record.LoadRecord(clsRecordGroup::DscIndId, index);
        if (!record.IsInUse()) return {};
        digits = IdText(record.id, kMmsiDigits);
        identity = ClassifyMmsi(digits, MidTable());
    } else if (label == CL_ComDsc_SelfId) {
        digits = IdTextAt(m_working, kSelfIdAddress, kSelfIdDigits);
        identity = ClassifyMmsi(digits, MidTable());
    } else if (label == CL_ComAtis_AtisId) {
        digits = IdTextAt(m_working, kAtisIdAddress, kAtisIdDigits);
        identity =
            ClassifyAtis(digits, IdTextAt(m_working, kSelfIdAddress, kSelfIdDigits), MidTable());
    }
    // Any other cell, or an identity with no digits, gives no note.
    if (digits.empty()) return {};
    return IdentityDescription(m_gtex, digits, identity);
}

void indMain::TellCurrentIdentity(bool cellChanged) {
    std::string note;
    if (m_sheet) {
        if (const std::optional<datCellBinding> cell = m_sheet->CursorCell())
            note = CellNote(cell->category, cell->label, cell->index);
    }
    // After an edit or a command the message it left stays: only an empty panel, or the text this
    // told before, is told again. Only the text this tells is ever taken back.
    const bool panelFree = m_messageText.empty() || m_messageText == m_identityStatus;
    // For example, after an edit left a message, a new note replaces it only when the cursor moved
    // to another cell; a note equal to the panel's text is not shown again.
    if (!note.empty() && note != m_messageText && (cellChanged || panelFree)) {
        ShowStatusText(*this, note);
    } else if (note.empty() && !m_identityStatus.empty() && m_messageText == m_identityStatus) {
        ClearStatus(*this);
    }
    m_identityStatus = note;
}

void indMain::SheetOpened() {
    // Opening a sheet counts as a cell change; an edit and an undo or redo step do not, so the
    // messages they leave stay.
    TellCurrentIdentity(true);
}

void indMain::RefreshAfterEdit(const clsCellCall& call) {
    // The base refresh runs first, then the note is told again for the edited image.
    cuiMain::RefreshAfterEdit(call);
    TellCurrentIdentity(false);
}

void indMain::StepTurned() {
    TellCurrentIdentity(false);
}

void indMain::DocumentReplaced() {
    // A document with neither a self ID nor an ATIS identity gets no radio identity, and then no
    // backup is looked up.
    const bool hasIdentity = !IdTextAt(m_working, kSelfIdAddress, kSelfIdDigits).empty() ||
                             !IdTextAt(m_working, kAtisIdAddress, kAtisIdDigits).empty();
    m_documentRadio = hasIdentity ? BackupIdentity(m_working) : "";
}

std::vector<std::string> indMain::BackupIdentityWarnings() {
    if (m_documentRadio.empty() || !m_backupPlace) return {};
    // The first listed backup of the same radio that loads is the one compared; entries that fail
    // to load are passed over.
    for (const datBackupEntry& entry : Backups().List()) {
        if (entry.identity != m_documentRadio) continue;
        cmcEeprom held;
        // The held image takes the working image's size, and the load is given the document's
        // model and sub codes and a check that accepts only kMapRevision.
        held.SetSize(m_working.GetSize());
        cmcClnFile file;
        file.SetImage(held);
        file.SetModelCode(m_modelCode);
        file.SetSubCode(m_subCode);
        file.SetMapRevisionCheck([](int32_t revision) { return revision == kMapRevision; });
        if (file.Load(entry.path, nullptr) != CloneFileResult::kOk) continue;
        return OwnIdentityWarnings(m_gtex, OwnIdentityChanges(held, m_working, HasAtis()),
                                   BackupTimeText(entry.seconds));
    }
    return {};
}

datBookImport indMain::ApplyAddressBook(const std::vector<datBookEntry>& entries,
                                        clsBookMode mode) {
    // Every row the book fills or empties is one change: one Undo takes the whole book back, and
    // puts the cursor on the first row it changed.
    indEditStep step(*this, BookImportStepName(m_gtex));
    int32_t firstRow = kDscIdRows;
    // Replacing all rows may empty rows before the first one the book fills, so the first row in
    // use before the import is a candidate too.
    if (mode == clsBookMode::kReplaceAll) {
        datCh record(&m_working);
        for (int32_t row = 0; row < kDscIdRows; ++row) {
            record.LoadRecord(clsRecordGroup::DscIndId, row);
            if (!record.IsInUse()) continue;
            firstRow = row;
            break;
        }
    }
    datBookImport import = ImportAddressBook(entries, mode);
    for (const datBookLine& line : import.lines) {
        // Lines with a negative row are left out, and the smallest row wins: lines at rows 12 and
        // 4 put the cursor at 4.
        if (line.row >= 0) firstRow = std::min(firstRow, line.row);
    }
    if (firstRow < kDscIdRows)
        step.SetPlace({kBookSheetKey, {CT_DscIndId, CL_DscIndId_Id, firstRow}});
    // RepaintAll is posted because the import can change any row.
    m_events.Post(cmcEvCode::RepaintAll, 0, 0);
    TellCurrentIdentity(false);
    return import;
}

datBookImport indMain::PreviewAddressBook(const std::vector<datBookEntry>& entries,
                                          clsBookMode mode) {
    // The import runs on the document itself, through the engine as it will for real, and the
    // image is put back as it was. The step it runs in ends on the image it began with, so the
    // edit history keeps nothing of it.
    indEditStep step(*this);
    cmcEeprom before;
    before.Assign(m_working);
    // The image is copied before the import and assigned back after it, so only the import's
    // result remains.
    datBookImport import = ImportAddressBook(entries, mode);
    m_working.Assign(before);
    m_events.Post(cmcEvCode::RepaintAll, 0, 0);
    return import;
}

void indMain::ImportAddressBookFile() {
    m_events.Send(cmcEvCode::EndEditing, 0, 0);
    const std::string path = m_host.AskOpenPath(FileDialog(kImportDialogKey));
    if (path.empty()) return;

    std::string bytes;
    datFileFault fault;
    datAddressBook book;
    dst_BookRead read;
    std::string cause;
    // A read fault is worded by FileFaultText; a parse fault gets the path and the book's own
    // fault text on the next line.
    if (ReadRegularFile(path, kMaxReadFileSize, bytes, fault) != FileReadResult::kOk) {
        cause = FileFaultText(m_gtex, path, fault);
    } else if (read = ReadAddressBook(bytes, book); !read.Ok()) {
        cause = path + "\n" + BookFaultText(m_gtex, read);
    }
    if (!cause.empty()) {
        Message(m_gtex.GetFirstLine(kUnreadableKey) + "\n" + cause, cmcMessageIcon::Warning,
                cmcMessageButtons::Ok);
        return;
    }
    if (!m_frame) return;
    const std::string file = FileNameOf(path);
    // Each choice maps to a book mode and gets a fresh preview, so switching alternatives in the
    // dialog reruns the import on the document and puts it back.
    const auto listFor = [&](int32_t choice) {
        const clsBookMode mode = BookModeOf(choice);
        return BookImportList(m_gtex, file, book, PreviewAddressBook(book.entries, mode), mode);
    };
    const int32_t chosen = m_frame->ShowChoiceList(listFor(0), listFor);
    // A negative answer means the user did not accept, and nothing is imported.
    if (chosen < 0) return;
    const datBookImport import = ApplyAddressBook(book.entries, BookModeOf(chosen));
    ShowStatusText(*this, FillPlaceholders(m_gtex.GetFirstLine(kImportedKey),
                                           {{"{count}", BookCountText(m_gtex, import)}}));
}

void indMain::ExportAddressBookFile() {
    m_events.Send(cmcEvCode::EndEditing, 0, 0);
    const std::string path = m_host.AskSavePath(FileDialog(kExportDialogKey));
    if (path.empty()) return;
    const std::vector<datBookRow> rows = AddressBookRows();
    // A path ending in .vcf in any letter case gets vCards; every other name gets CSV.
    const std::string text =
        EndsWithNoCase(path, kVCardExtension) ? VCardsOfBook(rows) : CsvOfBook(rows);
    datFileFault fault;
    // A failed write is shown as a file access error with the fault's cause, and no status text
    // follows.
    if (WriteFileAtomically(path, text, &fault) != AtomicWriteResult::kOk) {
        ShowFileError(CloneFileResult::kFileAccess, FileFaultText(m_gtex, path, fault));
        return;
    }
    ShowStatusText(*this, FillPlaceholders(m_gtex.GetFirstLine(kExportedKey),
                                           {{"{count}", std::to_string(rows.size())},
                                            {"{file}", FileNameOf(path)}}));
}
