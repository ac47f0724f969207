#include "clone/clone_diagnosis.h"

#include <optional>
#include <vector>

#include "clone/check_findings.h"
#include "platform/port_facts.h"

namespace {

std::string DiagnosisParagraph(const datCheckOutcome& outcome) {
    std::string text = outcome.text;
    for (const std::string& detail : outcome.details)
        text += "\n    " + detail;
    if (!outcome.fix.empty()) text += "\n" + outcome.fix;
    return text;
}

// A port that did not open for want of a device: brltty, which makes adapters vanish, else the
// devices that are there.
std::optional<datCheckOutcome> DiagnoseMissingDevice(cmcCheckJudge& judge, cmcPortFacts& facts,
                                                     const datCheckTarget& target) {
    const std::vector<datUsbIdentity> unclaimed = facts.AdaptersWithoutPort(judge.KnownAdapters());
    const datDeviceFacts device = facts.Describe(target.device);
    if (!unclaimed.empty()) {
        const datUsbIdentity& adapter = unclaimed.front();
        const datCheckOutcome services = judge.Services(
            device, facts.Services(target.device, datUsbId{adapter.vendorId, adapter.productId}),
            adapter);
        if (services.verdict == clsCheckVerdict::kFailed) return services;
    }
    const datCheckOutcome found = judge.Device(target, device, facts.SerialDevices(), unclaimed);
    if (found.verdict == clsCheckVerdict::kFailed) return found;
    return std::nullopt;
}

std::optional<datCheckOutcome> DiagnosePortNotOpened(cmcCheckJudge& judge, cmcPortFacts& facts,
                                                     int32_t port, const datPortProblem& problem) {
    datCheckTarget target{port, problem.device, ""};
    if (target.device.empty()) target.device = facts.ResolvePort(port).device;
    switch (problem.kind) {
        case PortProblem::kNoDevice:
            return DiagnoseMissingDevice(judge, facts, target);
        case PortProblem::kPermission: {
            // The permission hint already says how to join the group; only the case it cannot
            // see is added.
            const datCheckOutcome access = judge.Access(target.device, facts.Access(target.device));
            if (access.finding == clsCheckFinding::kAccessNotLoggedIn) return access;
            return std::nullopt;
        }
        case PortProblem::kBusy: {
            const datAccessFacts access = facts.Access(target.device);
            const datCheckOutcome holders =
                judge.Holders(target.device, facts.Holders(target.device), access.user);
            if (holders.finding == clsCheckFinding::kHoldersFound) return holders;
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::string DiagnoseCloneFailure(cmcGTex& gtex, cmcPortFacts& facts, int32_t port,
                                 const dst_CDrv_Result& result) {
    cmcCheckJudge judge(gtex);
    std::optional<datCheckOutcome> outcome;
    switch (result.code) {
        case CloneResult::kPortOpen:
            outcome = DiagnosePortNotOpened(judge, facts, port, result.portProblem);
            break;
        case CloneResult::kEcho:
            outcome = judge.Outcome(result.echoedBytes == 0 && !result.echoDiffered
                                        ? clsCheckFinding::kEchoNothing
                                        : clsCheckFinding::kEchoGarbled,
                                    {});
            break;
        case CloneResult::kTimeOut:
            // The echo came back whole, or the code would be 4: the cable is there. Silence at
            // the first exchange is a radio that is off or not in clone mode; later, one that
            // stopped.
            outcome = judge.Outcome(result.operation == CloneOperation::kInfo
                                        ? clsCheckFinding::kRadioSilent
                                        : clsCheckFinding::kRadioStopped,
                                    {});
            break;
        case CloneResult::kWriteFailed:
            outcome = judge.Outcome(clsCheckFinding::kEchoLineLost, {});
            break;
        default:
            break;
    }
    return outcome ? DiagnosisParagraph(*outcome) : "";
}
