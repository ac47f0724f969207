/*
 * Takes the decimal number at the start of a text through LeadingDecimal, given space and tab as
 * its blank characters, and narrows it to 32 bits.
 */
#include "overlay/decimal_text.h"

#include <algorithm>
#include <limits>

#include "platform/whole_number.h"

int32_t ClampToInt32(int64_t value) {
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // The range is symmetric, so INT32_MIN is never returned: -3000000000 becomes -2147483647.
    return static_cast<int32_t>(std::clamp(value, -kMax, kMax));
}

int32_t DecimalPrefix(std::string_view text) {
    return ClampToInt32(LeadingDecimal(text, [](char c) { return c == ' ' || c == '\t'; }));
}
