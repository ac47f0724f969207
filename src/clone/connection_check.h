#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/task.h"
#include "clone/check_findings.h"
#include "clone/clone_driver.h"
#include "clone/echo_test.h"
#include "platform/port_facts.h"

class cmcGTex;

// The connection check: why the radio does not answer on a port. It runs its steps in order and
// reports each as it ends: the device, the adapter, the permission, other programs, system
// services (from the platform's facts, at once), then the cable's echo and the model request
// (on the line, each with its own time-outs). Nothing waits on the GUI thread beyond the clone
// driver's short input flush: the whole check ends within about 2 s when no radio answers and
// within half a second when one does.
//
// A step that cannot tell anything useful after an earlier failure is reported as not checked:
// a device that does not exist is not opened, and a cable that does not echo is not asked for
// the radio.

// How the check ended, for the window's summary and the command line's exit status.
enum class clsCheckResult : int32_t {
    kRadioAnswered,  // a radio of this model answered
    kOtherModel,     // a radio answered, but not one of this model
    kNoRadio,        // the cable echoes, but no radio answers
    kPortOrCable,    // the port or the cable is at fault
    kCancelled,
};

struct datConnectionReport {
    datCheckTarget target;
    std::vector<datCheckOutcome> steps;  // in step order, as far as the check has come
    clsCheckResult result = clsCheckResult::kCancelled;
};

class cmcConnectionCheck {
public:
    using StepDone = std::function<void(const datCheckOutcome& step)>;
    using Completion = std::function<void(const datConnectionReport& report)>;

    cmcConnectionCheck(cmcSerialBackend& serial, cmcTimerService& timers, cmcClock& clock,
                       cmcPortFacts& facts, cmcGTex& gtex);
    ~cmcConnectionCheck();
    cmcConnectionCheck(const cmcConnectionCheck&) = delete;
    cmcConnectionCheck& operator=(const cmcConnectionCheck&) = delete;

    // Checks port; device, when given, is what the port opens instead of the number's own
    // device (the command line's --device). Refuses (false) while a check runs. Each step's end
    // is reported through stepDone (optional), then the whole report through completion; both
    // run from the timers, never inside Start.
    bool Start(int32_t port, const std::string& device, const datExpectedRadio& expected,
               StepDone stepDone, Completion completion);
    // Stops a running check at the next step boundary (a running line step ends at its next
    // frame boundary); the completion then gets kCancelled.
    void Cancel();
    // Cancels and forgets the reports: for a caller that goes away before the check has ended.
    void Abandon();
    bool IsBusy() const { return m_busy; }
    // The step running now (for "Checking ..."), and the report so far.
    clsCheckStep CurrentStep() const { return m_current; }
    const datConnectionReport& Report() const { return m_report; }

private:
    void RunFacts();
    void OnEcho(const cmcEchoTest::datResult& result);
    void OnRadio(const dst_CDrv_Result& result);
    void Add(const datCheckOutcome& outcome);
    void SkipFrom(clsCheckStep step);
    void Finish(clsCheckResult result);

    cmcPortFacts& m_facts;
    cmcCheckJudge m_judge;
    datExpectedRadio m_expected;
    datConnectionReport m_report;
    StepDone m_stepDone;
    Completion m_completion;
    clsCheckStep m_current = clsCheckStep::kDevice;
    bool m_busy = false;
    bool m_cancelled = false;
    cmcEchoTest m_echo;
    cmcCloneDrv m_driver;
    cmcTaskPtr m_task;
};
