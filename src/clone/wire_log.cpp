/*
 * Turns the bytes moved on a serial line into text lines for a sink, grouped into protocol frames.
 * Sent bytes are cut into Outgoing entries by TakeSent and held in m_sent until the received side
 * has echoed them back. TakeReceived first pays off those echoes and only then assembles the
 * radio's own bytes in m_received. WriteSent and WriteReceived turn a held frame into one line:
 * DescribeWireFrame decodes the command and its text, and Write appends the bytes in hex. Now
 * starts the time origin and writes the header on its first call, and every line's time comes
 * through it, so the header comes before any other line.
 */
#include "clone/wire_log.h"

#include <cstring>
#include <iterator>
#include <optional>
#include <tuple>
#include <utility>

#include "clone/clone_frame.h"
#include "clone/hex_text.h"
#include "platform/string_format.h"

namespace {

// A command the log names and decodes like the request frames, by its four words.
constexpr uint8_t kWireSpeedChange = 0xE8;
// The address bytes after FE FE: the program's frames, then the radio's.
constexpr uint8_t kWireProgramAddress[] = {0xEE, 0xEF};
// Used for received frames: the program's address pair with its two bytes swapped.
constexpr uint8_t kWireRadioAddress[] = {0xEF, 0xEE};
// A received frame that grows past this is no frame: it is written as partial and assembly
// starts again.
constexpr size_t kWireLongestFrame = 600;
// Raw bytes are written in runs of at most this many.
constexpr size_t kWireLongestRawRun = 64;

struct WireCommandName {
    uint8_t command;
    const char* name;
};

// Searched in order by WireNameOf.
constexpr WireCommandName kWireCommandNames[] = {
    {kCommandModelRequest, "model-request"},
    {kCommandModelReply, "model-reply"},
    {kCommandReadRequest, "read-request"},
    {kCommandWriteRequest, "write-request"},
    {kCommandData, "data"},
    {kCommandEnd, "end"},
    {kCommandWriteAnswer, "write-answer"},
    {kWireSpeedChange, "speed-change"},
};

// A command missing from the table gets the generic name "frame".
const char* WireNameOf(uint8_t command) {
    for (const WireCommandName& entry : kWireCommandNames) {
        if (entry.command == command) return entry.name;
    }
    return "frame";
}

// Reads exactly four bytes, so callers check the payload first; bytes 33 38 00 00 give "
// words=3338,0000".
std::string WireWords(const uint8_t* bytes) {
    return StringPrintf(" words=%02X%02X,%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
}

// The bytes a data frame's text stands for, as the driver reads them (upper-case digits in pairs),
// or nothing.
std::optional<std::vector<uint8_t>> WireTextBytes(const uint8_t* text, size_t length) {
    // An odd length cannot be read as pairs; an empty text gives an empty vector, not nothing.
    if (length % 2 != 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < length; i += 2) {
        // A pair holding any of a–f is refused whatever HexDigitValue returns for it, so only the
        // upper-case form counts.
        const bool upper =
            (text[i] < 'a' || text[i] > 'f') && (text[i + 1] < 'a' || text[i + 1] > 'f');
        const int high = HexDigitValue(static_cast<char>(text[i]));
        const int low = HexDigitValue(static_cast<char>(text[i + 1]));
        // A negative digit value is taken as "not a hex digit".
        if (!upper || high < 0 || low < 0) return std::nullopt;
        // For example '1','F' gives 0x1F.
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return bytes;
}

std::string WireDataFields(const uint8_t* text, size_t length) {
    const std::optional<std::vector<uint8_t>> bytes = WireTextBytes(text, length);
    // The decoded block is address (2), length (1), data and a checksum byte, so it must be
    // exactly its third byte plus 4 long; a length byte of 0x10 needs 20 bytes, 40 text
    // characters.
    if (!bytes || bytes->size() < 4 || bytes->size() != static_cast<size_t>((*bytes)[2]) + 4)
        return " text=bad";
    // The sum of every byte, checksum included, wraps at 256 and must come to zero.
    uint8_t sum = 0;
    for (const uint8_t byte : *bytes)
        sum = static_cast<uint8_t>(sum + byte);
    // The length is printed in decimal, so 0x10 shows as len=16.
    return StringPrintf(" addr=%02X%02X len=%d sum=%s", (*bytes)[0], (*bytes)[1], (*bytes)[2],
                        sum == 0 ? "ok" : "bad");
}

std::string WireEndFields(const uint8_t* text, size_t length) {
    // An end frame's text is the maker name and then two count characters, which are printed as
    // they are, unchecked.
    const size_t maker = kCloneMakerNameLength;
    if (length != maker + 2) return " text=bad";
    const bool makerOk = std::memcmp(text, kCloneMakerName, maker) == 0;
    return StringPrintf(" count=%c%c maker=%s", text[maker], text[maker + 1],
                        makerOk ? "ok" : "bad");
}

// The WHAT and fields of a whole frame, from its leading FE to its FD.
std::pair<std::string, std::string> DescribeWireFrame(const std::vector<uint8_t>& frame,
                                                      bool fromProgram) {
    // Counts the leading start bytes; a regular frame has two, and any more are reported as pre=.
    size_t starts = 0;
    while (starts < frame.size() && frame[starts] == kFrameStart)
        ++starts;
    std::string fields;
    // The address bytes, the command and the FD at least.
    if (starts + 4 > frame.size()) return {"frame", " head=bad"};
    const uint8_t* body = frame.data() + starts;
    // Two address bytes, the command and the closing byte are not payload; FE FE EE EF E4, 40 text
    // bytes and FD make 46 bytes, so the payload is 46 - 2 - 4 = 40. The check above keeps this
    // from wrapping.
    const size_t payload = frame.size() - starts - 4;  // after the command, before the FD
    const uint8_t command = body[2];
    const uint8_t* text = body + 3;
    fields += StringPrintf(" cmd=%02X", command);
    // Fourteen leading start bytes give pre=12.
    if (starts > 2) fields += StringPrintf(" pre=%zu", starts - 2);
    const uint8_t* address = fromProgram ? kWireProgramAddress : kWireRadioAddress;
    // A frame with only one start byte also counts as a bad head.
    if (starts < 2 || body[0] != address[0] || body[1] != address[1]) fields += " head=bad";
    switch (command) {
        case kCommandModelRequest:
        case kCommandReadRequest:
        case kCommandWriteRequest:
        case kWireSpeedChange:
            // A payload shorter than four bytes adds no words field.
            if (payload >= 4) fields += WireWords(text);
            break;
        case kCommandModelReply:
            // The bytes after the four words: a payload of 52 gives info=48.
            if (payload >= 4) fields += WireWords(text) + StringPrintf(" info=%zu", payload - 4);
            break;
        case kCommandData:
            fields += WireDataFields(text, payload);
            break;
        case kCommandEnd:
            fields += WireEndFields(text, payload);
            break;
        case kCommandWriteAnswer:
            // A write answer must carry exactly one status byte.
            fields += payload == 1 ? StringPrintf(" status=%02X", text[0]) : " text=bad";
            break;
        // Other commands get only their cmd= and head fields.
        default:
            break;
    }
    return {WireNameOf(command), fields};
}

}  // namespace

// The sink gets each finished line without a line end.
cmcWireLog::cmcWireLog(cmcClock& clock, Sink sink) : m_clock(clock), m_sink(std::move(sink)) {}

// The first call fixes the time origin and writes the header, so every time in the log is counted
// from the header.
uint32_t cmcWireLog::Now() {
    if (!m_started) {
        m_started = true;
        m_start = m_clock.NowMs();
        m_sink(kHeader);
    }
    return m_clock.NowMs() - m_start;
}

void cmcWireLog::Opened(int32_t port, const std::string& device) {
    // The failure flags are cleared at each open, so every session reports its first read failure
    // and first write failure.
    m_readFailed = false;
    m_writeFailed = false;
    WritePort("open",
              StringPrintf(" port=%d device=%s", port, device.empty() ? "-" : device.c_str()));
}

void cmcWireLog::OpenFailed(int32_t port, const datPortProblem& problem) {
    // Indexed by problem.kind, so the names must follow that enum's order; a kind past the table
    // is logged as other.
    static constexpr const char* kProblemNames[] = {"none",       "no-device", "busy", "permission",
                                                    "not-serial", "setup",     "other"};
    const size_t kind = static_cast<size_t>(problem.kind);
    WritePort("open-failed",
              StringPrintf(" port=%d device=%s problem=%s error=%d", port,
                           problem.device.empty() ? "-" : problem.device.c_str(),
                           kind < std::size(kProblemNames) ? kProblemNames[kind] : "other",
                           problem.systemError));
}

void cmcWireLog::Configured(const datLineSettings& settings) {
    // Parity 0 to 4 maps to N, O, E, M, S, and anything else to '?'. stopBits 0 shows as 1, 1 as
    // 1.5, and any other value as 2.
    static constexpr char kParities[] = {'N', 'O', 'E', 'M', 'S'};
    WritePort(
        "settings",
        StringPrintf(" baud=%u bits=%d parity=%c stop=%s", settings.baud, settings.dataBits,
                     settings.parity < std::size(kParities) ? kParities[settings.parity] : '?',
                     settings.stopBits == 0   ? "1"
                     : settings.stopBits == 1 ? "1.5"
                                              : "2"));
}

void cmcWireLog::ReadFailed() {
    // std::exchange returns the old flag, so only the first failure since the open writes a line.
    if (!std::exchange(m_readFailed, true)) WritePort("read-failed", "");
}

void cmcWireLog::WriteFailed() {
    if (!std::exchange(m_writeFailed, true)) WritePort("write-failed", "");
}

void cmcWireLog::Sent(const uint8_t* bytes, int32_t count) {
    // One time for the whole write, so every frame started in it shares that time.
    const uint32_t now = Now();
    for (int32_t i = 0; i < count; ++i)
        TakeSent(bytes[i], now);
    // A raw run ends with its write: the program sends such bytes only as a whole.
    if (!m_sent.empty() && m_sent.back().raw) m_sent.back().complete = true;
    // Writes frames whose echo had already come in full while they were still unfinished and are
    // now complete.
    WriteSent(false);
}

void cmcWireLog::TakeSent(uint8_t byte, uint32_t now) {
    // The entry still being filled, if there is one.
    Outgoing* last = m_sent.empty() || m_sent.back().complete ? nullptr : &m_sent.back();
    // A start byte opens a new frame only outside a frame; inside one, as the second FE of FE FE,
    // it joins it.
    const bool startsFrame = byte == kFrameStart && (last == nullptr || last->raw);
    // A frame's start ends the raw run that was open.
    if (last != nullptr && startsFrame) {
        last->complete = true;
        last = nullptr;
    }
    if (last == nullptr) {
        m_sent.push_back(Outgoing{});
        last = &m_sent.back();
        last->time = now;
        // Any other byte outside a frame opens a raw run.
        last->raw = byte != kFrameStart;
    }
    last->bytes.push_back(byte);
    // The end byte closes a frame; a raw run closes only at a start byte or when its write ends.
    if (!last->raw && byte == kFrameEnd) last->complete = true;
}

void cmcWireLog::Received(const uint8_t* bytes, int32_t count) {
    const uint32_t now = Now();
    for (int32_t i = 0; i < count; ++i)
        TakeReceived(bytes[i], now);
    WriteSent(false);
}

void cmcWireLog::TakeReceived(uint8_t byte, uint32_t now) {
    // The echo comes first: the next byte owed belongs to the oldest frame not wholly echoed.
    for (Outgoing& frame : m_sent) {
        // Skips frames already fully echoed; a frame still being sent can be echoed as far as it
        // goes.
        if (frame.echoed == frame.bytes.size()) continue;
        if (byte != frame.bytes[frame.echoed]) {
            // The post-increment is zero only on the first mismatch, so only its position and byte
            // are kept, while wrong counts them all.
            if (frame.wrong++ == 0) {
                frame.firstWrong = static_cast<int32_t>(frame.echoed);
                frame.firstGot = byte;
            }
        }
        // A wrong byte still advances the echo, so one bad byte does not shift the rest: four
        // bytes back with one differing give echo=bad wrong=1.
        ++frame.echoed;
        return;
    }
    // Nothing is owed: what the program sent before this byte has its line first.
    WriteSent(false);
    Assembly& frame = m_received;
    if (byte == kFrameStart) {
        // A frame starts at its first FE; more FE bytes before anything else are its preamble.
        if (!frame.bytes.empty() && !frame.onlyStarts) WriteReceived(frame, true);
        // Only the first start byte sets the frame's time.
        if (frame.bytes.empty()) {
            frame.time = now;
            frame.onlyStarts = true;
        }
        frame.bytes.push_back(byte);
        return;
    }
    // A non-start byte with nothing assembled opens a raw run.
    if (frame.bytes.empty()) {
        frame.time = now;
        frame.raw = true;
    }
    frame.onlyStarts = false;
    frame.bytes.push_back(byte);
    // Only a frame ends at its end byte; raw runs are cut every kWireLongestRawRun bytes, and
    // frames that reach kWireLongestFrame are written as partial.
    if (!frame.raw && byte == kFrameEnd) {
        WriteReceived(frame, false);
    } else if (frame.bytes.size() >= (frame.raw ? kWireLongestRawRun : kWireLongestFrame)) {
        WriteReceived(frame, true);
    }
}

void cmcWireLog::Closed() {
    // On close, every held TX entry is written whatever its echo, then any unfinished received
    // bytes, then the close line.
    WriteSent(true);
    if (!m_received.bytes.empty()) WriteReceived(m_received, true);
    WritePort("close", "");
}

// Stops at the first entry that is not ready, so TX lines keep the order sent even when later
// echoes are done.
void cmcWireLog::WriteSent(bool all) {
    while (!m_sent.empty()) {
        Outgoing& frame = m_sent.front();
        const bool echoed = frame.echoed == frame.bytes.size();
        if (!all && !(frame.complete && echoed)) break;
        std::string what = "raw";
        std::string fields;
        // Only a complete frame is described; an unfinished frame is partial, and a raw run stays
        // raw with no fields.
        if (!frame.raw && frame.complete) {
            std::tie(what, fields) = DescribeWireFrame(frame.bytes, true);
        } else if (!frame.raw) {
            what = "partial";
        }
        std::string echo;
        // No echo outranks a bad one, and a bad echo outranks a short one, so a partly echoed
        // frame with a mismatch shows echo=bad.
        if (frame.echoed == 0) {
            echo = " echo=none";
        } else if (frame.wrong > 0) {
            echo = StringPrintf(" echo=bad at=%d sent=%02X got=%02X wrong=%d", frame.firstWrong,
                                frame.bytes[static_cast<size_t>(frame.firstWrong)], frame.firstGot,
                                frame.wrong);
        } else if (!echoed) {
            echo = StringPrintf(" echo=part got=%zu", frame.echoed);
        } else {
            echo = " echo=ok";
        }
        Write(frame.time, "TX", what,
              fields + StringPrintf(" bytes=%zu", frame.bytes.size()) + echo, frame.bytes);
        m_sent.pop_front();
    }
}

void cmcWireLog::WriteReceived(Assembly& assembly, bool partial) {
    // A raw run stays raw even when it is complete; a frame is described only when it ended at its
    // end byte.
    std::string what = assembly.raw ? "raw" : "partial";
    std::string fields;
    if (!assembly.raw && !partial)
        std::tie(what, fields) = DescribeWireFrame(assembly.bytes, false);
    Write(assembly.time, "RX", what, fields + StringPrintf(" bytes=%zu", assembly.bytes.size()),
          assembly.bytes);
    // Reset so the next byte starts a new assembly.
    assembly = Assembly{};
}

void cmcWireLog::Write(uint32_t time, const char* direction, const std::string& what,
                       const std::string& fields, const std::vector<uint8_t>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // The time is right-aligned in eight columns, and each byte adds a blank and two hex digits:
    // 0A FD ends the line with " | 0A FD".
    std::string line = StringPrintf("%8u %s %s", time, direction, what.c_str()) + fields + " |";
    line.reserve(line.size() + 3 * bytes.size());
    for (const uint8_t byte : bytes) {
        line += ' ';
        line += kDigits[byte >> 4];
        line += kDigits[byte & 0x0F];
    }
    m_sink(line);
}

void cmcWireLog::WritePort(const std::string& what, const std::string& fields) {
    // Port lines carry "--" and no byte section.
    m_sink(StringPrintf("%8u -- %s", Now(), what.c_str()) + fields);
}
