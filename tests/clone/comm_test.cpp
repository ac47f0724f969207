/*
 * Exercises cmcComm against a fake serial backend and a manually advanced scheduler, so timing is
 * simulated and no hardware is needed. Open parses a settings text into line settings. Send hands
 * bytes to a pump that feeds the backend in chunks as the scheduler ticks. Read takes only bytes
 * already delivered. Problems are kept as state: a setup or device problem from Open, a
 * write-failed flag that lasts until Close, and a first line fault held until the next Open. Tests
 * move time with Advance, then inspect what the fake recorded: opens, write sizes, queue depth at
 * each write and bytes on the wire.
 */
#include "clone/comm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "support/fake_serial.h"
#include "support/manual_scheduler.h"

namespace {

class CommTest : public testing::Test {
protected:
    // Members are built in declaration order, so the scheduler exists before the fake backend that
    // takes it, and both exist before m_comm, which takes both.
    ManualScheduler m_scheduler;
    FakeSerialBackend m_serial{m_scheduler};
    cmcComm m_comm{m_serial, m_scheduler};
};

TEST_F(CommTest, OpenAppliesTheSettingsAndRefusesASecondOpen) {
    ASSERT_TRUE(m_comm.Open(3, "38400,N,8,1"));
    EXPECT_TRUE(m_comm.IsOpen());
    EXPECT_EQ(m_comm.PortNumber(), 3);
    ASSERT_EQ(m_serial.opens.size(), 1u);
    const datLineSettings& line = m_serial.opens[0].settings;
    EXPECT_EQ(line.baud, 38400u);
    EXPECT_EQ(line.dataBits, 8);
    EXPECT_EQ(line.parity, 0);
    EXPECT_EQ(line.stopBits, 0);
    EXPECT_EQ(line.flags1, 0x81);  // raw, no parity check, no flow control, DTR off
    EXPECT_EQ(line.flags2, 0x10);  // RTS on, no XON/XOFF
    EXPECT_EQ(line.eofChar, 0xFD);
    EXPECT_EQ(line.eventChar, 0xFE);

    // A second Open fails and leaves the first untouched: the port, the baud and the count of
    // backend opens stay as they were.
    EXPECT_FALSE(m_comm.Open(4, "9600,N,8,1"));
    EXPECT_TRUE(m_comm.IsOpen());
    EXPECT_EQ(m_comm.PortNumber(), 3);
    EXPECT_EQ(m_comm.LineSettings().baud, 38400u);
    EXPECT_EQ(m_serial.opens.size(), 1u);
}

TEST_F(CommTest, SettingsTextFieldsFollowTheirRules) {
    struct Case {
        const char* text;
        uint32_t baud;
        uint8_t dataBits;
        uint8_t stopBits;
        uint8_t parity;
        bool parityCheck;
    };
    // Out-of-range data bits are clamped, so 9 gives 8 and 3 gives 4. Stop bits 1, 1.5 and 2 map
    // to 0, 1 and 2, and 1.50 is not matched, so it gives 0. Parity letters ignore case: N gives
    // 0, O gives 1, E gives 2 with the check flag set, and an unknown letter gives no parity.
    const Case cases[] = {
        {"9600,n,8,1", 9600, 8, 0, 0, false},  {"9600,N,9,1.5", 9600, 8, 1, 0, false},
        {"9600,N,3,2", 9600, 4, 2, 0, false},  {"9600,N,7,1.50", 9600, 7, 0, 0, false},
        {"19200,E,7,1", 19200, 7, 0, 2, true}, {"4800,o,8,2", 4800, 8, 2, 1, true},
        {"9600,X,8,1", 9600, 8, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(m_comm.Open(1, c.text));
        const datLineSettings& line = m_comm.LineSettings();
        EXPECT_EQ(line.baud, c.baud);
        EXPECT_EQ(line.dataBits, c.dataBits);
        EXPECT_EQ(line.stopBits, c.stopBits);
        EXPECT_EQ(line.parity, c.parity);
        EXPECT_EQ((line.flags1 & kLineParityCheck) != 0, c.parityCheck);
        // Each case closes the port so the next one can open it, since Open on an open port fails.
        m_comm.Close();
    }
    // Missing stop bits, empty text, a zero baud and a non-numeric baud all fail as a setup
    // problem and leave the port closed.
    for (const char* bad : {"9600,N,8", "", "0,N,8,1", "fast,N,8,1"}) {
        EXPECT_FALSE(m_comm.Open(1, bad)) << bad;
        EXPECT_FALSE(m_comm.IsOpen());
        EXPECT_EQ(m_comm.OpenProblem().kind, PortProblem::kSetup);
    }
}

TEST_F(CommTest, SendPumpsChunksOf1024OnlyIntoAnEmptyTransmitQueue) {
    // With paced set, the test expects bytes to leave at line speed, so the transmit queue empties
    // only as simulated time passes.
    m_serial.paced = true;
    ASSERT_TRUE(m_comm.Open(1, "38400,N,8,1"));
    std::vector<uint8_t> bytes(2500);
    std::iota(bytes.begin(), bytes.end(), 0);
    m_comm.Send(bytes.data(), static_cast<int32_t>(bytes.size()));
    // Only 1024 of the 2500 bytes go out at once, yet PendingOutput counts all of them, including
    // those still held back in cmcComm.
    EXPECT_EQ(m_serial.writes, (std::vector<int32_t>{1024}));  // the first chunk at once
    EXPECT_EQ(m_comm.PendingOutput(), 2500);

    // Until the last byte is on the wire, something is pending.
    for (;;) {
        // Pending is read before the wire is checked, so every reading taken while bytes were
        // still missing must be above zero.
        const int32_t pending = m_comm.PendingOutput();
        if (m_serial.wire.size() == bytes.size()) break;
        ASSERT_GT(pending, 0) << m_serial.wire.size() << " bytes on the wire";
        // A bound on simulated time, so a stalled pump fails the test instead of looping forever.
        ASSERT_LT(m_scheduler.Elapsed(), 10000u);
        m_scheduler.Advance(1);
    }
    EXPECT_EQ(m_comm.PendingOutput(), 0);
    // 1024 + 1024 + 452 = 2500. A queue depth of 0 at every write shows that no chunk was written
    // while earlier bytes were still queued.
    EXPECT_EQ(m_serial.writes, (std::vector<int32_t>{1024, 1024, 452}));
    EXPECT_EQ(m_serial.queueAtWrite, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(m_serial.wire, bytes);
    // 2500 bytes at 3840 bytes per second, plus at most one pump period per chunk.
    EXPECT_GE(m_scheduler.Elapsed(), 651u);
    // The 3840 bytes per second is 38400 baud over 10 bits per byte: a start bit, eight data bits
    // and a stop bit. 2500 / 3840 s rounds to 651 ms, and the three chunks allow three pump
    // periods on top.
    EXPECT_LE(m_scheduler.Elapsed(), 651u + 3 * kPumpDrainIntervalMs);
    EXPECT_FALSE(m_comm.WriteFailed());
}

TEST_F(CommTest, AShortWriteSetsTheFlagUntilClose) {
    // The fake accepts only 10 of the 100 bytes, which makes a short write.
    m_serial.writeLimit = 10;
    ASSERT_TRUE(m_comm.Open(1, "9600,N,8,1"));
    const std::vector<uint8_t> bytes(100, 0xFE);
    m_comm.Send(bytes.data(), 100);
    EXPECT_TRUE(m_comm.WriteFailed());
    m_scheduler.Advance(100);
    // After the short write no further chunk is tried, even after 100 ms.
    EXPECT_EQ(m_serial.writes.size(), 1u);  // the pump stopped
    m_comm.Close();
    EXPECT_FALSE(m_comm.WriteFailed());
    EXPECT_EQ(m_comm.PendingOutput(), 0);
}

TEST_F(CommTest, ALineThatBreaksKeepsItsFirstSystemErrorUntilTheNextOpen) {
    ASSERT_TRUE(m_comm.Open(4, "9600,N,8,1"));
    EXPECT_EQ(m_comm.LineFault().kind, PortProblem::kNone);
    m_serial.Deliver({1, 2, 3});
    // From here on, the fake reports system error 22 on the line.
    m_serial.brokenError = 22;
    uint8_t buffer[8] = {};
    // The driver still sees a line that has nothing for it, and ends by its own time-outs.
    EXPECT_EQ(m_comm.Read(buffer, 8), 0);
    EXPECT_EQ(m_comm.PendingOutput(), 0);
    // A later error 5 must not replace the 22 already kept.
    m_serial.brokenError = 5;
    m_comm.Send(buffer, 8);
    EXPECT_TRUE(m_comm.WriteFailed());
    EXPECT_EQ(m_comm.LineFault().kind, PortProblem::kOther);
    EXPECT_EQ(m_comm.LineFault().port, 4);
    EXPECT_EQ(m_comm.LineFault().systemError, 22);

    m_comm.Close();
    m_serial.brokenError = 0;
    // Reopening clears the held line fault.
    ASSERT_TRUE(m_comm.Open(4, "9600,N,8,1"));
    EXPECT_EQ(m_comm.LineFault().kind, PortProblem::kNone);
}

TEST_F(CommTest, AClosedPortDoesNothing) {
    uint8_t buffer[8] = {};
    // On a port that was never opened, every call is a no-op, and Close is allowed too.
    m_comm.Send(buffer, 8);
    m_serial.Deliver({1, 2, 3});
    EXPECT_EQ(m_comm.Read(buffer, 8), 0);
    EXPECT_EQ(m_comm.InQueueCount(), 0);
    EXPECT_EQ(m_comm.OutQueueCount(), 0);
    EXPECT_EQ(m_comm.PendingOutput(), 0);
    EXPECT_TRUE(m_serial.writes.empty());
    m_comm.Close();
    EXPECT_FALSE(m_comm.IsOpen());

    // When the device does not exist, Open reports kNoDevice and keeps the port number that was
    // asked for.
    m_serial.portExists = false;
    EXPECT_FALSE(m_comm.Open(7, "9600,N,8,1"));
    EXPECT_EQ(m_comm.OpenProblem().kind, PortProblem::kNoDevice);
    EXPECT_EQ(m_comm.OpenProblem().port, 7);
}

TEST_F(CommTest, ReadTakesWhatHasArrivedWithoutWaiting) {
    // With echo off, only the delivered bytes reach the input queue.
    m_serial.echo = false;
    ASSERT_TRUE(m_comm.Open(1, "9600,N,8,1"));
    m_serial.Deliver({0xFE, 0xFE, 0xEF, 0xEE, 0xE6, 0x00, 0xFD});
    EXPECT_EQ(m_comm.InQueueCount(), 7);
    uint8_t buffer[4] = {};
    // Read copies up to the buffer size in arrival order, so the fourth byte delivered, 0xEE,
    // lands in buffer[3].
    EXPECT_EQ(m_comm.Read(buffer, 4), 4);
    EXPECT_EQ(buffer[3], 0xEE);
    uint8_t rest[16] = {};
    EXPECT_EQ(m_comm.Read(rest, 16), 3);
    // An empty queue gives 0 at once rather than waiting.
    EXPECT_EQ(m_comm.Read(rest, 16), 0);
}

}  // namespace
