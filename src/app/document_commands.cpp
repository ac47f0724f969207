// The document commands of the main controller: New, Open, Save and Save As, the question about
// unsaved changes and the display of clone file errors. Every failure leaves the document as it
// was: a file is read into an image of its own and adopted only when every check has passed.

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/edit_step.h"
#include "app/edit_step_names.h"
#include "app/environ.h"
#include "app/file_fault_text.h"
#include "app/image_comment.h"
#include "app/image_identity.h"
#include "app/main_controller.h"
#include "base/event_manager.h"
#include "model/address_range.h"
#include "model/clone_file.h"
#include "overlay/gtex.h"
#include "platform/native_path.h"
#include "platform/path_parts.h"
#include "platform/string_format.h"

namespace {

constexpr const char* kFileDialogKey = "GI_Sys_Dialog_FOpen";  // line 0 extension, 1 filter

// The hourglass for as long as the object lives.
class BusyCursor {
public:
    explicit BusyCursor(cmcHost& host) : m_host(host) { m_host.SetBusyCursor(true); }
    ~BusyCursor() { m_host.SetBusyCursor(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    cmcHost& m_host;
};

}  // namespace

void cuiMain::ShowFileError(CloneFileResult code, const std::string& cause) {
    const auto index = static_cast<size_t>(code);
    if (code == CloneFileResult::kOk || index >= std::size(kCloneFileResultKeys)) return;
    m_lastFileError = code;
    m_lastFileCause = cause;
    const std::string text = m_gtex.GetFirstLine(kCloneFileResultKeys[index]);
    const std::string headline = m_gtex.GetFirstLine("GI_Mess_FileErr_Headline");
    std::string message = StringPrintf("%s\n\n%s", headline.c_str(), text.c_str());
    if (!cause.empty()) message += "\n" + cause;
    Message(message, cmcMessageIcon::Warning, cmcMessageButtons::Ok);
}

void cuiMain::ReportFileErrors(cmcClnFile& file, const std::string& path) {
    file.SetReporter([this, &file, path](CloneFileResult result) {
        // A damaged file names its first damaged line, so that it can be mended or compared.
        const bool damaged = result == CloneFileResult::kFormat && file.DamagedLine() > 0;
        ShowFileError(result, damaged ? DamagedLineText(m_gtex, path, file.DamagedLine())
                                      : FileFaultText(m_gtex, path, file.LastFault()));
    });
}

cmcMessageAnswer cuiMain::ConfirmSaveChanges(bool another) {
    m_events.Send(cmcEvCode::EndEditing, 0, 0);
    const std::string text =
        another ? m_gtex.GetFirstLine("GI_Mess_Confirm_WriteAnother")
                : StringPrintf(m_gtex.GetFirstLine("GI_Mess_Confirm_WriteFile").c_str(),
                               FileNameOf(GetDocumentPath()).c_str());
    // The flag alone could lag behind an edit that no view has reported yet: compare the images.
    if (!IsModified()) return cmcMessageAnswer::Yes;
    const cmcMessageAnswer answer =
        Message(text, cmcMessageIcon::Warning, cmcMessageButtons::YesNoCancel);
    if (answer != cmcMessageAnswer::Yes) return answer;
    const bool saved = IsUntitled() || another ? SaveAsDocument() : SavePath(GetDocumentPath());
    return saved ? cmcMessageAnswer::Yes : cmcMessageAnswer::Cancel;
}

bool cuiMain::NewDocument() {
    if (ConfirmSaveChanges(false) == cmcMessageAnswer::Cancel) return false;
    indEditStep step(*this, DocumentStepName(m_gtex, clsDocumentStep::kNew));
    step.ReplacesDocument();
    m_working.Assign(m_template);
    MarkSaved();
    SetDocumentPath("");
    DocumentReplaced();
    CloseSheet();
    m_events.Send(cmcEvCode::SheetsChanged, 0, 0);
    return true;
}

datFileDialog cuiMain::FileDialog(const std::string& key) const {
    datFileDialog dialog;
    dialog.defaultExtension = m_gtex.GetLine(key, 0);
    dialog.filter = m_gtex.GetLine(key, 1);
    dialog.initialFolder = m_workingDirectory;
    return dialog;
}

datFileDialog cuiMain::CloneFileDialog() const {
    return FileDialog(kFileDialogKey);
}

bool cuiMain::OpenDocument() {
    m_events.Send(cmcEvCode::EndEditing, 0, 0);
    const std::string path = m_host.AskOpenPath(CloneFileDialog());
    return !path.empty() && OpenPath(path);
}

bool cuiMain::LoadCheckedFile(const std::string& path, cmcEeprom& loaded) {
    m_lastFileError = CloneFileResult::kOk;
    m_lastFileCause.clear();
    loaded.SetSize(m_working.GetSize());
    BusyCursor busy(m_host);

    cmcClnFile file;
    file.SetImage(loaded);
    file.SetModelCode(m_modelCode);
    file.SetSubCode(m_subCode);
    file.SetMapRevisionCheck([](int32_t revision) { return revision == kMapRevision; });
    ReportFileErrors(file, path);
    if (file.Load(path, nullptr) != CloneFileResult::kOk) return false;
    CloneFileResult problem = CloneFileResult::kOk;
    if (IsForeignImage(loaded)) {
        problem = CloneFileResult::kData;
    } else if (IsNewerImage(loaded)) {
        problem = CloneFileResult::kNewer;
    } else {
        problem = file.CheckCoverage(kCloneFileRanges);
    }
    if (problem != CloneFileResult::kOk) {
        ShowFileError(problem);
        return false;
    }
    return true;
}

bool cuiMain::OpenPath(const std::string& path) {
    if (ConfirmSaveChanges(IsSamePath(path, GetDocumentPath())) == cmcMessageAnswer::Cancel) {
        return false;
    }
    cmcEeprom loaded;
    if (!LoadCheckedFile(path, loaded)) return false;
    indEditStep step(*this, DocumentStepName(m_gtex, clsDocumentStep::kOpen, FileNameOf(path)));
    step.ReplacesDocument();
    AdoptDocument(path);
    m_working.Assign(loaded);
    SyncModelToImage(m_working);
    MarkSaved();
    DocumentReplaced();
    CloseSheet();
    m_events.Send(cmcEvCode::SheetsChanged, 0, 0);
    return true;
}

bool cuiMain::ReopenLastDocument() {
    // Unsaved changes restored at the start stay: the last document opens only over a new one.
    if (IsModified()) return false;
    const datSettings& settings = m_environ.Settings();
    std::error_code error;
    if (settings.reopenLastDocument == 0 || settings.lastDocument.empty() ||
        !std::filesystem::exists(NativePath(settings.lastDocument), error)) {
        return false;
    }
    const std::string page = settings.lastPage;
    if (!OpenPath(settings.lastDocument)) return false;
    // The tree selects the page's node (when the document's tree has one), and the tick opens
    // the page of the node selected.
    if (!page.empty()) m_events.SendText(cmcEvCode::SelectTreeSheet, 0, 0, page);
    return true;
}

bool cuiMain::OpenAsUntitled(const std::string& path) {
    if (ConfirmSaveChanges(false) == cmcMessageAnswer::Cancel) return false;
    cmcEeprom loaded;
    if (!LoadCheckedFile(path, loaded)) return false;
    indEditStep step(*this,
                     DocumentStepName(m_gtex, clsDocumentStep::kOpenBackup, FileNameOf(path)));
    step.ReplacesDocument();
    // As after a clone read: a new document that saving puts in a file of the user's choice, so
    // that the backup itself stays as it was kept.
    m_working.Assign(loaded);
    SyncModelToImage(m_working);
    MarkModified();
    SetDocumentPath("");
    DocumentReplaced();
    CloseSheet();
    m_events.Send(cmcEvCode::SheetsChanged, 0, 0);
    return true;
}

bool cuiMain::SaveDocument() {
    return IsUntitled() ? SaveAsDocument() : SavePath(GetDocumentPath());
}

bool cuiMain::SaveAsDocument() {
    datFileDialog dialog = CloneFileDialog();
    dialog.proposedName = FileNameOf(GetDocumentPath());
    const std::string path = m_host.AskSavePath(dialog);
    return !path.empty() && SavePath(path);
}

bool cuiMain::SavePath(const std::string& path) {
    m_events.Send(cmcEvCode::EndEditing, 0, 0);
    m_lastFileError = CloneFileResult::kOk;
    m_lastFileCause.clear();
    NormaliseImage(m_working, 1);
    // What the normalising derives belongs with the change it follows from.
    FoldIntoNewestStep();

    cmcClnFile file;
    file.SetImage(m_working);
    file.SetModelCode(m_modelCode);
    file.SetSubCode(m_subCode);
    file.SetMapRevision(kMapRevision);
    file.SetComment(ImageComment(m_working));
    ReportFileErrors(file, path);
    BusyCursor busy(m_host);
    if (file.Save(path, kCloneFileRanges) != CloneFileResult::kOk) return false;

    AdoptDocument(path);
    MarkSaved();
    return true;
}
