/*
 * Wraps one serial line from the backend. Open parses the settings text, opens the port, sizes and
 * purges its queues and configures it, recording each failure in m_problem. Send appends to
 * m_output and runs the pump, which writes one chunk of at most m_outQueueSize bytes, and only
 * when the system's transmit queue is empty. While output remains, the pump re-arms itself every
 * kPumpDrainIntervalMs. Every line call passes through Noted, which keeps the first error the
 * system named as m_lineFault.
 */
#include "clone/comm.h"

#include <algorithm>

#include "clone/line_settings.h"

cmcComm::cmcComm(cmcSerialBackend& backend, cmcTimerService& timers)
    : m_backend(backend), m_pump(cmcTask::Create(timers)) {
    m_pump->SetCallback([this](cmcTask&) { PumpOutput(); });
}

cmcComm::~cmcComm() {
    Close();
}

bool cmcComm::Open(int32_t port, const std::string& settings) {
    if (IsOpen()) return false;
    m_port = port;
    m_writeFailed = false;
    // Both problems are reset on each open attempt, so OpenProblem and LineFault describe this
    // attempt.
    m_problem = datPortProblem{};
    m_problem.port = port;
    m_lineFault = datPortProblem{};
    if (!ApplyLineSettings(settings, m_settings)) {
        m_problem.kind = PortProblem::kSetup;
        return false;
    }
    m_line = m_backend.Open(port, m_problem);
    if (!m_line) return false;
    // A failure here returns with m_line still set, so the port stays open until Close.
    if (!m_line->SetQueueSizes(m_inQueueSize, m_outQueueSize) || !m_line->Purge()) {
        m_problem.kind = PortProblem::kSetup;
        return false;
    }
    if (!m_line->Configure(m_settings)) {
        m_problem.kind = PortProblem::kSetup;
        Close();
        return false;
    }
    return true;
}

void cmcComm::Close() {
    m_pump->SetInterval(-1);
    m_line.reset();
    m_output.Reset();
    m_writeFailed = false;
}

void cmcComm::Send(const uint8_t* bytes, int32_t length) {
    if (!IsOpen()) return;
    // The pump is stopped while appending, re-armed at 0, then run at once, so a chunk goes out
    // immediately when the transmit queue is empty.
    m_pump->SetInterval(-1);
    m_output.Append(bytes, length);
    m_pump->SetInterval(0);
    PumpOutput();
}

void cmcComm::PumpOutput() {
    int32_t next = -1;
    if (IsOpen()) {
        // With 2500 bytes buffered and a 1024-byte queue, three passes write 1024, 1024 and 452
        // bytes; the first two drop their chunk and re-arm the pump.
        const int32_t n = std::min(m_output.Size(), static_cast<int32_t>(m_outQueueSize));
        if (OutQueueCount() != 0) {
            next = kPumpDrainIntervalMs;
        } else {
            const int32_t written = Noted(m_line->Write(m_output.Data(), n));
            if (written < n) {
                // The bytes stay buffered and the pump stops; the driver ends the operation.
                m_writeFailed = true;
            } else if (m_output.Size() > n) {
                m_output.DropFront(n);
                next = kPumpDrainIntervalMs;
            } else {
                m_output.Resize(0);
            }
        }
    }
    // next stays -1 when the line is closed, after a short write, or once the buffer is empty, and
    // in each of these cases the pump stops.
    m_pump->SetInterval(next);
}

int32_t cmcComm::Read(uint8_t* buffer, int32_t length) {
    if (!IsOpen()) return 0;
    const int32_t n = std::min(InQueueCount(), length);
    if (n <= 0) return 0;
    // A failing read is noted and counted as 0 bytes.
    return std::max(Noted(m_line->Read(buffer, n)), 0);
}

int32_t cmcComm::InQueueCount() {
    return IsOpen() ? std::max(Noted(m_line->InQueueCount()), 0) : 0;
}

int32_t cmcComm::OutQueueCount() {
    return IsOpen() ? std::max(Noted(m_line->OutQueueCount()), 0) : 0;
}

int32_t cmcComm::Noted(int32_t result) {
    // Only the first named failure is kept; it copies the open problem, so the port and device
    // stay in the fault.
    if (result < 0 && m_lineFault.kind == PortProblem::kNone && m_line->LastError() != 0) {
        m_lineFault = m_problem;
        m_lineFault.kind = PortProblem::kOther;
        m_lineFault.systemError = m_line->LastError();
    }
    return result;
}
