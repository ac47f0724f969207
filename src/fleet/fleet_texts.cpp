/*
 * Builds the fleet texts from the overlay. Each function picks one line of a keyed entry by index
 * (a state, a reason, a fault or a fixed line number) and fills its placeholders from a
 * datFleetRadio or a fault record. Because the enums serve directly as line indexes, the overlay's
 * lines must follow the enums' order. FleetRadioLine and FleetRowTip build on FleetReasonText,
 * which in turn uses CloneHead for a failed clone operation.
 */
#include "fleet/fleet_texts.h"

#include "clone/clone_message.h"
#include "identity/identity_texts.h"
#include "overlay/gtex.h"
#include "overlay/placeholders.h"
#include "platform/path_parts.h"

namespace {

constexpr const char* kFleetStatesKey = "GI_Fleet_States";
constexpr const char* kFleetReasonsKey = "GI_Fleet_Reasons";
constexpr const char* kFleetPartlyWrittenKey = "GI_Fleet_PartlyWritten";
constexpr const char* kFleetLineKey = "GI_Fleet_Line";  // with a row; without one
constexpr const char* kFleetQuestionKey =
    "GI_Fleet_Question";                                  // the question; what the radio holds
constexpr const char* kFleetNotesKey = "GI_Fleet_Notes";  // waiting, answer, progress, backup
constexpr const char* kFleetColumnsKey = "GI_Fleet_Columns";
constexpr const char* kFleetProblemsKey = "GI_Fleet_Problems";
constexpr const char* kFleetTableFaultsKey = "GI_Fleet_TableFaults";
constexpr const char* kFleetLogFaultsKey = "GI_Fleet_LogFaults";

// The lines of kFleetNotesKey.
constexpr int32_t kNoteWaitingForRow = 0;
constexpr int32_t kNoteWaitingForAnswer = 1;
constexpr int32_t kNoteProgress = 2;
constexpr int32_t kNoteBackup = 3;
// The lines of kFleetLineKey and kFleetQuestionKey.
constexpr int32_t kLineWithRow = 0;
constexpr int32_t kLineWithoutRow = 1;
constexpr int32_t kQuestion = 0;
constexpr int32_t kHoldsNoMmsi = 1;
constexpr int32_t kHoldsMmsi = 2;

std::string Number(int32_t value) {
    return std::to_string(value);
}

// The head line of a clone result, with the port number where it names one.
std::string CloneHead(cmcGTex& gtex, const datFleetRadio& radio) {
    // An empty port problem is passed so that the port's cause is added below only when the
    // recorded problem names a device. Only the text before the first newline is kept; a text
    // without one is kept whole.
    const datPortProblem noProblem;
    std::string text = ComposeCloneError(gtex, radio.code, radio.portNumber, noProblem);
    text = text.substr(0, text.find('\n'));
    // The cause is added only for a port that did not open, with a known kind and a named device.
    if (radio.code == CloneResult::kPortOpen && radio.portProblem.kind != PortProblem::kNone &&
        !radio.portProblem.device.empty()) {
        text += " " + PortCauseText(gtex, radio.portProblem);
    }
    return text;
}

}  // namespace

std::string FleetStateText(cmcGTex& gtex, clsFleetRadioState state) {
    return gtex.GetLine(kFleetStatesKey, static_cast<int32_t>(state));
}

std::string FleetReasonText(cmcGTex& gtex, const datFleetRadio& radio) {
    // An empty reason lets FleetRadioLine leave out its ": " and FleetRowTip show nothing.
    if (radio.reason == clsFleetReason::kNone) return "";
    // Every placeholder is offered, though a reason line uses only those it names. {clone} stays
    // empty for kOk, so CloneHead runs only when a clone result is recorded.
    std::string text = FillPlaceholders(
        gtex.GetLine(kFleetReasonsKey, static_cast<int32_t>(radio.reason)),
        {{"{value}", radio.value},
         {"{port}", radio.otherPort},
         {"{radio}", Number(radio.radioValue)},
         {"{template}", Number(radio.templateValue)},
         {"{clone}", radio.code == CloneResult::kOk ? "" : CloneHead(gtex, radio)}});
    // The backup named here is whatever radio.backup holds: the whole path, or the file alone when
    // called through FleetRowTexts.
    if (radio.partlyWritten) {
        text += " " + FillPlaceholders(gtex.GetFirstLine(kFleetPartlyWrittenKey),
                                       {{"{backup}", radio.backup}});
    }
    return text;
}

std::string FleetRadioLine(cmcGTex& gtex, const datFleetRadio& radio) {
    // An empty key means no row was given, so the line without key and MMSI is used.
    std::string line = FillPlaceholders(
        gtex.GetLine(kFleetLineKey, radio.key.empty() ? kLineWithoutRow : kLineWithRow),
        {{"{port}", radio.port},
         {"{key}", radio.key},
         {"{mmsi}", radio.mmsi},
         {"{state}", FleetStateText(gtex, radio.state)}});
    const std::string reason = FleetReasonText(gtex, radio);
    if (!reason.empty()) line += ": " + reason;
    return line;
}

std::string FleetQuestionText(cmcGTex& gtex, const datFleetRadio& radio) {
    // An empty mmsiBefore picks the line saying the radio holds no MMSI; otherwise the line naming
    // the one it holds.
    const std::string held = radio.mmsiBefore.empty()
                                 ? gtex.GetLine(kFleetQuestionKey, kHoldsNoMmsi)
                                 : FillPlaceholders(gtex.GetLine(kFleetQuestionKey, kHoldsMmsi),
                                                    {{"{mmsi}", radio.mmsiBefore}});
    return FillPlaceholders(
        gtex.GetLine(kFleetQuestionKey, kQuestion),
        {{"{port}", radio.port}, {"{held}", held}, {"{key}", radio.key}, {"{mmsi}", radio.mmsi}});
}

std::string FleetRowTip(cmcGTex& gtex, const datFleetRadio& radio) {
    switch (radio.state) {
        case clsFleetRadioState::kWaiting:
            // An answer still awaited comes first. Failing that, a backup shows the radio was read
            // and waits for its row; a radio not yet read gets no note.
            if (radio.awaitingAnswer) return gtex.GetLine(kFleetNotesKey, kNoteWaitingForAnswer);
            if (!radio.backup.empty()) return gtex.GetLine(kFleetNotesKey, kNoteWaitingForRow);
            return "";
        case clsFleetRadioState::kReading:
        case clsFleetRadioState::kWriting:
        case clsFleetRadioState::kVerifying:
            // Reading, writing and verifying share one progress note, e.g. "{percent}" becomes
            // "40" from progressPercent.
            return FillPlaceholders(gtex.GetLine(kFleetNotesKey, kNoteProgress),
                                    {{"{percent}", Number(radio.progressPercent)}});
        case clsFleetRadioState::kVerified:
            return FillPlaceholders(gtex.GetLine(kFleetNotesKey, kNoteBackup),
                                    {{"{backup}", radio.backup}});
        default:
            // Skipped, refused, failed and cancelled radios show their reason, or nothing when it
            // is kNone.
            return FleetReasonText(gtex, radio);
    }
}

datFleetRowTexts FleetRowTexts(cmcGTex& gtex, const datFleetRadio& radio) {
    // The backups all lie in one folder: the row names the file, its tip the whole path.
    datFleetRadio shown = radio;
    shown.backup = FileNameOf(radio.backup);
    // The fifth text is the note built from the shortened copy; the port, state, key and MMSI come
    // from the radio unchanged.
    return {radio.port, FleetStateText(gtex, radio.state), radio.key, radio.mmsi,
            FleetRowTip(gtex, shown)};
}

datFleetRowTexts FleetColumnTexts(cmcGTex& gtex) {
    datFleetRowTexts texts;
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i] = gtex.GetLine(kFleetColumnsKey, static_cast<int32_t>(i));
    return texts;
}

std::string FleetProblemText(cmcGTex& gtex, const datFleetProblem& problem) {
    // The identity's kind and country are looked up even when the problem's line does not use
    // them.
    return FillPlaceholders(gtex.GetLine(kFleetProblemsKey, static_cast<int32_t>(problem.problem)),
                            {{"{line}", Number(problem.line)},
                             {"{key}", problem.key},
                             {"{other}", Number(problem.otherLine)},
                             {"{value}", problem.value},
                             {"{kind}", IdentityKindText(gtex, problem.identity)},
                             {"{country}", IdentityCountryText(gtex, problem.identity)}});
}

std::string FleetTableFaultText(cmcGTex& gtex, const dst_FleetTableRead& read) {
    return FillPlaceholders(gtex.GetLine(kFleetTableFaultsKey, static_cast<int32_t>(read.fault)),
                            {{"{line}", Number(read.line)}, {"{column}", read.column}});
}

std::string FleetLogFaultText(cmcGTex& gtex, const dst_FleetLogRead& read) {
    // Only {line} is filled; a fault line has nothing else to name.
    return FillPlaceholders(gtex.GetLine(kFleetLogFaultsKey, static_cast<int32_t>(read.fault)),
                            {{"{line}", Number(read.line)}});
}
