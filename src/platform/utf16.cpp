/*
 * Converts between UTF-16 and UTF-8 or Latin-1, using DecodeUtf8At to read UTF-8 and AppendUtf8 to
 * write it. A surrogate pair joins into one code point, while a lone surrogate keeps its own value
 * in both directions.
 */
#include "platform/utf16.h"

#include <cstdint>

#include "platform/utf8_text.h"

namespace {

constexpr char16_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::u16string Utf16FromUtf8(std::string_view text) {
    std::u16string out;
    // No text needs more UTF-16 units than it has UTF-8 bytes: one to three bytes give one unit,
    // four bytes give two.
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        char32_t code = 0;
        size_t length = 0;
        if (!DecodeUtf8At(text, at, code, length)) {
            out += kReplacement;
            // Stepping one byte gives one U+FFFD for each byte of a broken, cut, overlong or
            // out-of-range sequence.
            ++at;
            continue;
        }
        at += length;
        if (code < 0x10000) {
            out += static_cast<char16_t>(code);
        } else {
            // Example: U+1F600 minus 0x10000 is 0xF600; its top ten bits 0x3D give 0xD83D and its
            // low ten bits 0x200 give 0xDE00.
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const char32_t unit = text[at];
        if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[at + 1] - 0xDC00));
            ++at;
        } else {
            // A lone surrogate, such as 0xD800, is written in its three-byte form ED A0 80.
            // Utf16FromUtf8 reads that back as 0xD800, because DecodeUtf8At accepts surrogate
            // values.
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::u16string Utf16FromLatin1(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (const char c : text)
        out += static_cast<char16_t>(static_cast<unsigned char>(c));
    return out;
}

std::string Latin1FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at) {
        const char16_t unit = text[at];
        // Units up to 0xFF are the Latin-1 byte of the same value.
        if (unit <= 0xFF) {
            out += static_cast<char>(unit);
            continue;
        }
        out += '?';
        // One character, one mark: a pair stands for one.
        if (IsHighSurrogate(unit) && at + 1 < text.size() && IsLowSurrogate(text[at + 1])) ++at;
    }
    return out;
}
