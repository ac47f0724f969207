// The recovery copy of the main controller: keeping it while the document has unsaved changes,
// and offering it at the next start after a run that ended without saving them. The copy on disk
// and its timing are the keeper's (recovery_keeper.h); here the controller decides what the copy
// holds, whether it may be offered and what Restore does.

#include "app/edit_step.h"
#include "app/edit_step_names.h"
#include "app/environ.h"
#include "app/image_identity.h"
#include "app/main_controller.h"
#include "app/recovery_keeper.h"
#include "base/event_manager.h"
#include "model/engine_status.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/path_parts.h"
#include "platform/recovery_place.h"

namespace {

constexpr const char* kUnusableKey = "GI_Mess_Recovery_Unusable";
constexpr const char* kStuckKey = "GI_Mess_Recovery_Stuck";
constexpr const char* kFaultsKey = "GI_Mess_Recovery_Faults";
constexpr const char* kStaleKey = "GI_Status_Recovery_Stale";
constexpr const char* kCannotWriteKey = "GI_Status_Recovery_CannotWrite";

// Lines of GI_Mess_Recovery_Faults beyond the file's own faults (RecoveryFileResult).
constexpr int32_t kUnreadableLine = 5;
constexpr int32_t kOtherLayoutLine = 6;

}  // namespace

void cuiMain::KeepRecoveryCopies(const cmcRecoveryPlace& place) {
    // The copy belongs to the instance that edits: a second one never touches it.
    if (!m_environ.IsFirstInstance()) return;
    m_recoveryPlace = &place;
    m_recovery = std::make_unique<indRecoveryKeeper>(
        place, m_timers, m_clock, [this] { return RecoverySnapshot(); },
        [this](const std::string& folder) {
            ShowStatusText(*this, FillPlaceholders(m_gtex.GetFirstLine(kCannotWriteKey),
                                                   {{"{folder}", folder}}));
        });
}

std::optional<datRecoveryCopy> cuiMain::RecoverySnapshot() {
    // A change half made is no state to keep: the keeper asks again shortly.
    if (m_stepDepth > 0) return std::nullopt;
    datRecoveryCopy copy;
    copy.path = m_documentPath;
    copy.modelType = ModelType();
    copy.seconds = m_recoveryPlace->NowSeconds();
    copy.image.assign(m_working.Bytes(), m_working.Bytes() + m_working.GetSize());
    return copy;
}

void cuiMain::OfferRecovery() {
    const datRecoveryFinding finding = m_recovery->Find();
    if (finding.kind == datRecoveryFinding::Kind::kNone) return;
    if (finding.kind == datRecoveryFinding::Kind::kUnusable) {
        SetAsideRecoveryCopy(finding.unreadable ? kUnreadableLine
                                                : static_cast<int32_t>(finding.fault));
        return;
    }
    const datRecoveryCopy& copy = finding.copy;
    cmcEeprom image;
    image.SetSize(static_cast<int32_t>(copy.image.size()));
    image.WriteBlock(0, copy.image.data(), image.GetSize());
    if (image.GetSize() != m_working.GetSize() || copy.modelType < 0 ||
        copy.modelType >= kModelTypeCount || IsForeignImage(image)) {
        SetAsideRecoveryCopy(kOtherLayoutLine);
        return;
    }
    // The document was saved after the copy was made: the copy holds older changes.
    const std::optional<int64_t> written =
        copy.path.empty() ? std::nullopt : m_recoveryPlace->ModifiedSeconds(copy.path);
    if (written && *written > copy.seconds) {
        const std::optional<std::string> aside = m_recovery->MoveAside();
        if (!aside) {
            m_recovery->Stop();
            return;
        }
        ShowStatusText(
            *this, FillPlaceholders(m_gtex.GetFirstLine(kStaleKey),
                                    {{"{document}", FileNameOf(copy.path)}, {"{file}", *aside}}));
        return;
    }

    const datRestoreQuestion question = ComposeRestoreQuestion(
        m_gtex, copy.path, copy.seconds, m_recoveryPlace->UtcOffsetAt(copy.seconds));
    if (m_frame->AskRestore(question)) {
        RestoreRecoveryCopy(copy);
    } else {
        m_recovery->Remove();
    }
}

void cuiMain::RestoreRecoveryCopy(const datRecoveryCopy& copy) {
    {
        indEditStep step(*this, DocumentStepName(m_gtex, clsDocumentStep::kRestore));
        step.ReplacesDocument();
        // As Open follows the model type of a file.
        if (copy.modelType != ModelType()) ChangeModel(copy.modelType, false);
        m_working.WriteBlock(0, copy.image.data(), m_working.GetSize());
        if (!copy.path.empty()) m_workingDirectory = FolderOf(copy.path);
        SetDocumentPath(copy.path);
        MarkModified();
        DocumentReplaced();
    }
    CloseSheet();
    m_events.Send(cmcEvCode::SheetsChanged, 0, 0);
}

void cuiMain::SetAsideRecoveryCopy(int32_t reasonLine) {
    const std::string reason = m_gtex.GetLine(kFaultsKey, reasonLine);
    const std::optional<std::string> aside = m_recovery->MoveAside();
    // A copy that cannot be moved stays where it is, and no copy is written over it.
    if (!aside) m_recovery->Stop();
    const std::string text =
        FillPlaceholders(GetMultiLineText(m_gtex, aside ? kUnusableKey : kStuckKey),
                         {{"{reason}", reason}, {"{file}", aside ? *aside : m_recovery->Path()}});
    Message(text, cmcMessageIcon::Warning, cmcMessageButtons::Ok);
}
