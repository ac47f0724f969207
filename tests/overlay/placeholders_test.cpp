/*
 * Checks that FillPlaceholders puts in each value once. Substituted text is not scanned again, and
 * unknown or unclosed braces stay as written.
 */
#include "overlay/placeholders.h"

#include <gtest/gtest.h>

TEST(Placeholders, EachPlaceholderIsFilledOnceAndAValueIsNeverReadAsAPlaceholder) {
    struct Case {
        const char* text;
        std::string user;
        std::string device;
        const char* filled;
    };
    const Case cases[] = {
        {"sudo usermod -aG dialout {user}", "ann", "", "sudo usermod -aG dialout ann"},
        {"{user} on {device}, {user}", "ann", "ttyUSB0", "ann on ttyUSB0, ann"},
        // A name that looks like a placeholder stays as it is.
        {"{user} on {device}", "{device}", "ttyS0", "{device} on ttyS0"},
        {"{unknown} and {user", "ann", "", "{unknown} and {user"},
        {"", "ann", "ttyS0", ""},
    };
    for (const Case& c : cases) {
        // In the third case the user value "{device}" comes first, yet it stays literal instead of
        // becoming "ttyS0".
        EXPECT_EQ(FillPlaceholders(c.text, {{"{user}", c.user}, {"{device}", c.device}}), c.filled)
            << c.text;
    }
}
