/*
 * Runs the connection check as a chain of callbacks. Start stores the target and arms a
 * zero-interval task; the task disarms itself and calls RunFacts, which judges the device,
 * adapter, access, holder and service facts at once and then starts the echo test. When the echo
 * passes, OnEcho sends a model information request on the clone driver, and OnRadio judges the
 * reply. Every outcome goes through Add, which appends it to m_report, advances m_current and
 * calls stepDone; every path ends in Finish, which hands a copy of the report to the completion.
 */
#include "clone/connection_check.h"

#include <algorithm>
#include <utility>

#include "clone/line_profile.h"

namespace {

// Findings of the device step after which no later step can tell anything but the services: a
// device that is missing may have been claimed by brltty.
bool CheckDeviceAbsent(clsCheckFinding finding) {
    return finding == clsCheckFinding::kDeviceMissing || finding == clsCheckFinding::kPortNowhere;
}

// Maps the radio step's finding to the check's result; any other finding counts as a port or cable
// fault.
clsCheckResult CheckResultOfRadio(clsCheckFinding finding) {
    switch (finding) {
        case clsCheckFinding::kRadioAnswered:
            return clsCheckResult::kRadioAnswered;
        case clsCheckFinding::kRadioOtherModel:
            return clsCheckResult::kOtherModel;
        case clsCheckFinding::kRadioSilent:
            return clsCheckResult::kNoRadio;
        case clsCheckFinding::kRadioSkipped:
            return clsCheckResult::kCancelled;
        default:
            return clsCheckResult::kPortOrCable;
    }
}

}  // namespace

cmcConnectionCheck::cmcConnectionCheck(cmcSerialBackend& serial, cmcTimerService& timers,
                                       cmcClock& clock, cmcPortFacts& facts, cmcGTex& gtex)
    : m_facts(facts),
      m_judge(gtex),
      m_echo(serial, timers, clock),
      m_driver(serial, timers, clock),
      m_task(cmcTask::Create(timers)) {
    // The task disarms itself before RunFacts, so the facts are judged once per Start.
    m_task->SetCallback([this](cmcTask& task) {
        task.SetInterval(-1);
        RunFacts();
    });
}

cmcConnectionCheck::~cmcConnectionCheck() = default;

bool cmcConnectionCheck::Start(int32_t port, const std::string& device,
                               const datExpectedRadio& expected, StepDone stepDone,
                               Completion completion) {
    // A second Start while busy is refused and leaves the running check's state untouched.
    if (m_busy) return false;
    m_busy = true;
    m_cancelled = false;
    m_expected = expected;
    m_stepDone = std::move(stepDone);
    m_completion = std::move(completion);
    m_report = datConnectionReport{};
    const datPortDevice resolved = m_facts.ResolvePort(port);
    m_report.target.port = port;
    // A given device replaces the port's own; the virtual name is kept only when the resolved
    // device is the one being checked, so another device does not borrow the port's name.
    m_report.target.device = device.empty() ? resolved.device : device;
    if (m_report.target.device == resolved.device)
        m_report.target.virtualName = resolved.virtualName;
    m_current = clsCheckStep::kDevice;
    // Arming at 0 runs RunFacts from the timers, so stepDone and completion never run inside
    // Start.
    m_task->SetInterval(0);
    return true;
}

void cmcConnectionCheck::Cancel() {
    if (!m_busy) return;
    m_cancelled = true;
    // Both line steps are told to cancel whether or not they run; each callback checks m_cancelled
    // first.
    m_echo.Cancel();
    m_driver.Cancel();
    // Between the steps only the first task runs: it ends at once.
}

void cmcConnectionCheck::Abandon() {
    // With the callbacks cleared first, Finish later reports to nobody.
    m_stepDone = nullptr;
    m_completion = nullptr;
    Cancel();
}

void cmcConnectionCheck::RunFacts() {
    if (m_cancelled) return Finish(clsCheckResult::kCancelled);
    const datCheckTarget& target = m_report.target;
    const std::string& device = target.device;
    // An empty device is judged with empty facts instead of being described.
    const datDeviceFacts facts = device.empty() ? datDeviceFacts{} : m_facts.Describe(device);
    const std::vector<datUsbIdentity> unclaimed =
        m_facts.AdaptersWithoutPort(m_judge.KnownAdapters());
    const datCheckOutcome found = m_judge.Device(target, facts, m_facts.SerialDevices(), unclaimed);
    Add(found);
    // The services step gets the device's own USB identity, or else the first known adapter
    // without a port, or else none.
    std::optional<datUsbIdentity> adapter;
    if (facts.hasUsb) {
        adapter = facts.usb;
    } else if (!unclaimed.empty()) {
        adapter = unclaimed.front();
    }
    const auto services = [&] {
        const std::optional<datUsbId> id =
            adapter ? std::optional<datUsbId>({adapter->vendorId, adapter->productId})
                    : std::nullopt;
        return m_judge.Services(facts, m_facts.Services(device, id), adapter);
    };
    // A missing device skips adapter, access and holders but still judges the services, then marks
    // the echo and radio steps as not checked.
    if (CheckDeviceAbsent(found.finding)) {
        Add(m_judge.Skipped(clsCheckStep::kAdapter));
        Add(m_judge.Skipped(clsCheckStep::kAccess));
        Add(m_judge.Skipped(clsCheckStep::kHolders));
        Add(services());
        SkipFrom(clsCheckStep::kEcho);
        return Finish(clsCheckResult::kPortOrCable);
    }
    // Any other failed device finding skips every later step, the services included.
    if (found.verdict == clsCheckVerdict::kFailed) {
        SkipFrom(clsCheckStep::kAdapter);
        return Finish(clsCheckResult::kPortOrCable);
    }
    Add(m_judge.Adapter(target, facts));
    const datAccessFacts access = m_facts.Access(device);
    Add(m_judge.Access(device, access));
    Add(m_judge.Holders(device, m_facts.Holders(device), access.user));
    Add(services());
    // RunFacts returns here; the check goes on in OnEcho.
    m_echo.Start(target.port, [this](const cmcEchoTest::datResult& result) { OnEcho(result); });
}

void cmcConnectionCheck::OnEcho(const cmcEchoTest::datResult& result) {
    if (m_cancelled || result.outcome == cmcEchoTest::Outcome::kCancelled)
        return Finish(clsCheckResult::kCancelled);
    const datCheckOutcome echo = m_judge.Echo(m_report.target.device, result);
    Add(echo);
    if (echo.verdict != clsCheckVerdict::kPassed) {
        SkipFrom(clsCheckStep::kRadio);
        return Finish(clsCheckResult::kPortOrCable);
    }
    // The model request of the clone commands: word 2 is asked as 0, the reply names the
    // sub-code.
    m_driver.SetModel(m_expected.modelCode, 0);
    m_driver.SetImageSize(1);
    // The request runs at the low speed, like the clone commands' information exchange.
    ConfigureCloneLine(m_driver, m_report.target.port, false, m_expected.modelCode);
    m_driver.StartInfo([this](dst_CDrv_Result& reply) { OnRadio(reply); });
}

void cmcConnectionCheck::OnRadio(const dst_CDrv_Result& result) {
    if (m_cancelled || result.code == CloneResult::kCancelled)
        return Finish(clsCheckResult::kCancelled);
    const datCheckOutcome radio = m_judge.Radio(result, m_expected);
    Add(radio);
    Finish(CheckResultOfRadio(radio.finding));
}

void cmcConnectionCheck::Add(const datCheckOutcome& outcome) {
    m_report.steps.push_back(outcome);
    // The step that runs now is the next one (the last stays while the check ends).
    m_current = static_cast<clsCheckStep>(
        std::min(static_cast<int32_t>(outcome.step) + 1, kCheckStepCount - 1));
    if (m_stepDone) m_stepDone(outcome);
}

void cmcConnectionCheck::SkipFrom(clsCheckStep step) {
    // Adds a not-checked outcome for step and each step after it, each one passing through Add and
    // so through stepDone.
    for (int32_t next = static_cast<int32_t>(step); next < kCheckStepCount; ++next)
        Add(m_judge.Skipped(static_cast<clsCheckStep>(next)));
}

void cmcConnectionCheck::Finish(clsCheckResult result) {
    m_report.result = result;
    // m_busy is cleared before the completion runs, so the completion can call Start again.
    m_busy = false;
    m_stepDone = nullptr;
    Completion completion = std::move(m_completion);
    m_completion = nullptr;
    // The completion may start another check or destroy this one.
    const datConnectionReport report = m_report;
    if (completion) completion(report);
}
