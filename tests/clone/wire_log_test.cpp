/*
 * Checks the wire log, which turns the bytes sent and received on the clone line into one text
 * line per frame or per run of loose bytes, each stamped with the manual clock's time. Sent bytes
 * are held until their echo comes back through Received, so each TX line also reports how well the
 * echo matched. The fixture collects every written line through the log's callback. Lines drops
 * the header and the time column so that tests can compare the rest.
 */
#include "clone/wire_log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/manual_scheduler.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes WireJoin(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes WireText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

Bytes WireStarts(int count) {
    // Each start byte is 0xFE; the log counts the first two starts as the frame's head and reports
    // only the rest as pre.
    return Bytes(static_cast<size_t>(count), 0xFE);
}

// Fourteen starts and eight more bytes make 22 bytes, and the log expects pre=12 because the two
// head starts are not counted.
const Bytes kWireModelRequest =
    WireJoin({WireStarts(14), {0xEE, 0xEF, 0xE0, 0x33, 0x38, 0x00, 0x00, 0xFD}});

// A model reply with a 48-byte info block whose first byte is its length.
Bytes WireModelReply() {
    // Forty-eight filler bytes, with the length in front, make the reply 9 + 48 + 1 = 58 bytes, as
    // the RX line states.
    Bytes info(48, 0x20);
    info[0] = 48;
    return WireJoin({{0xFE, 0xFE, 0xEF, 0xEE, 0xE1, 0x33, 0x38, 0x00, 0x01}, info, {0xFD}});
}

// The fields of a line between its WHAT and its bytes.
std::string WireFields(const std::string& line) {
    // When the line has no bar, find returns npos and substr returns the whole line.
    const size_t bar = line.find(" |");
    return line.substr(0, bar);
}

class WireLogTest : public testing::Test {
protected:
    void Send(const Bytes& bytes) { m_log.Sent(bytes.data(), static_cast<int32_t>(bytes.size())); }
    void Receive(const Bytes& bytes) {
        m_log.Received(bytes.data(), static_cast<int32_t>(bytes.size()));
    }
    // The lines written so far after the header, each without its time.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (size_t i = 1; i < m_lines.size(); ++i)
            lines.push_back(m_lines[i].substr(9));
        return lines;
    }

    ManualScheduler m_clock;
    std::vector<std::string> m_lines;
    // The log writes through this callback, so m_lines grows as soon as each event is logged.
    cmcWireLog m_log{m_clock, [this](const std::string& line) { m_lines.push_back(line); }};
};

TEST_F(WireLogTest, AModelExchangeIsOneLineEachWayWithTheEchoFoldedIntoTheRequest) {
    m_log.Opened(9, "/dev/pts/3");
    m_clock.Sleep(100);
    Send(kWireModelRequest);
    m_clock.Sleep(23);
    // The echo arrives in two reads; only then is the request written, at the time it was sent.
    Receive(Bytes(kWireModelRequest.begin(), kWireModelRequest.begin() + 5));
    // Only two lines exist at this point: the header and the open line.
    EXPECT_EQ(m_lines.size(), 2u) << "the request waits for its whole echo";
    Receive(WireJoin(
        {Bytes(kWireModelRequest.begin() + 5, kWireModelRequest.end()), WireModelReply()}));
    m_clock.Sleep(7);
    m_log.Closed();
    ASSERT_EQ(m_lines.size(), 5u);
    EXPECT_EQ(m_lines[0], cmcWireLog::kHeader);
    EXPECT_EQ(m_lines[1], "       0 -- open port=9 device=/dev/pts/3");
    EXPECT_EQ(m_lines[2],
              "     100 TX model-request cmd=E0 pre=12 words=3338,0000 bytes=22 echo=ok | FE FE FE "
              "FE FE FE FE FE FE FE FE FE FE FE EE EF E0 33 38 00 00 FD");
    EXPECT_EQ(WireFields(m_lines[3]),
              "     123 RX model-reply cmd=E1 words=3338,0001 info=48 bytes=58");
    // The close comes 7 after the reply: 123 + 7 = 130.
    EXPECT_EQ(m_lines[4], "     130 -- close");
}

TEST_F(WireLogTest, ReceivedFramesAreNamedAndJudgedAsTheDriverJudgesThem) {
    struct Case {
        const char* name;
        Bytes frame;
        const char* fields;
    };
    // Each case changes one thing from a well-formed frame: a checksum digit, the letter case, the
    // digit count, the length field while the data stays the same, the maker text, or the address
    // order in the head.
    const Case cases[] = {
        {"data", WireJoin({{0xFE, 0xFE, 0xEF, 0xEE, 0xE4}, WireText("0010020A0BD9"), {0xFD}}),
         "RX data cmd=E4 addr=0010 len=2 sum=ok bytes=18"},
        {"bad checksum",
         WireJoin({{0xFE, 0xFE, 0xEF, 0xEE, 0xE4}, WireText("0010020A0BD8"), {0xFD}}),
         "RX data cmd=E4 addr=0010 len=2 sum=bad bytes=18"},
        {"lower case", WireJoin({{0xFE, 0xFE, 0xEF, 0xEE, 0xE4}, WireText("0010020a0bd9"), {0xFD}}),
         "RX data cmd=E4 text=bad bytes=18"},
        {"odd digits", WireJoin({{0xFE, 0xFE, 0xEF, 0xEE, 0xE4}, WireText("0010020A0BD"), {0xFD}}),
         "RX data cmd=E4 text=bad bytes=17"},
        {"length lies",
         WireJoin({{0xFE, 0xFE, 0xEF, 0xEE, 0xE4}, WireText("0010030A0BD9"), {0xFD}}),
         "RX data cmd=E4 text=bad bytes=18"},
        {"end", WireJoin({{0xFE, 0xFE, 0xEF, 0xEE, 0xE5}, WireText("Orva Inc.47"), {0xFD}}),
         "RX end cmd=E5 count=47 maker=ok bytes=17"},
        {"misspelt end",
         WireJoin({{0xFE, 0xFE, 0xEF, 0xEE, 0xE5}, WireText("Orva Ink.47"), {0xFD}}),
         "RX end cmd=E5 count=47 maker=bad bytes=17"},
        {"write answer",
         {0xFE, 0xFE, 0xEF, 0xEE, 0xE6, 0x01, 0xFD},
         "RX write-answer cmd=E6 status=01 bytes=7"},
        {"program's address",
         {0xFE, 0xFE, 0xEE, 0xEF, 0xE6, 0x00, 0xFD},
         "RX write-answer cmd=E6 head=bad status=00 bytes=7"},
        {"unknown command", {0xFE, 0xFE, 0xEF, 0xEE, 0xE9, 0xFD}, "RX frame cmd=E9 bytes=6"},
        {"too short", {0xFE, 0xFE, 0xFD}, "RX frame head=bad bytes=3"},
    };
    // m_lines is cleared before each frame so that exactly one line per frame can be checked;
    // substr(9) drops the time.
    m_log.Opened(9, "/dev/pts/3");
    for (const Case& each : cases) {
        m_lines.clear();
        Receive(each.frame);
        ASSERT_EQ(m_lines.size(), 1u) << each.name;
        EXPECT_EQ(WireFields(m_lines.back()).substr(9), each.fields) << each.name;
    }
}

TEST_F(WireLogTest, EachTxLineSaysWhatOfItsEchoCameBack) {
    const Bytes request = {0xFE, 0xFE, 0xEE, 0xEF, 0xE2, 0x33, 0x38, 0x00, 0x00, 0xFD};
    // Altered at byte 7, then whole, then partly, then not at all before the port closes.
    Send(request);
    Bytes altered = request;
    altered[7] = 0x55;
    // The byte at index 7 was 00 and came back as 55, so the line reports the position, both
    // values and one wrong byte.
    Receive(altered);
    Send(request);
    Receive(request);
    Send(request);
    Receive(Bytes(request.begin(), request.begin() + 4));
    // This last request gets no echo before Closed, so the close writes it with echo=none.
    Send(request);
    m_log.Closed();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    const char* const echoes[] = {"echo=bad at=7 sent=00 got=55 wrong=1", "echo=ok",
                                  "echo=part got=4", "echo=none"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(WireFields(lines[i]),
                  std::string("TX read-request cmd=E2 words=3338,0000 bytes=10 ") + echoes[i]);
    }
    EXPECT_EQ(lines[4], "-- close");
}

TEST_F(WireLogTest, FramesSplitAcrossWritesAndReadsAreStillOneLine) {
    // Fifty starts, a three-byte head, ten text digits and the end byte make 64 bytes, cut into
    // ten pieces of at most seven.
    const Bytes frame =
        WireJoin({WireStarts(50), {0xEE, 0xEF, 0xE4}, WireText("02F0010A03"), {0xFD}});
    for (size_t at = 0; at < frame.size(); at += 7) {
        const Bytes piece(frame.begin() + static_cast<long>(at),
                          frame.begin() + static_cast<long>(std::min(at + 7, frame.size())));
        // Each piece is sent and echoed before the next one, so both the held request and its echo
        // grow across calls.
        Send(piece);
        Receive(piece);
    }
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(WireFields(lines[0]),
              "TX data cmd=E4 pre=48 addr=02F0 len=1 sum=ok bytes=64 echo=ok");
}

TEST_F(WireLogTest, BytesOutsideFramesAreRawAndAFrameCutShortIsPartial) {
    const Bytes pattern = {0x55, 0xAA, 0x00, 0xFF};
    // Bytes that never start a frame are logged raw, but their echo is still matched.
    Send(pattern);
    Receive(pattern);
    // Noise before a frame, then a frame the port closes on.
    Receive({0x11, 0x22, 0xFE, 0xFE, 0xEF, 0xEE, 0xE1, 0x33});
    m_log.Closed();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "TX raw bytes=4 echo=ok | 55 AA 00 FF");
    EXPECT_EQ(lines[1], "RX raw bytes=2 | 11 22");
    EXPECT_EQ(lines[2], "RX partial bytes=6 | FE FE EF EE E1 33");
}

TEST_F(WireLogTest, PortEventsNameTheirCause) {
    datPortProblem problem;
    problem.kind = PortProblem::kPermission;
    problem.device = "/dev/ttyUSB0";
    problem.systemError = 13;
    m_log.OpenFailed(17, problem);
    datLineSettings settings;
    settings.baud = 38400;
    // Only the baud is set; the other fields keep their defaults, which the log is expected to
    // show as 8 data bits, no parity and one stop bit.
    m_log.Configured(settings);
    m_log.ReadFailed();
    // The second failure is dropped, so a read that keeps failing cannot flood the log.
    m_log.ReadFailed();
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 3u) << "a failing read is logged once";
    EXPECT_EQ(lines[0], "-- open-failed port=17 device=/dev/ttyUSB0 problem=permission error=13");
    EXPECT_EQ(lines[1], "-- settings baud=38400 bits=8 parity=N stop=1");
    EXPECT_EQ(lines[2], "-- read-failed");
}

}  // namespace
