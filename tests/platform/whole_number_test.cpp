/*
 * Checks ParseWholeNumber and LeadingDecimal against tables of texts and the results they must
 * give. ParseWholeNumber must take the whole view as a single plain decimal, with at most a
 * leading minus, that fits the target type, and yields nothing otherwise. LeadingDecimal reads the
 * number at the start of a text after skipping what its predicate accepts, yields 0 where no
 * digits follow, and holds at kLeadingDecimalLimit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/whole_number.h"

namespace {

// An empty value means the parser must refuse the text.
struct NumberCase {
    const char* text;
    std::optional<int32_t> value;
};

// Every way a text may carry more, less or other than one number.
constexpr NumberCase kCases[] = {
    {"9", 9},
    {"0", 0},
    {"-12", -12},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"2147483648", std::nullopt},
    {"4294967305", std::nullopt},  // 2^32 + 9: must not wrap to 9
    {"999999999999", std::nullopt},
    {"9abc", std::nullopt},
    {" 9", std::nullopt},
    {"9 ", std::nullopt},
    {"+9", std::nullopt},
    {"1e3", std::nullopt},
    {"0x10", std::nullopt},
    {"", std::nullopt},
    {"-", std::nullopt},
    {"abc", std::nullopt},
};

TEST(WholeNumber, TakesOnlyAWholeDecimalTextWithinTheRange) {
    for (const NumberCase& c : kCases) {
        // The streamed text names the failing case in the report.
        EXPECT_EQ(ParseWholeNumber<int32_t>(c.text), c.value) << "'" << c.text << "'";
    }
}

// The same digits pass or fail by the template argument alone: uint8_t refuses 256, an unsigned
// type refuses any minus, and int64_t takes a text that int32_t refuses.
TEST(WholeNumber, RangeIsTheTargetTypes) {
    EXPECT_EQ(ParseWholeNumber<uint8_t>("255"), uint8_t{255});
    EXPECT_EQ(ParseWholeNumber<uint8_t>("256"), std::nullopt);
    EXPECT_EQ(ParseWholeNumber<uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(ParseWholeNumber<int64_t>("4294967305"), int64_t{4294967305});
}

TEST(WholeNumber, StopsAtTheEndOfTheViewNotAtATerminator) {
    const std::string text = "1234";
    // The view holds "12" inside the longer string "1234", so a parser that reads on to a
    // terminating zero would return 1234.
    EXPECT_EQ(ParseWholeNumber<int32_t>(std::string_view(text).substr(0, 2)), 12);
}

// A text with no number at its start is expected to read as 0.
struct LeadingCase {
    const char* text;
    int64_t value;
};

// The number that starts a text, as the overlay and the clone files write theirs.
constexpr LeadingCase kLeadingCases[] = {
    {"2", 2},
    {"  -12abc", -12},
    {"+7)", 7},
    {"x2", 0},
    {"", 0},
    {"-", 0},
    {"\t5", 0},  // only blanks are skipped here
    {"00000000000000000000000002", 2},
    {"1099511627775", kLeadingDecimalLimit - 1},
    {"99999999999999999999999", kLeadingDecimalLimit},
    {"-99999999999999999999999", -kLeadingDecimalLimit},
};

TEST(WholeNumber, LeadingDecimalReadsTheDigitsUpToTheFirstOtherCharacterAndHoldsItsLimit) {
    for (const LeadingCase& c : kLeadingCases) {
        // Only a space is skipped here, which is why "\t5" reads as 0.
        EXPECT_EQ(LeadingDecimal(c.text, [](char b) { return b == ' '; }), c.value)
            << "'" << c.text << "'";
    }
}

}  // namespace
