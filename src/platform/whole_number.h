#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

// The number a whole text writes in decimal: an optional minus sign and digits, nothing before or
// after them (no blanks, no plus sign, no exponent), within the range of T. Anything else, and a
// value T cannot hold, gives nothing: a number typed, passed on a command line or kept in the
// settings is either taken exactly or refused, never cut to a prefix or wrapped.
template <typename T>
std::optional<T> ParseWholeNumber(std::string_view text) {
    static_assert(std::is_integral_v<T>);
    T value{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    return value;
}

// The number at the start of a text that goes on after it, as the files of this program have
// always written their numbers ("#MapRev=2", a font height, a cell index): after the leading
// characters that isBlank accepts, an optional sign, then the decimal digits up to the first other
// character; no digits give 0. The digits are read by ParseWholeNumber; a value beyond
// ±kLeadingDecimalLimit is held there, so that a caller clamps it to its own range without ever
// overflowing.
constexpr int64_t kLeadingDecimalLimit = int64_t{1} << 40;

template <typename IsBlank>
int64_t LeadingDecimal(std::string_view text, IsBlank isBlank) {
    size_t at = 0;
    while (at < text.size() && isBlank(text[at]))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    while (at < text.size() && text[at] == '0')  // leading zeros add no digit to the value
        ++at;
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    constexpr size_t kLimitDigits = 13;  // 2^40 has 13 digits
    int64_t value = kLeadingDecimalLimit;
    if (end - at <= kLimitDigits) {
        value = at == end ? 0 : ParseWholeNumber<int64_t>(text.substr(at, end - at)).value_or(0);
        if (value > kLeadingDecimalLimit) value = kLeadingDecimalLimit;
    }
    return negative ? -value : value;
}
