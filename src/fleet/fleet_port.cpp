/*
 * Takes one radio on one port through a chain of clone driver callbacks. Start asks for the
 * radio's info. OnInfo checks the model type, memory revision and read permission, then reads the
 * memory. OnRead keeps a backup and hands the radio to the owner, which answers with Give and
 * Write, or with Refuse, Skip or Decline. Write merges and backs up the image, asks WriteBegins,
 * and sends it. OnWritten then starts a verify read, and OnVerified compares the written ranges.
 * Every outcome passes through End, which reports the final state through RadioChanged and then
 * RadioEnded.
 */
#include "fleet/fleet_port.h"

#include <optional>

#include "app/image_identity.h"
#include "app/normalise_image.h"
#include "app/radio_controller.h"
#include "app/write_safety.h"
#include "clone/clone_ranges.h"
#include "clone/line_profile.h"
#include "fleet/fleet_merge.h"

namespace {

// The ranges a fleet write sends: the normal list. The template's memory revision is the radio's
// (else the radio is refused), so the full list, which would also hand the template's factory
// blocks to every radio, is never needed.
constexpr const AddressRange* kWriteRanges = kCloneWriteNormalRanges;

// Sums inclusive ranges up to the terminator: {0,15} and {32,47} give 32. The sum is the
// denominator of the progress.
int32_t RangeByteCount(const AddressRange* ranges) {
    int32_t count = 0;
    for (; !ranges->IsTerminator(); ++ranges)
        count += ranges->last - ranges->first + 1;
    return count;
}

}  // namespace

// spec.serial is dereferenced, so a port spec must carry a serial line.
indFleetPort::indFleetPort(size_t index, const datFleetPortSpec& spec,
                           const datFleetContext& context, Owner& owner)
    : m_index(index),
      m_spec(spec),
      m_context(context),
      m_owner(owner),
      m_driver(*spec.serial, context.timers, context.clock) {
    m_radio.port = spec.name;
    m_radio.portNumber = spec.number;
}

// The info request always runs at normal speed. Reads, writes and the verify use the speed in the
// job's options.
void indFleetPort::ConfigureLine(bool high) {
    const int32_t modelCode = m_context.main.ModelCode();
    m_driver.SetModel(modelCode, 0);
    m_driver.SetImageSize(kImageSize);
    ConfigureCloneLine(m_driver, m_spec.number, high, modelCode);
}

void indFleetPort::SetState(clsFleetRadioState state) {
    m_radio.state = state;
    // The progress is reset so that each phase starts from 0%.
    m_radio.progressPercent = 0;
    m_owner.RadioChanged(*this);
}

void indFleetPort::Start() {
    ConfigureLine(false);
    m_driver.StartInfo([this](dst_CDrv_Result& result) { OnInfo(result); });
    SetState(clsFleetRadioState::kReading);
}

void indFleetPort::OnInfo(dst_CDrv_Result& result) {
    if (result.code != CloneResult::kOk) return EndWithClone(result, clsFleetReason::kClone);
    indMain& main = m_context.main;
    // The judged code is written back into result, so EndWithClone reports the model mismatch with
    // the rest of the reply.
    result.code = JudgeModelReply(result, main.ModelCode(), main.SubCode(), m_info);
    if (result.code != CloneResult::kOk) return EndWithClone(result, clsFleetReason::kClone);
    const datFleetTemplate& templ = m_context.templ;
    if (RadioModelType(m_info) != templ.modelType || !RadioFitsModelType(m_info, templ.modelType)) {
        // Both values are kept so that the refusal can show what the radio and the template each
        // have.
        m_radio.radioValue = RadioModelType(m_info);
        m_radio.templateValue = templ.modelType;
        return End(clsFleetRadioState::kRefused, clsFleetReason::kOtherModelType);
    }
    if (RadioMemoryRevision(m_info) != ImageMemoryRevision(templ.image)) {
        m_radio.radioValue = RadioMemoryRevision(m_info);
        m_radio.templateValue = ImageMemoryRevision(templ.image);
        return End(clsFleetRadioState::kRefused, clsFleetReason::kOtherRevision);
    }
    if (!RadioAllowsRead(m_info))
        return End(clsFleetRadioState::kRefused, clsFleetReason::kNoReading);
    ConfigureLine(m_context.options.highSpeed);
    // m_expectedBytes is set before each driver start, so UpdateProgress divides by the phase's
    // own total.
    m_expectedBytes = RangeByteCount(kCloneReadRanges);
    m_driver.StartRead(kCloneReadRanges, [this](dst_CDrv_Result& read) { OnRead(read); });
}

void indFleetPort::OnRead(dst_CDrv_Result& result) {
    if (result.code != CloneResult::kOk) return EndWithClone(result, clsFleetReason::kClone);
    indMain& main = m_context.main;
    // Foreign or newer images are refused before any backup is saved.
    if (main.IsForeignImage(result.image) || main.IsNewerImage(result.image))
        return End(clsFleetRadioState::kRefused, clsFleetReason::kForeignImage);
    // No radio is written whose memory could not be kept first: the backup is its way back.
    const std::optional<std::string> backup =
        main.Backups().Save(result.image, clsBackupDirection::kRead, main.ModelCode(),
                            main.SubCode(), main.BackupPolicy());
    if (!backup) return End(clsFleetRadioState::kFailed, clsFleetReason::kBackupFailed);
    // The read image is kept as the base of the merge in Write.
    m_read.Assign(result.image);
    m_radio.backup = *backup;
    m_radio.mmsiBefore = ImageIdentity(m_read, kSelfIdAddress, kSelfIdDigits);
    m_radio.atisBefore = ImageIdentity(m_read, kAtisIdAddress, kAtisIdDigits);
    // The state is set before the owner hears, so anything the owner does from RadioRead finds the
    // radio waiting.
    SetState(clsFleetRadioState::kWaiting);
    m_owner.RadioRead(*this);
}

void indFleetPort::Give(int32_t row, const std::string& key, const datFleetIdentities& identities) {
    m_radio.row = row;
    m_radio.key = key;
    m_identities = identities;
    m_radio.mmsi = identities.mmsi;
    // A row without ATIS shows the radio's own identity, which is what MergeFleetImage keeps.
    m_radio.atis = identities.atis.empty() ? m_radio.atisBefore : identities.atis;
    m_owner.RadioChanged(*this);
}

void indFleetPort::AwaitAnswer(bool waiting) {
    m_radio.awaitingAnswer = waiting;
    m_owner.RadioChanged(*this);
}

void indFleetPort::Write() {
    m_radio.awaitingAnswer = false;
    const datFleetTemplate& templ = m_context.templ;
    MergeFleetImage(m_read, templ.image, kWriteRanges, m_identities, m_written);
    // Normalising after the merge means the backup, the write and the verify comparison all use
    // the same bytes.
    NormaliseImage(m_written, templ.initial, templ.modelType, clsNormaliseMode::kBeforeWrite);
    indMain& main = m_context.main;
    // As every write of the program: what is about to be sent is kept too.
    if (!main.Backups().Save(m_written, clsBackupDirection::kWrite, main.ModelCode(),
                             main.SubCode(), main.BackupPolicy())) {
        return End(clsFleetRadioState::kFailed, clsFleetReason::kBackupFailed);
    }
    // When the log cannot record the "writing" line, the radio ends before StartWrite, so nothing
    // has been sent.
    if (!m_owner.WriteBegins(*this))
        return End(clsFleetRadioState::kCancelled, clsFleetReason::kLogFailed);
    ConfigureLine(m_context.options.highSpeed);
    m_expectedBytes = RangeByteCount(kWriteRanges);
    m_driver.StartWrite(m_written, kWriteRanges,
                        [this](dst_CDrv_Result& written) { OnWritten(written); });
    SetState(clsFleetRadioState::kWriting);
}

void indFleetPort::OnWritten(dst_CDrv_Result& result) {
    if (result.code != CloneResult::kOk) {
        // Once data frames went out, the radio's memory is part old, part new.
        m_radio.partlyWritten = m_driver.DataByteCount() > 0;
        return EndWithClone(result, clsFleetReason::kClone);
    }
    ConfigureLine(m_context.options.highSpeed);
    m_expectedBytes = RangeByteCount(kCloneReadRanges);
    m_driver.StartRead(kCloneReadRanges, [this](dst_CDrv_Result& read) { OnVerified(read); });
    SetState(clsFleetRadioState::kVerifying);
}

void indFleetPort::OnVerified(dst_CDrv_Result& result) {
    if (result.code != CloneResult::kOk) {
        m_radio.code = result.code;
        // The write stands; only its check was stopped.
        return End(result.code == CloneResult::kCancelled ? clsFleetRadioState::kCancelled
                                                          : clsFleetRadioState::kFailed,
                   clsFleetReason::kVerifyFailed);
    }
    indMain& main = m_context.main;
    // Kept as every memory read from a radio is; the verdict does not hang on it.
    main.Backups().Save(result.image, clsBackupDirection::kRead, main.ModelCode(), main.SubCode(),
                        main.BackupPolicy());
    m_radio.mmsiAfter = ImageIdentity(result.image, kSelfIdAddress, kSelfIdDigits);
    m_radio.atisAfter = ImageIdentity(result.image, kAtisIdAddress, kAtisIdDigits);
    // Only the written ranges are compared: the rest of the memory was not sent.
    cmcEeprom expected;
    // The expected image is what the radio now holds with the written ranges laid over it. Bytes
    // outside those ranges are compared with themselves and cannot differ.
    expected.Assign(result.image);
    CopyRanges(m_written, expected, kWriteRanges);
    const datImageDifferences differences = main.ImageDiff().Compare(expected, result.image);
    if (!differences.IsEmpty()) {
        m_radio.differences = VerifyDifferenceLines(m_context.gtex, differences);
        return End(clsFleetRadioState::kFailed, clsFleetReason::kVerifyDiffers);
    }
    End(clsFleetRadioState::kVerified, clsFleetReason::kNone);
}

void indFleetPort::Refuse(const datFleetChoice& choice, const std::string& otherPort) {
    m_radio.value = choice.value;
    m_radio.otherPort = otherPort;
    End(clsFleetRadioState::kRefused, choice.reason);
}

// A row already verified is shown on this radio with its identities unchanged, since nothing is
// written.
void indFleetPort::Skip(int32_t row, const std::string& key, const datFleetIdentities& identities) {
    Give(row, key, identities);
    m_radio.value = identities.mmsi;
    m_radio.mmsiAfter = m_radio.mmsiBefore;
    m_radio.atisAfter = m_radio.atisBefore;
    End(clsFleetRadioState::kSkipped, clsFleetReason::kAlreadyVerified);
}

void indFleetPort::Decline() {
    End(clsFleetRadioState::kRefused, clsFleetReason::kDeclined);
}

void indFleetPort::Stop(clsFleetReason reason) {
    // Final states are ignored, so stopping twice, or after the end, never ends a radio twice.
    if (IsFinalState(m_radio.state)) return;
    m_stopReason = reason;
    // A busy driver is cancelled, and its callback then ends the radio through EndWithClone with
    // m_stopReason. A radio that is waiting ends at once.
    if (m_driver.IsBusy()) {
        m_driver.Cancel();
    } else {
        End(clsFleetRadioState::kCancelled, reason);
    }
}

void indFleetPort::EndWithClone(const dst_CDrv_Result& result, clsFleetReason reason) {
    // A cancel that sent no data is a cancellation for the stop reason. After data frames went
    // out, it counts as a failure.
    if (result.code == CloneResult::kCancelled && !m_radio.partlyWritten)
        return End(clsFleetRadioState::kCancelled, m_stopReason);
    m_radio.code = result.code;
    m_radio.operation = result.operation;
    m_radio.portProblem = result.portProblem;
    End(clsFleetRadioState::kFailed, reason);
}

void indFleetPort::End(clsFleetRadioState state, clsFleetReason reason) {
    // Clearing the question here means a radio stopped while it waited no longer shows it.
    m_radio.awaitingAnswer = false;
    m_radio.reason = reason;
    SetState(state);
    m_owner.RadioEnded(*this);
}

void indFleetPort::UpdateProgress() {
    // Progress is computed only while the driver runs and a total is known: 1536 of 6144 bytes
    // gives 25. The product is taken in 64 bits so that multiplying by 100 cannot overflow.
    if (!m_driver.IsBusy() || m_expectedBytes <= 0) return;
    m_radio.progressPercent =
        static_cast<int32_t>(int64_t{m_driver.DataByteCount()} * 100 / m_expectedBytes);
}
