/*
 * Parses, clamps and steps numeric entries against a clsNumberRange of minimum, maximum, step and
 * offset.
 */
#include "model/number_codec.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

constexpr size_t kLongestNumberEntry = 9;

int64_t RoundHalfAway(double value) {
    return static_cast<int64_t>(std::round(value));
}

}  // namespace

int32_t ClampNumber(int32_t value, const clsNumberRange& range) {
    return std::clamp(value, range.minimum, range.maximum);
}

clsNumberInput ParseNumberInput(const std::string& input, const clsNumberRange& range) {
    std::string kept;
    for (const char c : input) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-') kept += c;
    }
    kept.resize(std::min(kept.size(), kLongestNumberEntry));
    // Text with no kept character gives the range-clamped 0, flagged as not entered.
    if (kept.empty()) return {ClampNumber(0, range), false};
    // The value is rounded half away from zero, then the offset is subtracted. With step 5, 12
    // becomes round(2.4) x 5 = 10.
    int64_t value = RoundHalfAway(std::strtod(kept.c_str(), nullptr)) - range.offset;
    if (range.step != 1) {
        value = RoundHalfAway(static_cast<double>(value) / range.step) * range.step;
    }
    return {static_cast<int32_t>(std::clamp<int64_t>(value, range.minimum, range.maximum)), true};
}

int32_t StepNumber(int32_t value, int32_t direction, const clsNumberRange& range) {
    // Stepping past either end wraps to the other end, then the result is cut to a multiple of
    // step. E.g. with range 0-20 and step 5, stepping up from 20 gives 25 and wraps to 0.
    int32_t next = value + direction * range.step;
    if (next < range.minimum) next = range.maximum;
    if (next > range.maximum) next = range.minimum;
    return next - next % range.step;
}
