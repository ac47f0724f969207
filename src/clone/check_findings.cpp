/*
 * Turns the facts gathered by each step of the connection check into a datCheckOutcome: a finding,
 * a verdict, and text taken from the overlay. A table gives each finding its step, its verdict and
 * the key of its overlay section. Outcome looks up the row and fills the section's lines with
 * placeholder values: the first line becomes the text and the rest become the fix. Each step judge
 * picks one finding from its facts in a fixed order of precedence, then adds detail lines built
 * from further overlay lines, such as device lists, adapter names and holders. Adapter names come
 * from overlay lines of the form "vvvv:pppp name", matched against the USB numbers.
 */
#include "clone/check_findings.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "clone/clone_message.h"
#include "overlay/gtex.h"
#include "platform/string_format.h"

namespace {

using F = clsCheckFinding;
using S = clsCheckStep;
using V = clsCheckVerdict;

// FindingRow searches this table linearly, so the order of its rows does not matter for lookup.
// kEchoSkipped and kRadioSkipped share the generic skipped section, so both read the same words.
constexpr datFindingRow kCheckFindingTable[] = {
    {F::kDeviceExists, S::kDevice, V::kPassed, "GI_Check_DeviceExists"},
    {F::kDeviceMissing, S::kDevice, V::kFailed, "GI_Check_DeviceMissing"},
    {F::kPortNowhere, S::kDevice, V::kFailed, "GI_Check_PortNowhere"},
    {F::kDeviceFile, S::kDevice, V::kFailed, "GI_Check_DeviceFile"},
    {F::kDeviceFolder, S::kDevice, V::kFailed, "GI_Check_DeviceFolder"},
    {F::kDeviceNotSerial, S::kDevice, V::kFailed, "GI_Check_DeviceNotSerial"},
    {F::kDeviceNoHardware, S::kDevice, V::kFailed, "GI_Check_DeviceNoHardware"},
    {F::kDeviceUnknown, S::kDevice, V::kNotChecked, "GI_Check_DeviceUnknown"},
    {F::kAdapterUsb, S::kAdapter, V::kPassed, "GI_Check_AdapterUsb"},
    {F::kAdapterBuiltIn, S::kAdapter, V::kPassed, "GI_Check_AdapterBuiltIn"},
    {F::kAdapterVirtual, S::kAdapter, V::kPassed, "GI_Check_AdapterVirtual"},
    {F::kAdapterUnknown, S::kAdapter, V::kNotChecked, "GI_Check_AdapterUnknown"},
    {F::kAccessGranted, S::kAccess, V::kPassed, "GI_Check_AccessGranted"},
    {F::kAccessNotInGroup, S::kAccess, V::kFailed, "GI_Check_AccessNotInGroup"},
    {F::kAccessNotLoggedIn, S::kAccess, V::kFailed, "GI_Check_AccessNotLoggedIn"},
    {F::kAccessDenied, S::kAccess, V::kFailed, "GI_Check_AccessDenied"},
    {F::kAccessUnknown, S::kAccess, V::kNotChecked, "GI_Check_AccessUnknown"},
    {F::kHoldersNone, S::kHolders, V::kPassed, "GI_Check_HoldersNone"},
    {F::kHoldersNoneOfUser, S::kHolders, V::kPassed, "GI_Check_HoldersNoneOfUser"},
    {F::kHoldersFound, S::kHolders, V::kFailed, "GI_Check_HoldersFound"},
    {F::kHoldersUnknown, S::kHolders, V::kNotChecked, "GI_Check_HoldersUnknown"},
    {F::kServicesClear, S::kServices, V::kPassed, "GI_Check_ServicesClear"},
    {F::kBrlttyClaims, S::kServices, V::kFailed, "GI_Check_BrlttyClaims"},
    {F::kModemManagerProbes, S::kServices, V::kFailed, "GI_Check_ModemManagerProbes"},
    {F::kServicesUnknown, S::kServices, V::kNotChecked, "GI_Check_ServicesUnknown"},
    {F::kEchoPassed, S::kEcho, V::kPassed, "GI_Check_EchoPassed"},
    {F::kEchoNothing, S::kEcho, V::kFailed, "GI_Check_EchoNothing"},
    {F::kEchoGarbled, S::kEcho, V::kFailed, "GI_Check_EchoGarbled"},
    {F::kEchoCannotOpen, S::kEcho, V::kFailed, "GI_Check_EchoCannotOpen"},
    {F::kEchoLineLost, S::kEcho, V::kFailed, "GI_Check_EchoLineLost"},
    {F::kEchoSkipped, S::kEcho, V::kNotChecked, "GI_Check_Skipped"},
    {F::kRadioAnswered, S::kRadio, V::kPassed, "GI_Check_RadioAnswered"},
    {F::kRadioOtherModel, S::kRadio, V::kFailed, "GI_Check_RadioOtherModel"},
    {F::kRadioMalformed, S::kRadio, V::kFailed, "GI_Check_RadioMalformed"},
    {F::kRadioSilent, S::kRadio, V::kFailed, "GI_Check_RadioSilent"},
    {F::kRadioEchoFailed, S::kRadio, V::kFailed, "GI_Check_RadioEchoFailed"},
    {F::kRadioLineFailed, S::kRadio, V::kFailed, "GI_Check_RadioLineFailed"},
    {F::kRadioSkipped, S::kRadio, V::kNotChecked, "GI_Check_Skipped"},
    {F::kRadioStopped, S::kRadio, V::kFailed, "GI_Check_RadioStopped"},
};

// The finding of a step that did not run.
constexpr clsCheckFinding kCheckSkippedFindings[kCheckStepCount] = {
    F::kDeviceUnknown,   F::kAdapterUnknown, F::kAccessUnknown, F::kHoldersUnknown,
    F::kServicesUnknown, F::kEchoSkipped,    F::kRadioSkipped,
};
// This is the same section that the two skipped rows of the table name. Skipped reads only its
// first line, so a skipped outcome never carries a fix.
constexpr const char* kCheckSkippedKey = "GI_Check_Skipped";

// The lines of the device list, and the line of an adapter no device stands for.
constexpr const char* kCheckDeviceLinesKey = "GI_Check_DeviceLines";
// These are indices passed to GetLine, so they must follow the order of the section's lines.
// DeviceLine chooses between the first two by whether the device's port is above 0.
constexpr int32_t kCheckNumberedLine = 0;
constexpr int32_t kCheckUnnumberedLine = 1;
constexpr int32_t kCheckNoDevicesLine = 2;
constexpr int32_t kCheckUnclaimedLine = 3;
// What a device is, in the device list and the adapter step.
constexpr const char* kCheckLineKindsKey = "GI_Check_LineKinds";
// The first four indices give a device's kind in DeviceLine. The serial-number and trouble lines
// become Adapter's detail lines. The unknown-USB line is the name AdapterName falls back to when
// neither the overlay nor the device supplies one.
constexpr int32_t kCheckUsbKindLine = 0;
constexpr int32_t kCheckBuiltInKindLine = 1;
constexpr int32_t kCheckVirtualKindLine = 2;
constexpr int32_t kCheckPtyKindLine = 3;
constexpr int32_t kCheckSerialNumberLine = 4;
constexpr int32_t kCheckTroubleLine = 5;
constexpr int32_t kCheckUnknownUsbLine = 6;
// How much of the cable test's pattern came back.
constexpr const char* kCheckEchoCountsKey = "GI_Check_EchoCounts";
// A program that holds the device.
constexpr const char* kCheckHolderKey = "GI_Check_HolderLine";
// Lines "vvvv:pppp text": the chips' names, and the trouble some are known for.
constexpr const char* kCheckChipsKey = "GI_Check_Chips";
// ChipTable reads this section in the same "vvvv:pppp text" form as the chip names. An adapter
// listed here gets one extra detail line in Adapter.
constexpr const char* kCheckChipTroubleKey = "GI_Check_ChipTrouble";

// Offsets into the clone information block of a model reply.
constexpr int32_t kReplyInfoMinimumLength = 34;
// The revision text is bytes 1 to 5 of the info block. Byte 0 holds the block's own length, which
// Radio compares with the received size.
constexpr int32_t kReplyRevisionFirst = 1;
constexpr int32_t kReplyRevisionLength = 5;
// This is a single byte, shown through expected.modelTypeText when that is set. Radio uses -1 in
// its place when the block is too short to hold it.
constexpr int32_t kReplyModelTypeByte = 25;
// These four single bytes are not contiguous, since 27 is not among them. Each is read as a
// printable character and the four are concatenated, so the bytes '1', '0', '2', '3' give "1023".
constexpr int32_t kReplyMemoryRevisionBytes[] = {26, 28, 29, 30};

// The mask keeps the text to four digits: a word of -1 prints as "FFFF", where an unmasked int
// would print as "FFFFFFFF".
std::string ReplyWordText(int32_t word) {
    return StringPrintf("%04X", word & 0xFFFF);
}

// Bytes of the radio's info block as text, a byte outside printable ASCII as "?".
std::string ReplyInfoText(const cmcBuff& info, int32_t first, int32_t length) {
    std::string text;
    // The loop stops at the buffer's end, so a short block gives a shorter text instead of reading
    // past it. For example, a 3-byte block read from 1 for 5 yields 2 characters.
    for (int32_t i = first; i < first + length && i < info.Size(); ++i) {
        const uint8_t byte = info.Data()[i];
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '?';
    }
    return text;
}

std::string ReplyMemoryRevision(const cmcBuff& info) {
    std::string digits;
    // A listed byte that lies beyond a short block contributes nothing, so the result can have
    // fewer than four characters.
    for (const int32_t at : kReplyMemoryRevisionBytes)
        digits += ReplyInfoText(info, at, 1);
    return digits;
}

std::string HolderPidText(int64_t pid) {
    return std::to_string(pid);
}

}  // namespace

// Each number is written as four lower-case hex digits. ChipTable compares without regard to case,
// so overlay lines may use either case.
std::string UsbIdText(uint16_t vendorId, uint16_t productId) {
    return StringPrintf("%04x:%04x", vendorId, productId);
}

const datFindingRow& FindingRow(clsCheckFinding finding) {
    for (const datFindingRow& row : kCheckFindingTable) {
        if (row.finding == finding) return row;
    }
    // A finding with no row in the table gets the first row: kDeviceExists, passed, with that
    // finding's section.
    return kCheckFindingTable[0];
}

// The step and verdict always come from the finding's row, never from the caller. Every line of
// the section is filled with the same values. With an empty section, text and fix both stay empty.
// With a one-line section, fix stays "" and CheckEntry shows no fix label.
datCheckOutcome cmcCheckJudge::Outcome(clsCheckFinding finding,
                                       std::span<const datPlaceholder> values) {
    const datFindingRow& row = FindingRow(finding);
    datCheckOutcome outcome;
    outcome.step = row.step;
    outcome.finding = finding;
    outcome.verdict = row.verdict;
    const std::vector<std::string> lines = GetSectionLines(m_gtex, row.key);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string line = FillPlaceholders(lines[i], values);
        if (i == 0) {
            outcome.text = line;
        } else {
            // The separator goes only between lines, so a section with lines A, B, C gives the
            // text A and the fix "B\nC".
            outcome.fix += (outcome.fix.empty() ? "" : "\n") + line;
        }
    }
    return outcome;
}

// The first line that starts with the id text followed by a space wins, and the rest of that line
// after the space is returned. Because the id text is always 9 characters (such as "abcd:ef01"),
// the space must sit at index 9. Shorter lines are skipped.
std::optional<std::string> cmcCheckJudge::ChipTable(const char* key, const datUsbId& id) {
    const std::string wanted = UsbIdText(id.vendorId, id.productId);
    for (const std::string& line : GetSectionLines(m_gtex, key)) {
        if (line.size() <= wanted.size() || line[wanted.size()] != ' ') continue;
        // Characters are compared one by one without regard to case, so the id "abcd:ef01" matches
        // an overlay line starting "ABCD:EF01 ".
        if (std::equal(wanted.begin(), wanted.end(), line.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return line.substr(wanted.size() + 1);
        }
    }
    return std::nullopt;
}

std::vector<datUsbId> cmcCheckJudge::KnownAdapters() {
    std::vector<datUsbId> ids;
    for (const std::string& line : GetSectionLines(m_gtex, kCheckChipsKey)) {
        unsigned vendor = 0;
        unsigned product = 0;
        // Lines whose start does not parse as two hex numbers around a colon are dropped. %4x
        // reads at most four digits, and the cast keeps 16 bits.
        if (std::sscanf(line.c_str(), "%4x:%4x", &vendor, &product) == 2)
            ids.push_back({static_cast<uint16_t>(vendor), static_cast<uint16_t>(product)});
    }
    return ids;
}

// The name is chosen in this order: the overlay's chip name, then the device's product name, then
// the overlay's unknown-USB wording. The USB numbers, and the driver when there is one, always
// follow in parentheses.
std::string cmcCheckJudge::AdapterName(const datUsbIdentity& usb, const std::string& driver) {
    const std::string ids = UsbIdText(usb.vendorId, usb.productId);
    std::string name;
    if (std::optional<std::string> chip =
            ChipTable(kCheckChipsKey, {usb.vendorId, usb.productId})) {
        name = *chip;
    } else if (!usb.product.empty()) {
        // The manufacturer is prefixed only when it is not already in the product. A manufacturer
        // "Acme" with the product "Acme Cable" stays "Acme Cable", while with the product "Cable"
        // it becomes "Acme Cable". An empty manufacturer leaves the product alone.
        name = usb.manufacturer.empty() || usb.product.find(usb.manufacturer) != std::string::npos
                   ? usb.product
                   : usb.manufacturer + " " + usb.product;
    } else {
        name = m_gtex.GetLine(kCheckLineKindsKey, kCheckUnknownUsbLine);
    }
    // An empty driver drops the comma: "Name (abcd:ef01)" versus "Name (abcd:ef01, drv)".
    return name + " (" + ids + (driver.empty() ? "" : ", " + driver) + ")";
}

std::string cmcCheckJudge::DeviceLine(const datSerialDevice& device) {
    std::string kind;
    switch (device.line) {
        case clsLineKind::kUsb:
            kind = FillPlaceholders(m_gtex.GetLine(kCheckLineKindsKey, kCheckUsbKindLine),
                                    {{"{adapter}", AdapterName(device.usb, device.driver)}});
            break;
        // A pseudo terminal is described by its registered virtual name when it has one, else by
        // the generic pty wording.
        case clsLineKind::kPseudoTerminal:
            kind = device.virtualName.empty()
                       ? m_gtex.GetLine(kCheckLineKindsKey, kCheckPtyKindLine)
                       : FillPlaceholders(m_gtex.GetLine(kCheckLineKindsKey, kCheckVirtualKindLine),
                                          {{"{name}", device.virtualName}});
            break;
        // Every other line kind, kBuiltIn included, takes the built-in wording with the driver
        // filled in.
        default:
            kind = FillPlaceholders(m_gtex.GetLine(kCheckLineKindsKey, kCheckBuiltInKindLine),
                                    {{"{driver}", device.driver}});
            break;
    }
    // A port of 0 or below chooses the unnumbered wording. The {port} value is still supplied to
    // that wording, which may simply not use it.
    return FillPlaceholders(
        m_gtex.GetLine(kCheckDeviceLinesKey,
                       device.port > 0 ? kCheckNumberedLine : kCheckUnnumberedLine),
        {{"{port}", std::to_string(device.port)}, {"{device}", device.device}, {"{kind}", kind}});
}

datCheckOutcome cmcCheckJudge::Device(const datCheckTarget& target, const datDeviceFacts& facts,
                                      const std::optional<std::vector<datSerialDevice>>& devices,
                                      const std::vector<datUsbIdentity>& unclaimed) {
    const datPlaceholder values[] = {{"{device}", target.device},
                                     {"{port}", std::to_string(target.port)}};
    // An empty device means the port number leads nowhere. This is reported before facts is looked
    // at, so facts.kind does not matter in that case.
    if (target.device.empty()) return Outcome(F::kPortNowhere, values);
    clsCheckFinding finding = F::kDeviceUnknown;
    switch (facts.kind) {
        case clsDeviceKind::kMissing:
            finding = F::kDeviceMissing;
            break;
        case clsDeviceKind::kTerminal:
            // A terminal exists but still fails when facts.noHardware says nothing backs it.
            // kUnknown keeps kDeviceUnknown, which is not checked.
            finding = facts.noHardware ? F::kDeviceNoHardware : F::kDeviceExists;
            break;
        case clsDeviceKind::kRegularFile:
            finding = F::kDeviceFile;
            break;
        case clsDeviceKind::kDirectory:
            finding = F::kDeviceFolder;
            break;
        case clsDeviceKind::kOtherDevice:
        case clsDeviceKind::kOther:
            finding = F::kDeviceNotSerial;
            break;
        case clsDeviceKind::kUnknown:
            break;
    }
    datCheckOutcome outcome = Outcome(finding, values);
    // Only a failed verdict gets the list of alternatives, so passed and not-checked outcomes
    // return without details.
    if (outcome.verdict != V::kFailed) return outcome;
    // What there is instead: the devices the user may have meant, and adapters plugged in that
    // no device stands for.
    if (devices) {
        for (const datSerialDevice& device : *devices) {
            if (device.device != target.device) outcome.details.push_back(DeviceLine(device));
        }
        if (outcome.details.empty()) outcome.details.push_back(NoDevicesLine());
    }
    for (const datUsbIdentity& usb : unclaimed)
        outcome.details.push_back(UnclaimedAdapterLine(usb));
    return outcome;
}

std::string cmcCheckJudge::NoDevicesLine() {
    return m_gtex.GetLine(kCheckDeviceLinesKey, kCheckNoDevicesLine);
}

std::string cmcCheckJudge::UnclaimedAdapterLine(const datUsbIdentity& usb) {
    return FillPlaceholders(m_gtex.GetLine(kCheckDeviceLinesKey, kCheckUnclaimedLine),
                            {{"{adapter}", AdapterName(usb, "")}});
}

datCheckOutcome cmcCheckJudge::Adapter(const datCheckTarget& target, const datDeviceFacts& facts) {
    // A USB identity takes precedence over the line kind. Its details are the serial number when
    // it is not empty, then the chip's known trouble when the overlay lists its USB numbers.
    if (facts.hasUsb) {
        const datPlaceholder values[] = {{"{device}", target.device},
                                         {"{adapter}", AdapterName(facts.usb, facts.driver)}};
        datCheckOutcome outcome = Outcome(F::kAdapterUsb, values);
        if (!facts.usb.serialNumber.empty()) {
            outcome.details.push_back(
                FillPlaceholders(m_gtex.GetLine(kCheckLineKindsKey, kCheckSerialNumberLine),
                                 {{"{serial}", facts.usb.serialNumber}}));
        }
        if (std::optional<std::string> trouble =
                ChipTable(kCheckChipTroubleKey, {facts.usb.vendorId, facts.usb.productId})) {
            outcome.details.push_back(FillPlaceholders(
                m_gtex.GetLine(kCheckLineKindsKey, kCheckTroubleLine), {{"{trouble}", *trouble}}));
        }
        return outcome;
    }
    const datPlaceholder values[] = {
        {"{device}", target.device}, {"{driver}", facts.driver}, {"{name}", target.virtualName}};
    // Without USB, built-in and pseudo-terminal lines pass, and any other line kind is not
    // checked.
    switch (facts.line) {
        case clsLineKind::kBuiltIn:
            return Outcome(F::kAdapterBuiltIn, values);
        case clsLineKind::kPseudoTerminal:
            return Outcome(F::kAdapterVirtual, values);
        default:
            return Outcome(F::kAdapterUnknown, values);
    }
}

datCheckOutcome cmcCheckJudge::Access(const std::string& device, const datAccessFacts& facts) {
    const datPlaceholder values[] = {
        {"{device}", device}, {"{user}", facts.user}, {"{group}", facts.group}};
    // The tests run in order: unknown facts first, then mayOpen, which passes whatever the group
    // membership. A user in the group whose process is not in it gives kAccessNotLoggedIn, and a
    // user outside the group gives kAccessNotInGroup. A user in both who still cannot open the
    // device gives kAccessDenied.
    if (!facts.known) return Outcome(F::kAccessUnknown, values);
    if (facts.mayOpen) return Outcome(F::kAccessGranted, values);
    if (facts.userInGroup && !facts.processInGroup) return Outcome(F::kAccessNotLoggedIn, values);
    if (!facts.userInGroup) return Outcome(F::kAccessNotInGroup, values);
    return Outcome(F::kAccessDenied, values);
}

datCheckOutcome cmcCheckJudge::Holders(const std::string& device, const datHolderFacts& facts,
                                       const std::string& user) {
    const datPlaceholder values[] = {{"{device}", device}, {"{user}", user}};
    if (!facts.known) return Outcome(F::kHoldersUnknown, values);
    // An empty list passes either way, and complete only chooses which of the two passing wordings
    // is used.
    if (facts.holders.empty())
        return Outcome(facts.complete ? F::kHoldersNone : F::kHoldersNoneOfUser, values);
    datCheckOutcome outcome = Outcome(F::kHoldersFound, values);
    // Each holder adds one detail line with its name and process id, in the order facts lists
    // them.
    for (const datDeviceHolder& holder : facts.holders) {
        outcome.details.push_back(
            FillPlaceholders(m_gtex.GetFirstLine(kCheckHolderKey),
                             {{"{name}", holder.name}, {"{pid}", HolderPidText(holder.pid)}}));
    }
    return outcome;
}

datCheckOutcome cmcCheckJudge::Services(const datDeviceFacts& device, const datServiceFacts& facts,
                                        const std::optional<datUsbIdentity>& adapter) {
    std::vector<datPlaceholder> values = {{"{name}", device.name}};
    // The {adapter} value exists only when an adapter is given. Without an adapter, brltty's claim
    // is never judged, even when facts reports it.
    if (adapter) values.push_back({"{adapter}", AdapterName(*adapter, "")});
    if (!facts.known) return Outcome(F::kServicesUnknown, values);
    if (adapter && facts.brlttyClaimsAdapter) return Outcome(F::kBrlttyClaims, values);
    // ModemManager probes the modem-class ports only.
    const bool modemClass = device.name.rfind("ttyACM", 0) == 0;
    if (modemClass && facts.modemManagerRunning && !facts.modemManagerIgnores)
        return Outcome(F::kModemManagerProbes, values);
    return Outcome(F::kServicesClear, values);
}

datCheckOutcome cmcCheckJudge::Echo(const std::string& device,
                                    const cmcEchoTest::datResult& result) {
    // {at} is firstDifference + 1, making the position one-based. {cause} is filled for every
    // outcome, though only some sections may use it.
    const datPlaceholder values[] = {
        {"{device}", device},
        {"{sent}", std::to_string(result.sent)},
        {"{received}", std::to_string(result.received.size())},
        {"{at}", std::to_string(result.firstDifference + 1)},
        {"{cause}", PortCauseText(m_gtex, result.problem)},
    };
    switch (result.outcome) {
        case cmcEchoTest::Outcome::kEchoed:
            return Outcome(F::kEchoPassed, values);
        case cmcEchoTest::Outcome::kNothing:
            return Outcome(F::kEchoNothing, values);
        case cmcEchoTest::Outcome::kGarbled: {
            datCheckOutcome outcome = Outcome(F::kEchoGarbled, values);
            // Only a garbled echo gets the counts line, and it is filled with the same values,
            // such as 64 sent and 40 received.
            outcome.details.push_back(
                FillPlaceholders(m_gtex.GetFirstLine(kCheckEchoCountsKey), values));
            return outcome;
        }
        case cmcEchoTest::Outcome::kCannotOpen:
            return Outcome(F::kEchoCannotOpen, values);
        case cmcEchoTest::Outcome::kLineLost:
            return Outcome(F::kEchoLineLost, values);
        case cmcEchoTest::Outcome::kCancelled:
            break;
    }
    // A cancelled test, or any outcome value the switch does not list, is reported as skipped
    // rather than failed.
    return Skipped(S::kEcho);
}

datCheckOutcome cmcCheckJudge::Radio(const dst_CDrv_Result& result,
                                     const datExpectedRadio& expected) {
    const cmcBuff& info = result.info;
    // The value is -1 when the block has 25 bytes or fewer, so the placeholders can still be built
    // for failed replies.
    const int32_t modelType =
        info.Size() > kReplyModelTypeByte ? info.Data()[kReplyModelTypeByte] : -1;
    const datPlaceholder values[] = {
        {"{word1}", ReplyWordText(result.modelWord1)},
        {"{word2}", ReplyWordText(result.modelWord2)},
        {"{type}",
         expected.modelTypeText ? expected.modelTypeText(modelType) : std::to_string(modelType)},
        {"{revision}", ReplyInfoText(info, kReplyRevisionFirst, kReplyRevisionLength)},
        {"{memory}", ReplyMemoryRevision(info)},
        {"{cause}", PortCauseText(m_gtex, result.portProblem)},
    };
    // The transfer result decides first. kCancelled becomes a skipped step, and any code not
    // listed is reported as a malformed reply.
    switch (result.code) {
        case CloneResult::kOk:
            break;
        case CloneResult::kTimeOut:
            return Outcome(F::kRadioSilent, values);
        case CloneResult::kEcho:
            return Outcome(F::kRadioEchoFailed, values);
        case CloneResult::kPortOpen:
        case CloneResult::kWriteFailed:
            return Outcome(F::kRadioLineFailed, values);
        case CloneResult::kCancelled:
            return Skipped(S::kRadio);
        default:
            return Outcome(F::kRadioMalformed, values);
    }
    // The words are compared before the block's shape, so a reply from another model is reported
    // as that model even when its block is short.
    if (result.modelWord1 != expected.modelCode || result.modelWord2 != expected.subCode)
        return Outcome(F::kRadioOtherModel, values);
    // The block must be at least 34 bytes long, and byte 0 must equal its size. A 40-byte block
    // starting with 40 passes, while one starting with 39 is malformed.
    if (info.Size() < kReplyInfoMinimumLength || info.Data()[0] != info.Size())
        return Outcome(F::kRadioMalformed, values);
    return Outcome(F::kRadioAnswered, values);
}

datCheckOutcome cmcCheckJudge::Skipped(clsCheckStep step) {
    datCheckOutcome outcome;
    outcome.step = step;
    // The finding is indexed by the step's value, so kCheckSkippedFindings must keep
    // clsCheckStep's order. The outcome has no details and no fix.
    outcome.finding = kCheckSkippedFindings[static_cast<size_t>(step)];
    outcome.verdict = V::kNotChecked;
    outcome.text = m_gtex.GetFirstLine(kCheckSkippedKey);
    return outcome;
}
