// The wire log of real clone operations through the POSIX serial backend, against the radio
// simulator on a pseudo-terminal: what it holds must be exactly what crossed the line.
#include "clone/wire_trace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "clone/clone_driver.h"
#include "clone/clone_ranges.h"
#include "clone/line_profile.h"
#include "platform/clock.h"
#include "platform/event_loop.h"
#include "platform/forwarding_line.h"
#include "platform/posix_serial.h"
#include "support/radio_sim_process.h"
#include "support/test_paths.h"

namespace {

// The same number goes to the simulator process and to every ConfigureCloneLine call, so each
// clone operation opens the port that the simulator serves.
constexpr int kTracePort = 9;
// This limit applies to each RunUntil call on its own, so each of the three operations gets up to
// a minute.
constexpr uint32_t kTraceOperationLimitMs = 60000;

// Counts the bytes every line of the system's backend moves, as the wire sees them.
class CountingBackend : public cmcSerialBackend {
public:
    // The real line is wrapped so that its traffic is counted; when the system backend fails, its
    // null line and the problem it set are passed on unchanged.
    std::unique_ptr<cmcSerialLine> Open(int32_t port, datPortProblem& problem) override {
        std::unique_ptr<cmcSerialLine> line = m_system.Open(port, problem);
        if (!line) return line;
        return std::make_unique<Counted>(std::move(line), *this);
    }

    // These totals grow across every line opened through this backend, so after the test they
    // cover both reads and the write together.
    int64_t written = 0;
    int64_t read = 0;

private:
    class Counted : public cmcForwardingLine {
    public:
        Counted(std::unique_ptr<cmcSerialLine> line, CountingBackend& counts)
            : cmcForwardingLine(std::move(line)), m_counts(counts) {}
        // Only a positive count is added, so a failed or empty read leaves the total as it was.
        int32_t Read(uint8_t* buffer, int32_t length) override {
            const int32_t count = cmcForwardingLine::Read(buffer, length);
            if (count > 0) m_counts.read += count;
            return count;
        }
        int32_t Write(const uint8_t* bytes, int32_t length) override {
            const int32_t count = cmcForwardingLine::Write(bytes, length);
            if (count > 0) m_counts.written += count;
            return count;
        }

    private:
        CountingBackend& m_counts;
    };

    // The real POSIX backend opens each port; this class only counts the bytes.
    cmcPosixSerialBackend m_system;
};

// What a wire log holds: the bytes of its TX and RX lines, and the TX bytes whose echo came.
struct WireTotals {
    int64_t sent = 0;
    int64_t received = 0;
    int64_t echoed = 0;
    int32_t dataFrames = 0;
    int32_t badLines = 0;  // partial frames, bad checksums, bad echoes
};

// Each log line is read as a time, a direction and a kind, followed by key=value words. For
// example, a TX line with bytes=5 and echo=ok adds 5 to both sent and echoed.
WireTotals Totals(const std::string& path) {
    WireTotals totals;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string time;
        std::string direction;
        std::string what;
        words >> time >> direction >> what;
        int64_t bytes = 0;
        bool echoOk = false;
        for (std::string word; words >> word;) {
            if (word.rfind("bytes=", 0) == 0) bytes = std::stoll(word.substr(6));
            if (word == "echo=ok") echoOk = true;
            // Each bad mark counts on its own, so a line marked both sum=bad and echo=bad adds 2.
            if (word == "sum=bad" || word.rfind("echo=bad", 0) == 0) ++totals.badLines;
        }
        if (what == "partial") ++totals.badLines;
        if (direction == "TX") {
            totals.sent += bytes;
            if (echoOk) totals.echoed += bytes;
        } else if (direction == "RX") {
            totals.received += bytes;
            if (what == "data") ++totals.dataFrames;
        }
    }
    return totals;
}

TEST(WireTraceOverPty, TheLogOfAReadAndAWriteHoldsEveryByteThatCrossedTheLine) {
    TempFolder folder;
    RadioSimProcess sim(folder.path(), kTracePort, {});
    ASSERT_TRUE(sim.IsReady()) << sim.Log();
    cmcSteadyClock clock;
    cmcEventLoop loop(clock);
    CountingBackend counting;
    cmcWireTrace trace(counting, clock);
    const std::string log = (folder / "wire.log").string();
    trace.SetFile(log);
    trace.SetSwitch([] { return true; });
    cmcCloneDrv driver(trace, loop, clock);
    driver.SetModel(0x3338, 0);
    driver.SetImageSize(kImageSize);

    // The code starts as a failure, so an operation whose callback never runs fails the kOk
    // assertion.
    CloneResult code = CloneResult::kPortOpen;
    const auto record = [&code](dst_CDrv_Result& result) { code = result.code; };
    // Each pass runs a full read with a different high flag, and the driver is configured again
    // before each start.
    for (const bool high : {false, true}) {
        ConfigureCloneLine(driver, kTracePort, high, 0x3338);
        ASSERT_TRUE(driver.StartRead(kCloneReadRanges, record));
        ASSERT_TRUE(loop.RunUntil([&] { return !driver.IsBusy(); }, kTraceOperationLimitMs));
        ASSERT_EQ(code, CloneResult::kOk) << sim.Log();
    }
    // The written image is an untouched image of the full size, because only the traffic matters
    // here.
    cmcEeprom image;
    image.SetSize(kImageSize);
    ConfigureCloneLine(driver, kTracePort, false, 0x3338);
    ASSERT_TRUE(driver.StartWrite(image, kCloneWriteNormalRanges, record));
    ASSERT_TRUE(loop.RunUntil([&] { return !driver.IsBusy(); }, kTraceOperationLimitMs));
    ASSERT_EQ(code, CloneResult::kOk) << sim.Log();
    EXPECT_FALSE(trace.Failed());

    const WireTotals totals = Totals(log);
    EXPECT_EQ(totals.sent, counting.written);
    // Everything read from the line is either a reply from the radio or the echo of a sent byte,
    // so the RX bytes plus the echoed TX bytes must match the counted reads.
    EXPECT_EQ(totals.received + totals.echoed, counting.read);
    EXPECT_EQ(totals.echoed, totals.sent) << "every byte sent came back";
    // 0x45D0 is 17872 bytes, which makes 1117 frames of 16 bytes per read, or 2234 frames for the
    // two reads.
    EXPECT_EQ(totals.dataFrames, 2 * (0x45D0 / 16)) << "both reads, every frame";
    EXPECT_EQ(totals.badLines, 0);
}

}  // namespace
