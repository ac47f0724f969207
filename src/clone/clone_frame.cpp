/*
 * Builds and checks the text frames of the clone protocol: a data frame carries address, count,
 * image bytes and a checksum as upper-case hex digits after a binary header, and an end frame
 * carries a maker name and the frame count. The driver writes with AppendDataFrame and
 * AppendEndFrame, and runs CheckReadFrame on each frame it assembles while reading. CheckReadFrame
 * hands data frames to ParseDataFrame, which writes their bytes into the result's image and marks
 * them in receivedMap; CheckCoverage compares that map with the requested ranges once the end
 * frame passes.
 */
#include "clone/clone_frame.h"

#include <cstring>
#include <vector>

#include "clone/hex_text.h"
#include "platform/string_format.h"

namespace {

// A 12-byte frame leaves 8 digits after the 4 leading bytes, the 4 bytes ParseDataFrame needs at
// least; 522 leaves 518, 2 × (255 + 4), the most a one-byte count allows.
constexpr int32_t kShortestReadFrame = 12;
constexpr int32_t kLongestReadFrame = 522;

// Upper-case hexadecimal digits only: the radio never sends lower case.
int UpperHexValue(uint8_t digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    // Any other byte, lower-case 'a' included, gives -1 and fails the frame.
    return -1;
}

void AppendText(cmcBuff& out, const std::string& text) {
    out.Append(reinterpret_cast<const uint8_t*>(text.data()), static_cast<int32_t>(text.size()));
}

// Two upper-case hexadecimal digits, as the radio expects them.
void AppendHexDigits(std::vector<uint8_t>& text, uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    text.push_back(static_cast<uint8_t>(kDigits[byte >> 4]));
    text.push_back(static_cast<uint8_t>(kDigits[byte & 0x0F]));
}

void SetMapBit(cmcBuff& map, int32_t address) {
    // Address 11 sets bit 3 of byte 1; the map must already be long enough, which ParseDataFrame
    // ensures.
    map.At(address / 8) |= static_cast<uint8_t>(1u << (address % 8));
}

}  // namespace

// Adds address high and low byte, count and data, and returns what brings the total to 0 modulo
// 256: address 0x0010, length 2, data 01 02 sum to 0x15, giving 0xEB; a sum of 0 gives 0.
uint8_t DataFrameChecksum(int32_t address, const uint8_t* data, int32_t length) {
    uint32_t sum = static_cast<uint32_t>(address >> 8) + static_cast<uint32_t>(address) +
                   static_cast<uint32_t>(length);
    for (int32_t i = 0; i < length; ++i)
        sum += data[i];
    return static_cast<uint8_t>(0x100 - (sum & 0xFF));
}

void AppendDataFrame(cmcBuff& out, const cmcEeprom& image, int32_t address, int32_t length,
                     int32_t preamble) {
    static constexpr uint8_t kHeader[] = {kFrameStart, kFrameStart, 0xEE, 0xEF, kCommandData};
    std::vector<uint8_t> data(static_cast<size_t>(length));
    for (int32_t i = 0; i < length; ++i)
        data[i] = image.GetByte(address + i);
    // The text is made in one piece, two digits a byte: a write sends a whole image this way.
    std::vector<uint8_t> text;
    // Four bytes besides the data: two of address, one of count, one of checksum; address 0x0123
    // with 16 bytes gives 40 digits starting "012310".
    text.reserve(2 * (static_cast<size_t>(length) + 4));
    // Only the low 16 bits of the address are sent.
    AppendHexDigits(text, static_cast<uint8_t>(address >> 8));
    AppendHexDigits(text, static_cast<uint8_t>(address));
    AppendHexDigits(text, static_cast<uint8_t>(length));
    for (const uint8_t byte : data)
        AppendHexDigits(text, byte);
    AppendHexDigits(text, DataFrameChecksum(address, data.data(), length));
    out.AppendFill(kFrameStart, preamble);
    out.Append(kHeader, static_cast<int32_t>(sizeof kHeader));
    out.Append(text.data(), static_cast<int32_t>(text.size()));
    out.AppendByte(kFrameEnd);
}

// The count goes out modulo 256 as two upper-case digits, the form CheckReadFrame expects back
// from the radio.
void AppendEndFrame(cmcBuff& out, int32_t frameCount) {
    out.Append(HexToBytes("FEFE EEEF E5"));
    AppendText(out, kCloneMakerName);
    AppendText(out, StringPrintf("%02X", frameCount & 0xFF));
    out.AppendByte(kFrameEnd);
}

std::optional<CloneResult> ParseDataFrame(const uint8_t* text, int32_t length, int32_t imageSize,
                                          dst_CDrv_Result& result, int32_t& dataByteCount) {
    // Digits come in pairs; an odd count cannot be bytes.
    if (length % 2 != 0) return CloneResult::kFrame;
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(length / 2));
    for (int32_t i = 0; i < length; i += 2) {
        const int high = UpperHexValue(text[i]);
        const int low = UpperHexValue(text[i + 1]);
        if (high < 0 || low < 0) return CloneResult::kFrame;
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    if (bytes.size() < 4) return CloneResult::kFrame;
    const int32_t address = bytes[0] << 8 | bytes[1];
    const int32_t count = bytes[2];
    // Address, count and checksum plus exactly count data bytes, else the frame is malformed.
    if (static_cast<int32_t>(bytes.size()) != count + 4) return CloneResult::kFrame;
    uint8_t sum = 0;
    for (const uint8_t byte : bytes)
        sum = static_cast<uint8_t>(sum + byte);
    // Every byte, checksum included, must sum to 0 modulo 256, the property DataFrameChecksum
    // gives its frames.
    if (sum != 0) return CloneResult::kFrame;
    // A zero count skips the address check and writes nothing.
    if (count > 0 &&
        (address + count > imageSize || !result.image.IsValidAddress(address + count - 1)))
        return CloneResult::kAddress;

    result.image.WriteBlock(address, bytes.data() + 3, count);
    // The map only grows: bits of earlier frames stay set.
    const int32_t mapLength = (address + count + 7) / 8;
    if (mapLength > result.receivedMap.Size()) {
        const int32_t old = result.receivedMap.Size();
        result.receivedMap.Resize(mapLength);
        // Bytes added by the resize are zeroed so only received addresses are marked.
        std::memset(result.receivedMap.Data() + old, 0, static_cast<size_t>(mapLength - old));
    }
    for (int32_t i = 0; i < count; ++i)
        SetMapBit(result.receivedMap, address + i);
    dataByteCount += count;
    return std::nullopt;
}

std::optional<CloneResult> CheckReadFrame(const cmcBuff& frame, int32_t frameCount,
                                          int32_t imageSize, dst_CDrv_Result& result,
                                          int32_t& dataByteCount) {
    const int32_t size = frame.Size();
    if (size < kShortestReadFrame || size > kLongestReadFrame ||
        std::memcmp(frame.Data(), kRadioFrameHeader, sizeof kRadioFrameHeader) != 0)
        return CloneResult::kFrame;
    // The rest starts after the command byte at index 3.
    const uint8_t* rest = frame.Data() + 4;
    const int32_t restLength = size - 4;
    switch (frame.At(3)) {
        case kCommandData:
            return ParseDataFrame(rest, restLength, imageSize, result, dataByteCount);
        case kCommandEnd: {
            // The name must be followed by exactly two digits of the data frame count modulo 256:
            // after 300 frames they must read "2C".
            if (restLength != kCloneMakerNameLength + 2 ||
                std::memcmp(rest, kCloneMakerName, kCloneMakerNameLength) != 0)
                return CloneResult::kFrame;
            const std::string count = StringPrintf("%02X", frameCount & 0xFF);
            if (std::memcmp(rest + kCloneMakerNameLength, count.data(), 2) != 0)
                return CloneResult::kFrameCount;
            return CloneResult::kOk;
        }
        default:
            return CloneResult::kFrame;
    }
}

// Builds the expected map from the ranges clipped to the image; any received bit outside it is an
// address error, which wins over missing bits found anywhere. With range 0..7 in a 16-byte image,
// 0x7F in byte 0 is missing data, a set bit in byte 1 an address error.
CloneResult CheckCoverage(const AddressRange* ranges, int32_t imageSize,
                          const cmcBuff& receivedMap) {
    const int32_t mapLength = (imageSize + 7) / 8;
    std::vector<uint8_t> expected(static_cast<size_t>(mapLength), 0);
    for (const AddressRange* range = ranges; !range->IsTerminator(); ++range) {
        for (int32_t address = range->first; address <= range->last; ++address) {
            if (address >= 0 && address < imageSize)
                expected[address / 8] |= static_cast<uint8_t>(1u << (address % 8));
        }
    }
    // A map longer than the image's holds addresses past its end.
    if (receivedMap.Size() > mapLength) return CloneResult::kAddress;
    bool missing = false;
    for (int32_t i = 0; i < mapLength; ++i) {
        const uint8_t received = i < receivedMap.Size() ? receivedMap.At(i) : 0;
        if (received & ~expected[i]) return CloneResult::kAddress;
        if (received != expected[i]) missing = true;
    }
    return missing ? CloneResult::kMissingData : CloneResult::kOk;
}
