#include "sheets/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps of the blend from the tint to the text colour: fine enough that the tint keeps its hue
// as far as it can.
constexpr int kBlendSteps = 32;

// One channel (0-255) of an sRGB colour as linear light.
double Linear(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(uint32_t colour) {
    const double red = Linear(colour & 0xFF);
    const double green = Linear((colour >> 8) & 0xFF);
    const double blue = Linear((colour >> 16) & 0xFF);
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue;
}

// step / kBlendSteps of the way from a to b, per channel, rounded.
uint32_t Blend(uint32_t a, uint32_t b, int step) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        const int mixed =
            ca + ((cb - ca) * step + (cb >= ca ? kBlendSteps / 2 : -kBlendSteps / 2)) / kBlendSteps;
        out |= static_cast<uint32_t>(std::clamp(mixed, 0, 255)) << shift;
    }
    return out;
}

}  // namespace

double ContrastRatio(uint32_t a, uint32_t b) {
    const double la = Luminance(a & 0xFFFFFF);
    const double lb = Luminance(b & 0xFFFFFF);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

uint32_t ReadableTint(uint32_t tint, uint32_t background, uint32_t text, double minimum) {
    for (int step = 0; step < kBlendSteps; ++step) {
        const uint32_t blended = Blend(tint, text, step);
        if (ContrastRatio(blended, background) >= minimum) return blended;
    }
    return text & 0xFFFFFF;
}
