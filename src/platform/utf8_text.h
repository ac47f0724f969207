#pragma once

#include <string>
#include <string_view>

// The program's texts are single-byte (Latin-1), as the overlay and the image hold them; the
// terminal, the command line and the files the user exchanges with other programs (CSV, JSON,
// vCard) speak UTF-8.

// A UTF-8 text as Latin-1: characters beyond Latin-1 become "?"; bytes that are not UTF-8 are
// taken as Latin-1 already.
std::string Latin1FromUtf8(const std::string& text);
std::string Utf8FromLatin1(const std::string& text);

// Whether text is well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing beyond U+10FFFF. A file that is not was most likely written in Latin-1.
bool IsUtf8(std::string_view text);
// The character of the UTF-8 sequence that begins at text[at], and the sequence's length. False
// when none begins there: a byte no sequence begins with, a cut sequence, an overlong form, a
// value past U+10FFFF. A surrogate's own form is read as the value it carries: whether it may
// stand there is the caller's to say.
bool DecodeUtf8At(std::string_view text, size_t at, char32_t& character, size_t& length);
// The characters of a well-formed UTF-8 text.
std::u32string CodePointsOfUtf8(std::string_view text);
// The characters of a Latin-1 text (each byte is one).
std::u32string CodePointsOfLatin1(std::string_view text);
void AppendUtf8(std::string& utf8, char32_t character);
std::string Utf8OfCodePoints(std::u32string_view characters);
