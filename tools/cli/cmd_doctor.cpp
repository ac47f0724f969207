/*
 * Runs the doctor command, which checks the line to a radio on one named port or on every serial
 * device the system lists. CheckOne starts the controller's connection check with two callbacks:
 * one prints each finished step, the other prints and records the final result. It then runs the
 * loop until that result arrives, cancelling on a signal. CheckAll first prints the devices and
 * the adapters with no port, then opens and checks each device in turn, keeping the best result by
 * Rank. StatusOf maps the deciding result to the exit status.
 */
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli_commands.h"
#include "cli_program.h"
#include "clone/check_report.h"
#include "clone/clone_message.h"
#include "exit_status.h"
#include "line_setup.h"
#include "overlay/gtex.h"
#include "platform/interrupt_guard.h"
#include "platform/port_names.h"
#include "terminal_text.h"

namespace {

// The check's own time-outs end it within a few seconds; this only keeps a fault from hanging.
constexpr uint32_t kCheckLimitMs = 60 * 1000;
// Text key of the heading printed above the device list in CheckAll.
constexpr const char* kDeviceListHeadKey = "GI_Check_DeviceListHead";

void Print(const std::string& line) {
    std::printf("%s\n", Utf8FromLatin1(line).c_str());
    // Flushed after each line so that each step appears while the check is still running, even
    // when output goes to a pipe.
    std::fflush(stdout);
}

int StatusOf(clsCheckResult result) {
    switch (result) {
        case clsCheckResult::kRadioAnswered:
            return clsExitStatus::kOk;
        case clsCheckResult::kOtherModel:
            return clsExitStatus::kOtherModel;
        case clsCheckResult::kNoRadio:
            return clsExitStatus::kNoRadio;
        case clsCheckResult::kCancelled:
            return clsExitStatus::kInterrupted;
        case clsCheckResult::kPortOrCable:
            // A port or cable fault falls out of the switch to kUnavailable.
            break;
    }
    return clsExitStatus::kUnavailable;
}

// Of several checks, the one that got furthest decides: a radio that answers anywhere, else a
// cable that echoes.
int Rank(clsCheckResult result) {
    switch (result) {
        case clsCheckResult::kRadioAnswered:
            return 0;
        case clsCheckResult::kOtherModel:
            return 1;
        case clsCheckResult::kNoRadio:
            return 2;
        default:
            // kPortOrCable and kCancelled rank last. A cancel never reaches the comparison,
            // because CheckAll returns before it.
            return 3;
    }
}

// Checks one port, printing each step as it ends.
clsCheckResult CheckOne(cuiCliProgram& program, int32_t port, const std::string& device) {
    const cmcInterruptGuard guard;
    cmcGTex& gtex = program.GTex();
    std::optional<clsCheckResult> result;
    bool headPrinted = false;
    // Printed by whichever callback fires first, and only once, so a check that never reports
    // prints no heading.
    const auto printHead = [&] {
        if (headPrinted) return;
        headPrinted = true;
        Print(CheckHead(gtex, program.Main().ConnectionCheck().Report().target));
        Print("");
    };
    const bool started = program.Main().StartConnectionCheck(
        port, device,
        [&](const datCheckOutcome& step) {
            printHead();
            for (const std::string& line : CheckEntryLines(gtex, step))
                Print(line);
        },
        [&](const datConnectionReport& report) {
            printHead();
            Print("");
            Print(CheckResultText(gtex, report.result));
            result = report.result;
        });
    // A check that would not start is reported as a port or cable fault.
    if (!started) return clsCheckResult::kPortOrCable;
    program.Loop().RunUntil(
        [&] {
            // After Cancel the loop keeps waiting until the final report sets result, or until the
            // minute runs out.
            if (cmcInterruptGuard::Interrupted()) program.Main().ConnectionCheck().Cancel();
            return result.has_value();
        },
        kCheckLimitMs);
    // If the minute ran out with no report, the check counts as cancelled, which maps to
    // kInterrupted.
    return result.value_or(clsCheckResult::kCancelled);
}

// Without a port: every serial device there is, then the check of each that opens.
int CheckAll(cuiCliProgram& program, const clsCliCommand& command) {
    cmcGTex& gtex = program.GTex();
    // An empty optional means the system gives no list. An empty list is different and is printed
    // as no devices.
    const std::optional<std::vector<datSerialDevice>> devices = program.Facts().SerialDevices();
    if (!devices) {
        ReportError(command,
                    "this system does not list its serial devices: name the radio's "
                    "line with --port N or --device PATH");
        return clsExitStatus::kUsage;
    }
    cmcCheckJudge judge(gtex);
    Print(gtex.GetFirstLine(kDeviceListHeadKey));
    for (const datSerialDevice& device : *devices)
        Print("  " + judge.DeviceLine(device));
    if (devices->empty()) Print("  " + judge.NoDevicesLine());
    for (const datUsbIdentity& adapter : program.Facts().AdaptersWithoutPort(judge.KnownAdapters()))
        Print("  " + judge.UnclaimedAdapterLine(adapter));
    std::optional<clsCheckResult> best;
    for (const datSerialDevice& device : *devices) {
        Print("");
        // The device path is set before Open so that Open reaches that device; port is the number
        // the listing gave it.
        program.Serial().SetDevice(device.device);
        datPortProblem problem;
        if (!program.Serial().Open(device.port, problem)) {
            Print(PortCauseText(gtex, problem));
            continue;
        }
        const clsCheckResult result = CheckOne(program, device.port, device.device);
        // A cancel ends the whole sweep at once, and later devices are not checked.
        if (result == clsCheckResult::kCancelled) return clsExitStatus::kInterrupted;
        // Example: results kNoRadio then kRadioAnswered rank 2 then 0, so best ends as
        // kRadioAnswered and the exit status is kOk.
        if (!best || Rank(result) < Rank(*best)) best = result;
    }
    // When no device was listed or none opened, the result is kPortOrCable, which maps to
    // kUnavailable.
    return StatusOf(best.value_or(clsCheckResult::kPortOrCable));
}

}  // namespace

int RunDoctor(const clsCliCommand& command, const datParsedArguments& arguments) {
    int status = clsExitStatus::kOk;
    const std::optional<datCliSetup> setup = LineSetup(command, arguments, false, status);
    if (!setup) return status;
    cuiCliProgram program(*setup);
    // With port 0 and no device path, no line was named, so every listed device is checked.
    if (setup->port == 0 && setup->device.empty()) return CheckAll(program, command);
    // A device named alone keeps the number the program knows it by, where it has one.
    const int32_t port = setup->port != 0 ? setup->port : TablePortOfDevice(setup->device);
    return StatusOf(CheckOne(program, port, setup->device));
}
