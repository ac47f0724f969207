// The clone commands of the main controller: read, write and the model information, each a chain
// of clone manager operations (the model information first), and the controller's checks of what
// the radio sends. A failed read leaves the document untouched; a failed write leaves it as it
// was apart from the normalisation that precedes every write.

#include <optional>

#include "app/clone_info.h"
#include "app/edit_step.h"
#include "app/edit_step_names.h"
#include "app/environ.h"
#include "app/image_identity.h"
#include "app/radio_controller.h"
#include "app/tree_pages.h"
#include "app/warning_check.h"
#include "base/event_manager.h"
#include "clone/clone_ranges.h"
#include "overlay/gtex.h"

namespace {

// Text keys looked up in m_gtex for the messages and the sheet used below.
constexpr const char* kModelErrorKey = "GI_Mess_ModelError";
constexpr const char* kDataErrorKey = "GI_Mess_DataError";
constexpr const char* kConfirmWriteKey = "GI_Mess_Confirm_CloneWrite";
constexpr const char* kWriteSucceededKey = "GI_Mess_CloneWrite_Succeeded";
constexpr const char* kCloneInfoSheetKey = "GI_Sheet_CloneInfo";
constexpr const char* kAppTitleKey = "GI_Sys_AppTitle";
constexpr const char* kBackupReadFailedKey = "GI_Mess_Backup_ReadFailed";
constexpr const char* kBackupWriteFailedKey = "GI_Mess_Backup_WriteFailed";
constexpr const char* kVerifySucceededKey = "GI_Mess_Verify_Succeeded";
constexpr const char* kVerifyNoAnswerKey = "GI_Mess_Verify_NoAnswer";
constexpr const char* kVerifyCancelledKey = "GI_Mess_Verify_Cancelled";

void Finish(const indMain::CloneDone& done, CloneResult code) {
    // done may be empty; it is called only when set.
    if (done) done(code);
}

}  // namespace

void cuiMain::CheckModelReply(dst_CDrv_Result& result) {
    // Only a successful model-information reply is judged.
    if (result.code != CloneResult::kOk || result.operation != CloneOperation::kInfo) return;
    // The second model word is kept only when both words match the document's model and sub code.
    if (result.modelWord1 == m_modelCode && result.modelWord2 == m_subCode)
        m_cloneModelWord2 = result.modelWord2;
    result.code = JudgeModelReply(result, m_modelCode, m_subCode, m_cloneInfo);
}

void cuiMain::CheckReadImage(dst_CDrv_Result& result) {
    if (result.code != CloneResult::kOk || result.operation != CloneOperation::kRead) return;
    // A foreign image is reported as foreign even if it is also newer.
    if (IsForeignImage(result.image)) {
        result.code = CloneResult::kForeignImage;
    } else if (IsNewerImage(result.image)) {
        result.code = CloneResult::kNewerImage;
    }
}

void indMain::RunCommand(clsHostCommand command, int32_t argument, const std::string& text) {
    switch (command) {
        case clsHostCommand::CloneRead:
            CloneRead();
            break;
        case clsHostCommand::CloneWrite:
            CloneWrite();
            break;
        case clsHostCommand::CloneInformation:
            ShowCloneInfo();
            break;
        case clsHostCommand::ImportAddressBook:
            ImportAddressBookFile();
            break;
        case clsHostCommand::ExportAddressBook:
            ExportAddressBookFile();
            break;
        case clsHostCommand::CheckIdentities:
            ShowIdentityCheck();
            break;
        default:
            // Any command not named here goes to cuiMain.
            cuiMain::RunCommand(command, argument, text);
            break;
    }
}

bool indMain::RadioFitsModel(dst_CDrv_Result& result) {
    if (RadioFitsModelType(m_cloneInfo, ModelType())) return true;
    result.code = CloneResult::kModelType;
    // Marks the result as a model-type failure and tells the user before returning false.
    Message(GetMultiLineText(m_gtex, kModelErrorKey), cmcMessageIcon::Error, cmcMessageButtons::Ok);
    return false;
}

void indMain::CloneRead(CloneDone done) {
    // Unsaved changes may be saved first; cancelling that stops the read before the radio is
    // touched.
    if (ConfirmSaveChanges(false) == cmcMessageAnswer::Cancel) return;
    // A busy clone manager stops the command silently, and done is not called.
    if (m_cloneMan.IsBusy()) return;
    m_cloneMan.SetModel(m_modelCode, 0);
    // The read runs as a chain: information, then OnReadInfo, then the read, then OnReadData.
    m_cloneMan.BeginInfo([this, done](dst_CDrv_Result& result) { OnReadInfo(result, done); });
}

void indMain::OnReadInfo(dst_CDrv_Result& result, const CloneDone& done) {
    if (result.code != CloneResult::kOk) return Finish(done, result.code);
    // A model type outside the known range is refused before any memory is read.
    if (RadioModelType(m_cloneInfo) >= kModelTypeCount) {
        result.code = CloneResult::kModelType;
        Message(GetMultiLineText(m_gtex, kModelErrorKey), cmcMessageIcon::Error,
                cmcMessageButtons::Ok);
        return Finish(done, result.code);
    }
    if (m_cloneMan.IsBusy()) return;
    if (!RadioAllowsRead(m_cloneInfo)) {
        m_cloneMan.ReportCloneError(CloneResult::kFrame);
        return Finish(done, CloneResult::kFrame);
    }
    // The read is sized to the working image, which it will replace.
    m_cloneMan.SetImageSize(m_working.GetSize());
    m_cloneMan.BeginRead(kCloneReadRanges,
                         [this, done](dst_CDrv_Result& read) { OnReadData(read, done); });
}

void indMain::OnReadData(dst_CDrv_Result& result, const CloneDone& done) {
    if (result.code == CloneResult::kOk) {
        {
            indEditStep step(*this, DocumentStepName(m_gtex, clsDocumentStep::kCloneRead));
            step.ReplacesDocument();
            m_working.Assign(result.image);
            SyncModelToImage(m_working);
            MarkModified();
            // The read image has no file path and is marked modified, so it counts as unsaved.
            SetDocumentPath("");
            DocumentReplaced();
        }
        CloseSheet();
        m_events.Send(cmcEvCode::SheetsChanged, 0, 0);
        // The image is the document now, so the warning only asks to save it.
        if (m_receivedBackupFailed) ReportBackupFailure(kBackupReadFailedKey);
    }
    // done receives the read's code on success and on failure alike.
    Finish(done, result.code);
}

void indMain::CloneWrite(CloneDone done) {
    // Any edit in progress is ended first, so the warning check sees the image the write would
    // send.
    m_events.Send(cmcEvCode::EndEditing, 0, 0);
    // Any warning that needs attention blocks the write outright.
    if (!RunWarningCheck(m_gtex).attention.empty()) {
        Message(GetMultiLineText(m_gtex, kDataErrorKey), cmcMessageIcon::Error,
                cmcMessageButtons::Ok);
        return;
    }
    if (m_cloneMan.IsBusy() || !MayWriteRadio()) return;
    // The review shows what the radio holds; without it, its newest backup is the best guess.
    std::string confirmation;
    if (m_environ.Settings().reviewBeforeWrite == 0) {
        // Each backup identity warning comes before the confirmation text, followed by a blank
        // line.
        for (const std::string& warning : BackupIdentityWarnings())
            confirmation += warning + "\n\n";
    }
    confirmation += GetMultiLineText(m_gtex, kConfirmWriteKey);
    if (Message(confirmation, cmcMessageIcon::Warning, cmcMessageButtons::OkCancel) !=
        cmcMessageAnswer::Ok) {
        // Declining sends nothing and leaves done uncalled.
        return;
    }
    m_cloneMan.SetModel(m_modelCode, 0);
    m_cloneMan.BeginInfo([this, done](dst_CDrv_Result& result) { OnWriteInfo(result, done); });
}

void indMain::OnWriteInfo(dst_CDrv_Result& result, const CloneDone& done) {
    if (result.code != CloneResult::kOk) return Finish(done, result.code);
    // A radio that does not fit the document's model type is never written.
    if (!RadioFitsModel(result)) return Finish(done, result.code);
    if (m_cloneMan.IsBusy()) return;
    m_cloneMan.SetImageSize(m_working.GetSize());
    // The normalising alone does not make the document changed.
    const bool wasModified = IsModified();
    NormaliseImage(m_working, 1);
    FoldIntoNewestStep();
    if (!wasModified) MarkSaved();
    // A radio of an older memory map lacks what the newer image's factory blocks carry.
    const bool full =
        m_makerMode || ImageMemoryRevision(m_working) > RadioMemoryRevision(m_cloneInfo);
    m_writeRanges = full ? kCloneWriteFullRanges : kCloneWriteNormalRanges;
    // Without the review the write goes straight to backup and sending.
    if (m_environ.Settings().reviewBeforeWrite == 0) return BackUpAndWrite(done);
    // The review reads the radio first; a radio that does not answer is never written.
    m_cloneMan.BeginRead(kCloneReadRanges,
                         [this, done](dst_CDrv_Result& read) { OnReviewRead(read, done); });
}

void indMain::OnReviewRead(dst_CDrv_Result& result, const CloneDone& done) {
    if (result.code != CloneResult::kOk) return Finish(done, result.code);
    datWriteReview review;
    cmcEeprom after;
    after.Assign(result.image);
    // after is the radio's image with the write ranges overwritten by the document, so the diff
    // shows exactly what the write would change.
    CopyRanges(m_working, after, m_writeRanges);
    review.changes = ImageDiff().Compare(result.image, after);
    review.radioModelType = result.image.GetByte(kModelTypeAddress);
    review.documentModelType = m_working.GetByte(kModelTypeAddress);
    review.radioIdentity = BackupIdentity(result.image);
    review.documentIdentity = BackupIdentity(m_working);
    review.identityChanges = OwnIdentityChanges(result.image, after, HasAtis());
    // A declined review ends the chain with kCancelled and nothing sent.
    if (!ConfirmWriteReview(review)) return Finish(done, CloneResult::kCancelled);
    if (m_cloneMan.IsBusy()) return;
    BackUpAndWrite(done);
}

void indMain::BackUpAndWrite(const CloneDone& done) {
    // Snapshot of what is sent, so verification compares against it even if the document changes
    // meanwhile.
    m_writtenImage.Assign(m_working);
    if (m_automaticBackups) {
        const std::optional<std::string> path = Backups().Save(
            m_writtenImage, clsBackupDirection::kWrite, m_modelCode, m_subCode, BackupPolicy());
        // A failed backup stops the write before anything reaches the radio.
        if (!path) {
            ReportBackupFailure(kBackupWriteFailedKey);
            return Finish(done, CloneResult::kBackupFailed);
        }
        m_lastBackupPath = *path;
    }
    m_cloneMan.BeginWrite(m_writtenImage, m_writeRanges,
                          [this, done](dst_CDrv_Result& written) { OnWritten(written, done); });
}

void indMain::OnWritten(dst_CDrv_Result& result, const CloneDone& done) {
    if (result.code != CloneResult::kOk) return Finish(done, result.code);
    // The radio holds the document's identities now.
    DocumentReplaced();
    // With verification off, or the manager busy, the write is reported as succeeded without a
    // read-back.
    if (m_environ.Settings().verifyAfterWrite == 0 || m_cloneMan.IsBusy()) {
        ReportWriteSucceeded("");
        return Finish(done, CloneResult::kOk);
    }
    // A failed read-back is no failure of the write: it only could not be verified.
    m_cloneMan.BeginRead(
        kCloneReadRanges, [this, done](dst_CDrv_Result& read) { OnVerifyRead(read, done); }, false);
}

void indMain::OnVerifyRead(dst_CDrv_Result& result, const CloneDone& done) {
    // A cancelled read-back still reports the write as succeeded, with a note, and passes
    // kCancelled to done.
    if (result.code == CloneResult::kCancelled) {
        // The write stands; only its check was stopped.
        ReportWriteSucceeded(kVerifyCancelledKey);
        return Finish(done, CloneResult::kCancelled);
    }
    // Any other read-back failure reports success with a note that the radio did not answer, and
    // passes kOk.
    if (result.code != CloneResult::kOk) {
        ReportWriteSucceeded(kVerifyNoAnswerKey);
        return Finish(done, CloneResult::kOk);
    }
    // Only the written ranges are compared: the rest of the memory was not sent.
    cmcEeprom expected;
    expected.Assign(result.image);
    // expected is the read-back image with the written ranges taken from the snapshot, so only
    // those ranges can differ.
    CopyRanges(m_writtenImage, expected, m_writeRanges);
    const datImageDifferences differences = ImageDiff().Compare(expected, result.image);
    if (differences.IsEmpty()) {
        ReportWriteSucceeded(kVerifySucceededKey);
        return Finish(done, CloneResult::kOk);
    }
    m_events.Post(cmcEvCode::RepaintAll, 0, 0);
    // A window lists the cells, however many; a terminal gets them line by line.
    if (m_frame) {
        m_frame->ShowChangeList(VerifyChangeList(m_gtex, differences));
    } else {
        Message(ComposeVerifyDifferences(m_gtex, differences), cmcMessageIcon::Error,
                cmcMessageButtons::Ok);
    }
    // A read-back that differs ends the chain with kVerifyDiffers after the differences are shown.
    Finish(done, CloneResult::kVerifyDiffers);
}

void indMain::ReportWriteSucceeded(const std::string& verifyKey) {
    m_events.Post(cmcEvCode::RepaintAll, 0, 0);
    std::string text = GetMultiLineText(m_gtex, kWriteSucceededKey);
    // An empty key gives the success text alone; otherwise the verify note follows after a blank
    // line.
    if (!verifyKey.empty()) text += "\n\n" + GetMultiLineText(m_gtex, verifyKey);
    Message(text, cmcMessageIcon::Information, cmcMessageButtons::Ok);
}

void indMain::ReportBackupFailure(const std::string& key) {
    // The backup folder is appended on its own line so the user can find it.
    Message(GetMultiLineText(m_gtex, key) + "\n" + Backups().Folder(), cmcMessageIcon::Warning,
            cmcMessageButtons::Ok);
}

void indMain::BackUpReceived(const cmcEeprom& image) {
    // The flag is cleared first, so a failure from an earlier read does not carry over; with
    // backups off it stays false.
    m_receivedBackupFailed = false;
    if (!m_automaticBackups) return;
    const std::optional<std::string> path =
        Backups().Save(image, clsBackupDirection::kRead, m_modelCode, m_subCode, BackupPolicy());
    m_receivedBackupFailed = !path;
    if (path) m_lastBackupPath = *path;
}

datBackupPolicy indMain::BackupPolicy() {
    // The order is the most files, then the most days.
    return {m_environ.Settings().backupMaxFiles, m_environ.Settings().backupMaxDays};
}

bool indMain::ConfirmWriteReview(const datWriteReview& review) {
    // With a window the change list's answer decides; otherwise only an Ok to the message
    // confirms.
    if (m_frame) return m_frame->ShowChangeList(ReviewChangeList(m_gtex, review));
    return Message(ComposeWriteReview(m_gtex, review),
                   review.HasWarnings() ? cmcMessageIcon::Warning : cmcMessageIcon::Information,
                   cmcMessageButtons::OkCancel) == cmcMessageAnswer::Ok;
}

cuiImageDiff& indMain::ImageDiff() {
    // The cached diff is rebuilt when missing or when maker mode has changed since it was built.
    if (!m_imageDiff || m_imageDiffMaker != m_makerMode) {
        std::vector<datTreePage> pages = ReadTreePages(m_gtex);
        if (!m_makerMode)
            std::erase_if(pages, [](const datTreePage& page) { return page.makerOnly; });
        m_imageDiff = std::make_unique<cuiImageDiff>(m_gtex, *this, std::move(pages));
        m_imageDiffMaker = m_makerMode;
    }
    return *m_imageDiff;
}

void indMain::ShowCloneInfo(CloneDone done) {
    if (m_cloneMan.IsBusy()) return;
    m_cloneMan.SetModel(m_modelCode, 0);
    m_cloneMan.BeginInfo([this, done](dst_CDrv_Result& result) {
        // The information sheet opens only after a successful reply and when a window exists; done
        // is called either way.
        if (result.code == CloneResult::kOk && m_frame) {
            m_frame->ShowSheetDialog(kCloneInfoSheetKey, m_gtex.GetFirstLine(kAppTitleKey));
        }
        Finish(done, result.code);
    });
}
