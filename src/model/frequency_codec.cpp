/*
 * Turns typed megahertz text into hertz on the radio's raster, and hertz back into text.
 * ParseFrequency keeps digits and dots, clamps the value to the band, then lets CompleteToRaster
 * round it up to the first raster value the typed precision allows. FormatFrequency prints
 * megahertz with five decimals.
 */
#include "model/frequency_codec.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/string_format.h"

namespace {

constexpr size_t kLongestFrequencyEntry = 10;
constexpr int32_t kRasterSearchStep = 1250;
constexpr int32_t kCoarsestPrecision = 100000;

// The precision the user typed: the largest power of ten up to 100 kHz that divides f.
int32_t TypedPrecision(int32_t frequency) {
    // E.g. 156050000: 10, 100, 1000 and 10000 divide it and 100000 does not, so the precision is
    // 10000.
    int32_t precision = 1;
    while (precision < kCoarsestPrecision && frequency % (precision * 10) == 0)
        precision *= 10;
    return precision;
}

}  // namespace

int32_t CompleteToRaster(int32_t frequency) {
    const int32_t precision = TypedPrecision(frequency);
    const int64_t limit = static_cast<int64_t>(frequency) + precision;
    // Candidates are the multiples of 1250 counted from the 100 kHz boundary below the entry; the
    // first raster one in [frequency, frequency + precision) wins, otherwise -1.
    for (int64_t candidate = frequency - frequency % kCoarsestPrecision; candidate < limit;
         candidate += kRasterSearchStep) {
        if (candidate >= frequency && candidate % kFrequencyRaster == 0) {
            return static_cast<int32_t>(candidate);
        }
    }
    return -1;
}

int32_t ParseFrequency(const std::string& input) {
    std::string kept;
    for (const char c : input) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') kept += c;
    }
    kept.resize(std::min(kept.size(), kLongestFrequencyEntry));
    if (kept.find_first_of("0123456789") == std::string::npos) return 0;
    // The added 0.5 makes the truncating cast below round to the nearest hertz.
    const double hertz = std::strtod(kept.c_str(), nullptr) * 1000000.0 + 0.5;
    const double clamped = std::clamp(hertz, kLowestFrequency + 0.5, kHighestFrequency + 0.5);
    const int32_t completed = CompleteToRaster(static_cast<int32_t>(clamped));
    // The band edge itself lies between two raster steps; the radio takes it as the top.
    return completed < 0 ? completed : std::min(completed, kHighestFrequency);
}

std::string FormatFrequency(int32_t frequency) {
    return StringPrintf("%d.%05d", frequency / 1000000, (frequency % 1000000) / 10);
}
