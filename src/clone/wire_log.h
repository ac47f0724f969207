#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/serial_line.h"

// The wire log: every byte that crosses the serial line, each way, with the millisecond it moved,
// grouped into the clone protocol's frames, one frame a line. A person reads it to see what the
// program and the radio said; a script splits each line on blanks. The format:
//
//   # ktv818x wire log 1
//     TIME DIR WHAT NAME=VALUE ... | BYTES
//
// TIME is milliseconds since the log's first line; DIR is TX (program to radio), RX (radio to
// program) or -- (the port itself). A port line's WHAT is open, open-failed, settings,
// read-failed, write-failed or close. A frame line's WHAT names the frame by its command
// (model-request E0, model-reply E1, read-request E2, write-request E3, data E4, end E5,
// write-answer E6, speed-change E8, frame for any other), or is raw (bytes outside any frame) or
// partial (a frame the port closed on, or one too long to be a frame). BYTES are the bytes
// exactly as they crossed, in hexadecimal, and bytes=N counts them. The frame's other fields:
//   cmd=E4         the command byte
//   pre=12         extra FE bytes before the frame's own two
//   head=bad       the address bytes are not the direction's (EE EF to the radio, EF EE back)
//   words=3338,0000  the model words of E0 to E3, E8 and E1; info=48 the length of E1's block
//   addr=0010 len=16 sum=ok   a data frame's address, length and whether its checksum holds
//   count=47 maker=ok        an end frame's frame count and whether it carries the maker name
//   status=00      the radio's answer to a write
//   text=bad       the frame's text is not what the driver accepts (odd, not upper-case hex,
//                  of the wrong length)
// The cable echoes what the program sends, so the RX side first carries that echo: the log
// compares it with what was sent and, instead of repeating the bytes, gives each TX line
//   echo=ok | echo=none (nothing came back) | echo=part got=N (only N bytes came back)
//   echo=bad at=I sent=XX got=YY wrong=N (byte I, from 0, came back as YY; N bytes differ)
// A TX line is written once its echo is complete, or when the port closes.
class cmcWireLog {
public:
    using Sink = std::function<void(const std::string& line)>;

    cmcWireLog(cmcClock& clock, Sink sink);

    void Opened(int32_t port, const std::string& device);
    void OpenFailed(int32_t port, const datPortProblem& problem);
    void Configured(const datLineSettings& settings);
    void Sent(const uint8_t* bytes, int32_t count);
    void Received(const uint8_t* bytes, int32_t count);
    void ReadFailed();
    void WriteFailed();
    // Writes what is still held: the TX lines whose echo did not come, an unfinished frame.
    void Closed();

    // The first line of every wire log.
    static constexpr const char* kHeader = "# ktv818x wire log 1";

private:
    // A frame (or a run of raw bytes) the program sent, waiting for its echo.
    struct Outgoing {
        uint32_t time = 0;
        std::vector<uint8_t> bytes;
        bool complete = false;  // its FD was sent (a raw run: the write ended)
        bool raw = false;
        size_t echoed = 0;  // bytes of it that came back
        int32_t wrong = 0;  // of those, how many differ
        int32_t firstWrong = -1;
        uint8_t firstGot = 0;
    };
    // A frame (or raw run) being assembled from received bytes.
    struct Assembly {
        uint32_t time = 0;
        std::vector<uint8_t> bytes;
        bool raw = false;
        bool onlyStarts = false;  // every byte so far is FE: a frame's preamble
    };

    void TakeSent(uint8_t byte, uint32_t now);
    void TakeReceived(uint8_t byte, uint32_t now);
    // Writes the sent frames at the front whose echo is complete; with all, every one.
    void WriteSent(bool all);
    void WriteReceived(Assembly& assembly, bool partial);
    void Write(uint32_t time, const char* direction, const std::string& what,
               const std::string& fields, const std::vector<uint8_t>& bytes);
    void WritePort(const std::string& what, const std::string& fields);
    uint32_t Now();

    cmcClock& m_clock;
    Sink m_sink;
    bool m_started = false;
    uint32_t m_start = 0;
    std::deque<Outgoing> m_sent;  // in the order sent; the front is the oldest not yet written
    Assembly m_received;
    bool m_readFailed = false;
    bool m_writeFailed = false;
};
