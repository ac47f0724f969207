/*
 * Tests the conversions between UTF-8, UTF-16 and Latin-1. Lone surrogates travel as their
 * three-byte UTF-8 form, so any UTF-16 name survives a round trip. Each byte that begins no valid
 * character becomes one U+FFFD. Latin-1 maps bytes to the first 256 code points and turns every
 * other character into '?'.
 */
#include "platform/utf16.h"

#include <gtest/gtest.h>

#include <string>

// Runs on every system: the Windows build converts every path, argument and message with these.

namespace {

struct Utf8Case {
    const char* what;
    std::string utf8;
    std::u16string utf16;
};

// Each case is checked in both directions; the lone surrogates U+D800 and U+DFFF become ED A0 80
// and ED BF BF and come back the same.
const Utf8Case kRoundTrips[] = {
    {"ASCII", "C:\\Radios\\boat.icf", u"C:\\Radios\\boat.icf"},
    {"Latin letters", "B\xC3\xB6\xC3\xB6t \xC3\xBC", u"B\u00F6\u00F6t \u00FC"},
    {"a three-byte character", "\xE8\x88\xB9", u"\u8239"},
    {"a pair (outside the first plane)", "\xF0\x9F\x9A\xA2", u"\U0001F6A2"},
    {"a lone high surrogate, as Windows names may hold", "a\xED\xA0\x80z",
     std::u16string{u'a', char16_t(0xD800), u'z'}},
    {"a lone low surrogate", "\xED\xBF\xBF", std::u16string{char16_t(0xDFFF)}},
    {"the highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    {"empty", "", u""},
};

TEST(Utf16, EveryWindowsNameComesBackUnchanged) {
    for (const Utf8Case& c : kRoundTrips) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
        EXPECT_EQ(Utf8FromUtf16(c.utf16), c.utf8);
    }
}

TEST(Utf16, BytesThatBeginNoCharacterBecomeTheReplacementOneByOne) {
    const struct {
        const char* what;
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"Latin-1 bytes", "D\xE4t", u"D\uFFFDt"},
        {"a cut sequence at the end", "a\xE8\x88", u"a\uFFFD\uFFFD"},
        {"a stray continuation", "\x80z", u"\uFFFDz"},
        {"an overlong slash", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    // Replacement goes byte by byte: C0 AF gives two U+FFFD, and the four bytes past U+10FFFF give
    // four.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf16FromUtf8(c.utf8), c.utf16);
    }
}

TEST(Utf16, Latin1IsTheFirst256CodePoints) {
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    const std::u16string wide = Utf16FromLatin1(every);
    // One UTF-16 unit for each byte, since no byte starts a multi-byte sequence in Latin-1.
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(wide[0xE4], u'\u00E4');
    EXPECT_EQ(Latin1FromUtf16(wide), every);
    // What Latin-1 cannot hold becomes one '?' a character, a pair included.
    EXPECT_EQ(Latin1FromUtf16(u"Acc\u00E8s \u8239 \U0001F6A2."), "Acc\xE8s ? ?.");
}

}  // namespace
