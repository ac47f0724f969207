/*
 * Simulates one serial line on the test clock. The backend holds the receive and transmit queues
 * and a private time that starts at zero on each Open. Every line call first runs Advance, which
 * moves that time forward by the clock's elapsed milliseconds and sends the transmit bytes that
 * are due through Cross. Cross records each byte on the wire, echoes it and hands it to the peer.
 * Destroying the line closes the backend again.
 */
#include "support/fake_serial.h"

#include <algorithm>

class FakeSerialBackend::Line : public cmcSerialLine {
public:
    explicit Line(FakeSerialBackend& backend) : m_backend(backend) {}
    ~Line() override {
        // The backend closes and unsent bytes are dropped, so the next Open succeeds, but received
        // bytes stay readable.
        m_backend.m_open = false;
        m_backend.m_line = nullptr;
        m_backend.m_transmit.clear();
    }

    bool SetQueueSizes(uint32_t, uint32_t) override { return true; }
    bool Purge() override {
        m_backend.m_receive.clear();
        m_backend.m_transmit.clear();
        return true;
    }
    bool Configure(const datLineSettings& settings) override {
        m_settings = settings;
        m_backend.opens.push_back({m_port, settings});
        return true;
    }
    int32_t InQueueCount() override {
        if (m_backend.brokenError) return -1;
        m_backend.Advance();
        return static_cast<int32_t>(m_backend.m_receive.size());
    }
    int32_t OutQueueCount() override {
        if (m_backend.brokenError) return -1;
        m_backend.Advance();
        return static_cast<int32_t>(m_backend.m_transmit.size());
    }
    int32_t Read(uint8_t* buffer, int32_t length) override {
        if (m_backend.brokenError) return -1;
        m_backend.Advance();
        int32_t count = 0;
        while (count < length && !m_backend.m_receive.empty()) {
            buffer[count++] = m_backend.m_receive.front();
            m_backend.m_receive.pop_front();
        }
        return count;
    }
    int32_t Write(const uint8_t* bytes, int32_t length) override {
        if (m_backend.brokenError) return -1;
        m_backend.Advance();
        m_backend.writes.push_back(length);
        m_backend.queueAtWrite.push_back(static_cast<int32_t>(m_backend.m_transmit.size()));
        // With writeLimit set, only part of a write is taken, and the caller has to send the rest
        // itself.
        const int32_t taken =
            m_backend.writeLimit >= 0 ? std::min(length, m_backend.writeLimit) : length;
        // An empty queue restarts the schedule one byte time from now; a non-empty one keeps its
        // own schedule.
        if (m_backend.m_transmit.empty()) m_backend.m_nextLeaveMs = m_backend.m_nowMs + ByteMs();
        m_backend.m_transmit.insert(m_backend.m_transmit.end(), bytes, bytes + taken);
        // With pacing off, this sends the new bytes at once, so their echo is readable right after
        // Write returns.
        m_backend.Advance();
        return taken;
    }

    int LastError() const override { return m_backend.brokenError; }

    int32_t m_port = 0;
    datLineSettings m_settings;

    // Ten bits per byte: at 9600 baud a byte takes 10000 / 9600 ≈ 1.04 ms. The max guards against
    // a baud of 0 before Configure.
    double ByteMs() const { return 10000.0 / std::max<uint32_t>(m_settings.baud, 1); }

private:
    FakeSerialBackend& m_backend;
};

std::unique_ptr<cmcSerialLine> FakeSerialBackend::Open(int32_t port, datPortProblem& problem) {
    problem = datPortProblem{};
    problem.port = port;
    if (!portExists) {
        problem.kind = PortProblem::kNoDevice;
        return nullptr;
    }
    if (m_open) {
        problem.kind = PortProblem::kBusy;
        return nullptr;
    }
    auto line = std::make_unique<Line>(*this);
    line->m_port = port;
    m_open = true;
    // Private time counts from the moment of opening, so earlier clock time never releases bytes.
    m_lastMs = m_clock.NowMs();
    m_nowMs = 0;
    m_nextLeaveMs = 0;
    m_line = line.get();
    return line;
}

void FakeSerialBackend::Deliver(const std::vector<uint8_t>& bytes) {
    m_receive.insert(m_receive.end(), bytes.begin(), bytes.end());
}

void FakeSerialBackend::Advance() {
    const uint32_t now = m_clock.NowMs();
    // Unsigned subtraction keeps the elapsed time right even when the 32-bit millisecond clock
    // wraps.
    m_nowMs += static_cast<uint32_t>(now - m_lastMs);
    m_lastMs = now;
    // At 1200 baud, three bytes written at time 0 leave at about 8.3, 16.7 and 25 ms, and each
    // departure moves the next one back by one byte time.
    while (m_line != nullptr && !m_transmit.empty() && (!paced || m_nextLeaveMs <= m_nowMs)) {
        const uint8_t byte = m_transmit.front();
        m_transmit.pop_front();
        m_nextLeaveMs += m_line->ByteMs();
        Cross(byte);
    }
}

void FakeSerialBackend::Cross(uint8_t byte) {
    const auto index = static_cast<int32_t>(wire.size());
    wire.push_back(byte);
    if (echo)
        m_receive.push_back(index == corruptEchoAt ? static_cast<uint8_t>(byte ^ 0x55) : byte);
    // The echo goes in before the peer answers, so any reply the peer gives through Deliver comes
    // after the echo in the receive queue.
    if (peer) peer(byte);
}
