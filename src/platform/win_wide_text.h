/*
 * Bridges the conversions of platform/utf16.h to the wchar_t strings that Windows calls take,
 * copying unit by unit between std::u16string and std::wstring; the static_assert ensures each
 * wchar_t holds exactly one UTF-16 unit.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/utf16.h"

// The conversions of platform/utf16.h for the Windows calls, whose wchar_t texts are UTF-16.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows texts are UTF-16");

inline std::wstring WideFromUtf8(std::string_view text) {
    const std::u16string units = Utf16FromUtf8(text);
    return std::wstring(units.begin(), units.end());
}

inline std::string Utf8FromWide(std::wstring_view text) {
    return Utf8FromUtf16(std::u16string(text.begin(), text.end()));
}

inline std::wstring WideFromLatin1(std::string_view text) {
    const std::u16string units = Utf16FromLatin1(text);
    return std::wstring(units.begin(), units.end());
}

inline std::string Latin1FromWide(std::wstring_view text) {
    return Latin1FromUtf16(std::u16string(text.begin(), text.end()));
}
