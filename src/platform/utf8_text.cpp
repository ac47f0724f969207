/*
 * Converts texts between UTF-8, Latin-1 and code points. SequenceLength, IsContinuation and
 * DecodeSequence read one sequence, and DecodeUtf8At adds the checks for overlong forms and range,
 * on which IsUtf8 builds. Latin1FromUtf8 and CodePointsOfUtf8 use these pieces directly and take a
 * single byte as one character wherever no sequence is found. AppendUtf8 writes one code point and
 * is the only way these conversions write UTF-8.
 */
#include "platform/utf8_text.h"

#include <cstdint>

namespace {

// The length of the UTF-8 sequence a lead byte begins; 0 for a byte no sequence begins with.
size_t SequenceLength(uint8_t lead) {
    // Lead bytes 110xxxxx, 1110xxxx and 11110xxx give 2, 3 and 4; a continuation byte 10xxxxxx or
    // 0xF8 and above gives 0.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool IsContinuation(uint8_t byte) {
    return (byte & 0xC0) == 0x80;
}

// The character of the well-formed sequence of length bytes at text[at].
char32_t DecodeSequence(std::string_view text, size_t at, size_t length) {
    // Keeps the payload bits of the lead byte for each length, for example the low five bits for a
    // two-byte sequence. Example: C2 B0 gives 0x02, shifted by 6 and joined with 0x30, which is
    // 0xB0.
    static constexpr uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t character = static_cast<uint8_t>(text[at]) & kLeadMask[length];
    for (size_t k = 1; k < length; ++k)
        character = (character << 6) | (static_cast<uint8_t>(text[at + k]) & 0x3Fu);
    return character;
}

// The smallest character each sequence length may carry: anything less is an overlong form.
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

}  // namespace

std::string Latin1FromUtf8(const std::string& text) {
    std::string latin1;
    latin1.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = SequenceLength(static_cast<uint8_t>(text[i]));
        bool valid = length != 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k)
            valid = IsContinuation(static_cast<uint8_t>(text[i + k]));
        if (!valid) {
            // A byte that begins no sequence, or whose sequence is cut off or broken, is copied as
            // it stands, so that a stray 0xB0 stays the degree sign.
            latin1 += text[i++];
            continue;
        }
        const char32_t character = DecodeSequence(text, i, length);
        // Example: E2 82 AC decodes to 0x20AC, which is beyond 0xFF and so becomes "?".
        latin1 += character <= 0xFF ? static_cast<char>(character) : '?';
        i += length;
    }
    return latin1;
}

std::string Utf8FromLatin1(const std::string& text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (const char c : text)
        AppendUtf8(utf8, static_cast<uint8_t>(c));
    return utf8;
}

bool DecodeUtf8At(std::string_view text, size_t at, char32_t& character, size_t& length) {
    length = SequenceLength(static_cast<uint8_t>(text[at]));
    if (length == 0 || at + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
        if (!IsContinuation(static_cast<uint8_t>(text[at + k]))) return false;
    character = DecodeSequence(text, at, length);
    // An overlong form is refused here: C0 80 decodes to 0, which is below 0x80, the smallest
    // value two bytes may carry.
    return character >= kSmallestOfLength[length] && character <= 0x10FFFF;
}

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        char32_t character = 0;
        size_t length = 0;
        // DecodeUtf8At lets surrogate forms through, as it does for Utf16FromUtf8; well-formed
        // UTF-8 must not hold them, so IsUtf8 refuses them here.
        if (!DecodeUtf8At(text, i, character, length) ||
            (character >= 0xD800 && character <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::u32string CodePointsOfUtf8(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = SequenceLength(static_cast<uint8_t>(text[i]));
        // No continuation check is made here. A byte that begins no sequence, or a sequence cut
        // off at the end, counts as one character of the byte's own value.
        if (length == 0 || i + length > text.size()) length = 1;
        characters += length == 1 ? static_cast<uint8_t>(text[i]) : DecodeSequence(text, i, length);
        i += length;
    }
    return characters;
}

std::u32string CodePointsOfLatin1(std::string_view text) {
    std::u32string characters;
    characters.reserve(text.size());
    for (const char c : text)
        characters += static_cast<uint8_t>(c);
    return characters;
}

void AppendUtf8(std::string& utf8, char32_t character) {
    // Example: the degree sign 0xB0 becomes 0xC2 (0xC0 with 0xB0 shifted right by 6) followed by
    // 0xB0 (0x80 with its low six bits 0x30).
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
    } else if (character < 0x800) {
        utf8 += static_cast<char>(0xC0 | (character >> 6));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        // Surrogate values take this branch and get their three-byte form, which lets a lone
        // surrogate travel in UTF-8.
        utf8 += static_cast<char>(0xE0 | (character >> 12));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (character >> 18));
        utf8 += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (character & 0x3F));
    }
}

std::string Utf8OfCodePoints(std::u32string_view characters) {
    std::string utf8;
    utf8.reserve(characters.size());
    // Each code point goes through AppendUtf8 in turn, so the result is in the same order as the
    // input.
    for (const char32_t character : characters)
        AppendUtf8(utf8, character);
    return utf8;
}
