#include "sheets/text_contrast.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/cell_call.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

double Luminance(uint32_t colour) {
    // Bright enough to order colours: the ratio against black orders them as luminance does.
    return ContrastRatio(colour, kBlack);
}

TEST(TextContrast, RatioRunsFromOneForEqualColoursToTwentyOneForBlackOnWhite) {
    EXPECT_DOUBLE_EQ(ContrastRatio(kBlack, kWhite), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kWhite, kBlack), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(0x336699, 0x336699), 1.0);
    // The olive of fixed values falls short of 4.5 even on white, and far short on a dark cell.
    EXPECT_NEAR(ContrastRatio(kFixedTextColour, kWhite), 4.2, 0.05);
    EXPECT_LT(ContrastRatio(kFixedTextColour, 0x2D2D2D), 3.5);
}

TEST(TextContrast, TheFixedValuesTintReadsOnLightAndDarkPalettes) {
    struct Case {
        const char* palette;
        uint32_t background;
        uint32_t text;
    };
    const Case cases[] = {
        {"light window", kWhite, kBlack},
        {"light current row", 0xDFDFDF, kBlack},
        {"light selection without focus", 0xBFBFBF, kBlack},
        {"Adwaita dark window", 0x2D2D2D, 0xECEEEE},
        {"Adwaita dark current row", 0x454646, 0xECEEEE},
        {"Fusion dark window", 0x2A2A2A, kWhite},
        {"black", kBlack, kWhite},
    };
    for (const Case& c : cases) {
        const uint32_t tint = ReadableTint(kFixedTextColour, c.background, c.text);
        EXPECT_GE(ContrastRatio(tint, c.background), kMinimumTextContrast) << c.palette;
        // Still the olive's yellow hue, not the text colour.
        const uint32_t red = tint & 0xFF;
        const uint32_t green = (tint >> 8) & 0xFF;
        const uint32_t blue = (tint >> 16) & 0xFF;
        EXPECT_NE(tint, c.text) << c.palette;
        EXPECT_LE(std::max(red, green) - std::min(red, green), 4u) << c.palette;
        EXPECT_LT(blue + 8, red) << c.palette;
        // Moved only as far as needed, towards the text: lighter on a dark cell, darker on a
        // light one, unchanged where it reads already (on black).
        const bool dark = Luminance(c.background) < Luminance(c.text);
        if (ContrastRatio(kFixedTextColour, c.background) >= kMinimumTextContrast) {
            EXPECT_EQ(tint, kFixedTextColour) << c.palette;
        } else if (dark) {
            EXPECT_GT(Luminance(tint), Luminance(kFixedTextColour)) << c.palette;
        } else {
            EXPECT_LT(Luminance(tint), Luminance(kFixedTextColour)) << c.palette;
        }
    }
}

TEST(TextContrast, WhereNoBlendReadsTheTextColourIsTaken) {
    // A mid-grey cell with a mid-grey "text": nothing between them stands out enough.
    EXPECT_EQ(ReadableTint(kFixedTextColour, 0x777777, 0x888888), 0x888888u);
}

}  // namespace
