/*
 * Runs the cable echo test as a state machine driven by a timer task. Start arms the task, and
 * each firing calls OnStep, which dispatches on m_state to Open, Settle or Listen. Each stage
 * either moves to the next state and restarts m_timeOut, or ends the test through Finish. Open
 * configures the line, Settle drains old bytes and writes the pattern, and Listen collects replies
 * until the pattern's length has arrived or the wait expires. Finish closes the line, stops the
 * task and hands a copy of the result to the completion.
 */
#include "clone/echo_test.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "clone/line_profile.h"
#include "clone/line_settings.h"

namespace {

// The most bytes one read takes: the pattern, and whatever a faulty line adds.
constexpr int32_t kEchoReadChunk = 256;

}  // namespace

cmcEchoTest::cmcEchoTest(cmcSerialBackend& serial, cmcTimerService& timers, cmcClock& clock)
    : m_serial(serial), m_timeOut(clock), m_task(cmcTask::Create(timers)) {
    // Every stage of the test runs from this callback, so the state machine advances only when the
    // task fires.
    m_task->SetCallback([this](cmcTask&) { OnStep(); });
}

cmcEchoTest::~cmcEchoTest() = default;

bool cmcEchoTest::Start(int32_t port, Completion completion) {
    if (IsBusy()) return false;
    m_port = port;
    m_completion = std::move(completion);
    m_cancelled = false;
    m_result = datResult{};
    m_state = State::kOpen;
    // Setting an interval lets the task fire and run Open; Open then switches to polling every
    // kEchoStepMs.
    m_task->SetInterval(0);
    return true;
}

void cmcEchoTest::Cancel() {
    if (IsBusy()) m_cancelled = true;
}

void cmcEchoTest::OnStep() {
    // Cancel only sets a flag, so the line is closed by Finish here, on the task, rather than from
    // the caller.
    if (m_cancelled) return Finish(Outcome::kCancelled);
    switch (m_state) {
        case State::kOpen:
            Open();
            break;
        case State::kSettle:
            Settle();
            break;
        case State::kListen:
            Listen();
            break;
        case State::kIdle:
            // A step that arrives after Finish just stops the timer again.
            m_task->SetInterval(-1);
            break;
    }
}

void cmcEchoTest::Open() {
    datLineSettings settings;
    m_line = m_serial.Open(m_port, m_result.problem);
    if (!m_line) return Finish(Outcome::kCannotOpen);
    // The port did open here, so kSetup marks a failure to purge it or to apply the settings.
    if (!ApplyLineSettings(kLineProfileNormal.settings, settings) || !m_line->Purge() ||
        !m_line->Configure(settings)) {
        m_result.problem.kind = PortProblem::kSetup;
        return Finish(Outcome::kCannotOpen);
    }
    m_state = State::kSettle;
    m_timeOut.Start(kEchoSettleMs);
    m_task->SetInterval(kEchoStepMs);
}

void cmcEchoTest::Settle() {
    if (!m_timeOut.HasExpired()) return;
    // What the line carried before the pattern is no echo of it.
    std::vector<uint8_t> stale;
    if (!ReadArrived(stale)) return Finish(Outcome::kLineLost);
    const int32_t length = static_cast<int32_t>(std::size(kEchoPattern));
    if (m_line->Write(kEchoPattern, length) != length) return Finish(Outcome::kLineLost);
    m_result.sent = length;
    m_state = State::kListen;
    m_timeOut.Start(kEchoWaitMs);
}

void cmcEchoTest::Listen() {
    if (!ReadArrived(m_result.received)) return Finish(Outcome::kLineLost);
    const auto& got = m_result.received;
    // With 16 pattern bytes, 10 received before the wait expires means polling goes on; 16 or more
    // triggers the comparison at once.
    const bool whole = got.size() >= std::size(kEchoPattern);
    if (!whole && !m_timeOut.HasExpired()) return;
    if (got.empty()) return Finish(Outcome::kNothing);
    const auto [pattern, back] =
        std::mismatch(std::begin(kEchoPattern), std::end(kEchoPattern), got.begin(), got.end());
    // Bytes beyond the pattern's length are ignored, so a full match of the first 16 counts as
    // echoed.
    if (pattern == std::end(kEchoPattern)) return Finish(Outcome::kEchoed);
    // If fewer bytes came back and all of them matched, mismatch stops at the end of got: 10
    // correct bytes give firstDifference 10, the first missing one.
    m_result.firstDifference = static_cast<int32_t>(pattern - std::begin(kEchoPattern));
    Finish(Outcome::kGarbled);
}

bool cmcEchoTest::ReadArrived(std::vector<uint8_t>& into) {
    uint8_t buffer[kEchoReadChunk];
    for (;;) {
        const int32_t count = m_line->Read(buffer, kEchoReadChunk);
        if (count < 0) return false;
        into.insert(into.end(), buffer, buffer + count);
        // A read that fills the whole chunk may have left more waiting, so the loop reads again; a
        // shorter read, including 0, ends it.
        if (count < kEchoReadChunk) return true;
    }
}

void cmcEchoTest::Finish(Outcome outcome) {
    // The line is closed before the completion runs, so the completion can open the port again.
    m_line.reset();
    m_state = State::kIdle;
    m_task->SetInterval(-1);
    m_result.outcome = outcome;
    Completion completion = std::move(m_completion);
    m_completion = nullptr;
    // The completion may start the next test or destroy this one.
    const datResult result = m_result;
    if (completion) completion(result);
}
