#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/task.h"
#include "base/tick.h"
#include "platform/clock.h"
#include "platform/serial_line.h"
#include "platform/timer_service.h"

// The cable test of the connection check. The radio's clone cable is a single wire, so it sends
// every byte back to the program, whether a radio is at its end or not: a short pattern sent at
// 9600 baud must come back byte for byte. Nothing back means no cable, or a cable that is not a
// clone cable; something else back means a wrong speed or a faulty adapter.
//
// It runs on its own task and never waits on the GUI thread: the port opens, whatever was still
// on the line is read away after a settling time, the pattern goes out, and the echo is read
// every step until it is whole or the time-out passes.
class cmcEchoTest {
public:
    enum class Outcome : int32_t {
        kEchoed,      // the pattern came back unaltered
        kNothing,     // not a byte came back
        kGarbled,     // bytes came back, but not the pattern (or not all of it)
        kCannotOpen,  // the port did not open or did not take the line settings
        kLineLost,    // a read or a write failed: the device went away during the test
        kCancelled,
    };

    struct datResult {
        Outcome outcome = Outcome::kCancelled;
        datPortProblem problem;  // kCannotOpen: why
        int32_t sent = 0;
        std::vector<uint8_t> received;  // what came back within the time-out
        int32_t firstDifference = -1;   // kGarbled: the first byte that differs or is missing
    };
    using Completion = std::function<void(const datResult& result)>;

    cmcEchoTest(cmcSerialBackend& serial, cmcTimerService& timers, cmcClock& clock);
    ~cmcEchoTest();
    cmcEchoTest(const cmcEchoTest&) = delete;
    cmcEchoTest& operator=(const cmcEchoTest&) = delete;

    // Refuses (false) while a test runs. The completion runs once, from the task, after the
    // port has closed.
    bool Start(int32_t port, Completion completion);
    // Ends a running test with kCancelled at its next step.
    void Cancel();
    bool IsBusy() const { return m_state != State::kIdle; }

private:
    enum class State { kIdle, kOpen, kSettle, kListen };

    void OnStep();
    void Open();
    void Settle();
    void Listen();
    void Finish(Outcome outcome);
    // Reads what has arrived into the result; false when the read failed.
    bool ReadArrived(std::vector<uint8_t>& into);

    cmcSerialBackend& m_serial;
    cmcTick m_timeOut;
    cmcTaskPtr m_task;
    std::unique_ptr<cmcSerialLine> m_line;
    int32_t m_port = 0;
    State m_state = State::kIdle;
    bool m_cancelled = false;
    datResult m_result;
    Completion m_completion;
};

// The pattern the cable test sends: every bit both ways, and no frame start (FE) or frame end
// (FD), so that a radio at the cable's end takes it for noise.
inline constexpr uint8_t kEchoPattern[] = {0x55, 0xAA, 0x00, 0xFF, 0x0F, 0xF0, 0x33, 0xCC,
                                           0x5A, 0xA5, 0x01, 0x80, 0x7E, 0x81, 0x3C, 0xC3};
// After the port opens, what the line still carries is read away once this has passed.
constexpr uint32_t kEchoSettleMs = 100;
// How long the echo may take: 16 bytes need 17 ms at 9600 baud, a USB adapter adds up to 16 ms
// of latency each way.
constexpr uint32_t kEchoWaitMs = 500;
constexpr int32_t kEchoStepMs = 10;
