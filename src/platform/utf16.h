#pragma once

#include <string>
#include <string_view>

// Texts between the program and Windows, which names files, passes command lines and words its
// messages in UTF-16. The program keeps paths in UTF-8 and its own texts in Latin-1.
//
// A Windows file name may hold a lone surrogate (half of a UTF-16 pair, which no text should
// have but the file system allows). It travels in UTF-8 as its three-byte form, as WTF-8 does,
// so that every name the system gives comes back to it unchanged. A byte that begins no UTF-8
// character becomes U+FFFD: a broken name must not open another file.

std::u16string Utf16FromUtf8(std::string_view text);
std::string Utf8FromUtf16(std::u16string_view text);

// Latin-1 is the first 256 code points: each byte is one UTF-16 unit. A character beyond them
// becomes '?'.
std::u16string Utf16FromLatin1(std::string_view text);
std::string Latin1FromUtf16(std::u16string_view text);
