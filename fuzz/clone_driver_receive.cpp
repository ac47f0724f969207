// Whatever the radio sends, the clone driver ends its operation with a result code. The input
// chooses an information exchange, a clone read or a clone write, and then what the radio sends
// after the program's request: a sequence of pieces, each raw bytes or a well-formed frame (data
// frames with their checksum made here, end frames, model replies, write answers), arriving in
// chunks of a size the input chooses. Well-formed frames take the driver past its frame checks
// into whole reads and writes; raw bytes reach every check. Writes and most reads cover a few
// short ranges of the input's choice, as a whole image costs thousands of steps and reaches no
// other code; one read in eight covers the clone ranges, and one none. The line echoes the
// program's bytes as the single-wire cable does.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "clone/clone_driver.h"
#include "clone/clone_frame.h"
#include "clone/clone_ranges.h"
#include "platform/clock.h"
#include "platform/timer_queue.h"

namespace {

// Takes numbers from the front of the input; past its end every number is 0.
class DriverInput {
public:
    DriverInput(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    bool AtEnd() const { return m_at >= m_size; }
    uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    int32_t Word() { return Byte() << 8 | Byte(); }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A stretch of the radio's bytes, the size of the chunks in which it arrives, and whether it
// waits for the program's end frame (as the answer to a write does).
struct RadioPiece {
    std::vector<uint8_t> bytes;
    size_t chunk;
    bool afterEndFrame;
};

void AppendHexDigits(std::vector<uint8_t>& text, uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    text.push_back(static_cast<uint8_t>(kDigits[byte >> 4]));
    text.push_back(static_cast<uint8_t>(kDigits[byte & 0x0F]));
}

void AppendRadioFrame(std::vector<uint8_t>& out, uint8_t command,
                      const std::vector<uint8_t>& body) {
    out.insert(out.end(), {kFrameStart, kFrameStart, 0xEF, 0xEE, command});
    out.insert(out.end(), body.begin(), body.end());
    out.push_back(kFrameEnd);
}

// A run of data frames at consecutive addresses, each holding count bytes that follow from a
// seed, with the checksums right.
void AppendDataFrames(std::vector<uint8_t>& out, DriverInput& input, int32_t& frameCount) {
    int32_t address = input.Word() % (kImageSize + 64);
    const uint8_t count = input.Byte() % 33;
    const int32_t frames = 1 + input.Byte() % 4;
    uint8_t value = input.Byte();
    for (int32_t f = 0; f < frames; ++f, address += count) {
        std::vector<uint8_t> text;
        uint8_t sum = 0;
        auto appendByte = [&](uint8_t byte) {
            AppendHexDigits(text, byte);
            sum = static_cast<uint8_t>(sum + byte);
        };
        appendByte(static_cast<uint8_t>(address >> 8));
        appendByte(static_cast<uint8_t>(address));
        appendByte(count);
        for (uint8_t i = 0; i < count; ++i)
            appendByte(value++);
        AppendHexDigits(text, static_cast<uint8_t>(0x100 - sum));
        AppendRadioFrame(out, kCommandData, text);
        ++frameCount;
    }
}

// The radio sends at most this much. A step takes one chunk, of one byte at the least, so the
// operation ends well within the step limit: a script that outran it would look like a hang.
constexpr size_t kMaxRadioBytes = 2048;

std::deque<RadioPiece> RadioScript(DriverInput& input) {
    std::deque<RadioPiece> pieces;
    int32_t frameCount = 0;
    size_t radioBytes = 0;
    while (!input.AtEnd() && radioBytes < kMaxRadioBytes) {
        const uint8_t kind = input.Byte();
        // Chunks of 1 to 241 bytes a step, the small sizes finer: frames split anywhere, and a
        // whole image still arrives in a few hundred steps.
        const size_t step = (kind >> 2) % 32;
        RadioPiece& piece =
            pieces.emplace_back(RadioPiece{{}, 1 + step * step / 4, (kind & 0x80) != 0});
        switch (kind % 4) {
            case 0:
                for (int n = input.Byte() % 32; n > 0 && !input.AtEnd(); --n)
                    piece.bytes.push_back(input.Byte());
                break;
            case 1:
                AppendDataFrames(piece.bytes, input, frameCount);
                break;
            case 2: {
                // The end frame counts the data frames so far, or says a count of the input's.
                const std::string_view maker = kCloneMakerName;
                std::vector<uint8_t> text(maker.begin(), maker.end());
                const uint8_t choice = input.Byte();
                AppendHexDigits(text, choice & 1 ? choice : static_cast<uint8_t>(frameCount));
                AppendRadioFrame(piece.bytes, kCommandEnd, text);
                break;
            }
            default: {
                const uint8_t choice = input.Byte();
                if (choice & 1) {
                    // Model words in packed decimal, then some information bytes.
                    std::vector<uint8_t> reply;
                    for (int i = 0; i < 4; ++i) {
                        const uint8_t byte = input.Byte();
                        reply.push_back(static_cast<uint8_t>((byte >> 4) % 10 << 4 | (byte % 10)));
                    }
                    for (int n = (choice >> 1) % 16; n > 0; --n)
                        reply.push_back(input.Byte());
                    AppendRadioFrame(piece.bytes, kCommandModelReply, reply);
                } else {
                    AppendRadioFrame(piece.bytes, kCommandWriteAnswer, {input.Byte()});
                }
                break;
            }
        }
        radioBytes += piece.bytes.size();
    }
    return pieces;
}

// Up to three short ranges anywhere in the image.
std::vector<AddressRange> ShortRanges(DriverInput& input) {
    std::vector<AddressRange> ranges;
    for (int n = 1 + input.Byte() % 3; n > 0; --n) {
        const int32_t first = input.Word() % kImageSize;
        ranges.push_back({first, std::min(first + input.Byte() % 64, kImageSize - 1)});
    }
    ranges.push_back({1, 0});
    return ranges;
}

// The radio's pieces arrive a chunk at a time after the program's first write. Past kMaxChunks
// chunks, all that may come arrives at once: small chunks have split frames anywhere by then, and
// a script of small chunks or many pieces would cost a driver step for each.
constexpr int kMaxChunks = 64;

class ScriptedLine : public cmcSerialLine, public cmcSerialBackend {
public:
    explicit ScriptedLine(std::deque<RadioPiece> radio) : m_radio(std::move(radio)) {}

    std::unique_ptr<cmcSerialLine> Open(int32_t, datPortProblem&) override {
        return std::make_unique<Handle>(*this);
    }
    bool SetQueueSizes(uint32_t, uint32_t) override { return true; }
    bool Purge() override { return true; }
    bool Configure(const datLineSettings&) override { return true; }
    int32_t InQueueCount() override {
        for (bool more = true; more && CanArrive();) {
            RadioPiece& piece = m_radio.front();
            const size_t left = piece.bytes.size() - m_taken;
            more = m_chunks >= kMaxChunks;
            const size_t chunk = more ? left : std::min(piece.chunk, left);
            ++m_chunks;
            m_received.insert(m_received.end(), piece.bytes.begin() + m_taken,
                              piece.bytes.begin() + m_taken + chunk);
            m_taken += chunk;
            if (m_taken == piece.bytes.size()) {
                m_radio.pop_front();
                m_taken = 0;
            }
        }
        return static_cast<int32_t>(m_received.size());
    }
    int32_t OutQueueCount() override { return 0; }
    // Nothing waits to be read and nothing can arrive before the program writes again.
    bool IsSilent() const {
        return m_received.empty() &&
               (m_radio.empty() || (m_radio.front().afterEndFrame && !m_endFrameWritten));
    }
    int32_t Read(uint8_t* buffer, int32_t length) override {
        const int32_t count = std::min(length, static_cast<int32_t>(m_received.size()));
        std::copy_n(m_received.begin(), count, buffer);
        m_received.erase(m_received.begin(), m_received.begin() + count);
        return count;
    }
    int32_t Write(const uint8_t* bytes, int32_t length) override {
        m_received.insert(m_received.end(), bytes, bytes + length);  // the echo
        m_written = true;
        static constexpr uint8_t kEndFrameStart[] = {kFrameStart, kFrameStart, 0xEE, 0xEF,
                                                     kCommandEnd};
        if (length >= 5 && std::equal(bytes, bytes + 5, kEndFrameStart)) m_endFrameWritten = true;
        return length;
    }

private:
    // The front piece may arrive: the program has written, and the piece does not wait for an end
    // frame still to come.
    bool CanArrive() const {
        return m_written && !m_radio.empty() &&
               (m_endFrameWritten || !m_radio.front().afterEndFrame);
    }

    class Handle : public cmcSerialLine {
    public:
        explicit Handle(ScriptedLine& line) : m_line(line) {}
        bool SetQueueSizes(uint32_t input, uint32_t output) override {
            return m_line.SetQueueSizes(input, output);
        }
        bool Purge() override { return m_line.Purge(); }
        bool Configure(const datLineSettings& settings) override {
            return m_line.Configure(settings);
        }
        int32_t InQueueCount() override { return m_line.InQueueCount(); }
        int32_t OutQueueCount() override { return m_line.OutQueueCount(); }
        int32_t Read(uint8_t* buffer, int32_t length) override {
            return m_line.Read(buffer, length);
        }
        int32_t Write(const uint8_t* bytes, int32_t length) override {
            return m_line.Write(bytes, length);
        }

    private:
        ScriptedLine& m_line;
    };

    std::deque<RadioPiece> m_radio;
    size_t m_taken = 0;  // bytes of the front piece already arrived
    int m_chunks = 0;    // chunks arrived so far
    std::deque<uint8_t> m_received;
    bool m_written = false;
    bool m_endFrameWritten = false;
};

// Time that passes only as the loop says. While the line is silent a waiting driver's steps are
// all alike, as nothing it waits for can come: time then skips a quarter second a step, so a
// time-out costs a few steps instead of a hundred, and the outcome is the same.
class VirtualTime : public cmcTimerQueue, public cmcClock {
public:
    uint32_t NowMs() const override { return static_cast<uint32_t>(m_now); }
    void Sleep(uint32_t ms) override { m_now += ms; }
    void RunUntilIdle(const cmcCloneDrv& driver, const ScriptedLine& line) {
        for (int guard = 0; driver.IsBusy() && guard < 100000; ++guard) {
            const auto due = NextDue();
            if (!due) return;
            m_now = *due > m_now ? *due : m_now;
            if (line.IsSilent()) m_now += kSilentSkipMs;
            FireOne(m_now);
        }
    }

protected:
    uint64_t QueueNow() const override { return m_now; }

private:
    static constexpr uint64_t kSilentSkipMs = 250;
    uint64_t m_now = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DriverInput input(data, size);
    const uint8_t choice = input.Byte();
    const int operation = choice % 3;
    const int rangeChoice = choice / 3 % 8;
    const bool shortRanges = operation == 2 || (operation == 1 && rangeChoice > 1);
    const std::vector<AddressRange> ranges =
        shortRanges ? ShortRanges(input) : std::vector<AddressRange>{};
    ScriptedLine line(RadioScript(input));

    VirtualTime time;
    cmcCloneDrv driver(line, time, time);
    driver.SetModel(0x3338, 0);
    driver.SetImageSize(kImageSize);
    driver.SetEcho(true);
    bool finished = false;
    auto done = [&](dst_CDrv_Result&) { finished = true; };
    cmcEeprom image;
    image.SetSize(kImageSize);
    switch (operation) {
        case 0:
            driver.StartInfo(done);
            break;
        case 1:
            // Without ranges a read checks no coverage.
            driver.StartRead(rangeChoice == 0   ? nullptr
                             : rangeChoice == 1 ? kCloneReadRanges
                                                : ranges.data(),
                             done);
            break;
        default:
            driver.StartWrite(image, ranges.data(), done);
            break;
    }
    time.RunUntilIdle(driver, line);
    if (!finished) __builtin_trap();  // every operation ends
    return 0;
}
