/*
 * Converts between five-byte identities of two digits per byte and their digit text, and computes
 * the check byte. Every function works on a caller's five-byte buffer; IdTextAt first reads one
 * from the image.
 */
#include "model/id_codec.h"

#include <algorithm>
#include <cctype>

#include "model/eeprom.h"

namespace {

constexpr uint8_t kLargestIdByte = 99;

}  // namespace

bool IsIdEmpty(const uint8_t* id) {
    return std::any_of(id, id + kIdBytes, [](uint8_t b) { return b > kLargestIdByte; });
}

void ClearId(uint8_t* id) {
    std::fill(id, id + kIdBytes, kEmptyIdByte);
}

void WriteIdDigits(uint8_t* id, const std::string& input, int32_t digitCount) {
    std::string digits;
    for (const char c : input) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    if (static_cast<int32_t>(digits.size()) != digitCount) {
        ClearId(id);
        return;
    }
    // Each byte is built by adding its digits, so the bytes must start at zero. Bytes past
    // digitCount, such as the tenth digit of a 9-digit MMSI, stay 0.
    std::fill(id, id + kIdBytes, 0);
    for (int32_t i = 0; i < digitCount; ++i) {
        const int digit = digits[static_cast<size_t>(i)] - '0';
        // E.g. the digits "47" give byte 0 = 4 x 10 + 7 = 47.
        id[i / 2] = static_cast<uint8_t>(id[i / 2] + (i % 2 == 0 ? digit * 10 : digit));
    }
}

int32_t IdDigit(const uint8_t* id, int32_t position) {
    const int32_t byte = id[position / 2];
    return std::min(position % 2 == 0 ? byte / 10 : byte % 10, 9);
}

std::string IdText(const uint8_t* id, int32_t digitCount) {
    if (IsIdEmpty(id)) return {};
    std::string text;
    for (int32_t i = 0; i < digitCount; ++i)
        text += static_cast<char>('0' + IdDigit(id, i));
    return text;
}

std::string IdTextAt(const cmcEeprom& image, int32_t address, int32_t digitCount) {
    uint8_t id[kIdBytes];
    image.ReadBlock(address, id, kIdBytes);
    return IdText(id, digitCount);
}

uint8_t IdCheckByte(const uint8_t* id) {
    if (IsIdEmpty(id)) return 0xFF;
    int32_t sum = 0;
    for (int32_t i = 0; i < kIdBytes; ++i)
        sum += id[i];
    // E.g. the bytes 1, 2, 3, 4, 5 sum to 15, giving 0xFF - 15 = 240.
    return static_cast<uint8_t>(0xFF - (sum & 0xFF));
}
