/*
 * Turns print settings into page pixels. A text line of margins in millimetres becomes four
 * numbers, millimetres become pixels at the printer's dots per inch, and the margins become a
 * rectangle kept inside the page. That rectangle then sets a frame of header, footer and content
 * areas. Point sizes become font heights, negative for positive points.
 */
#include "print/page_geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/text_pieces.h"

namespace {

constexpr double kInchesPerMillimetre = 0.03937007874015748;
constexpr int32_t kPointsPerInch = 72;

// After trimming, any field that is not a whole non-negative number reads as 0: " 12 " gives 12,
// while "1.5", "-3" and "" give 0.
int32_t FieldValue(std::string_view field) {
    field = TrimSpacesAndTabs(field);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || value < 0) return 0;
    return value;
}

}  // namespace

// Takes the first four comma-separated fields in the struct's member order; missing fields stay 0
// and fields past the fourth are ignored, so "10,20" gives 10, 20, 0, 0.
datMarginsMm ParseMarginsMm(std::string_view line) {
    int32_t values[4] = {0, 0, 0, 0};
    for (int32_t& value : values) {
        const size_t comma = line.find(',');
        value = FieldValue(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return {values[0], values[1], values[2], values[3]};
}

int32_t MillimetresToPixels(int32_t mm, int32_t dpi) {
    // 25 mm at 300 dpi is 25 * 300 * 0.03937 = 295.27, truncated to 295; the clamp keeps huge
    // products inside int32_t.
    const double pixels = std::trunc(static_cast<double>(mm) * dpi * kInchesPerMillimetre);
    return static_cast<int32_t>(std::clamp(pixels, -2147483647.0, 2147483647.0));
}

clsCellRect PageMarginRect(const datMarginsMm& margins, int32_t pageWidth, int32_t pageHeight,
                           int32_t dpi) {
    pageWidth = std::max(pageWidth, 0);
    pageHeight = std::max(pageHeight, 0);
    auto pixels = [dpi](int32_t mm, int32_t limit) {
        return std::clamp(MillimetresToPixels(mm, dpi), 0, limit);
    };
    clsCellRect rect;
    rect.left = pixels(margins.left, pageWidth);
    rect.top = pixels(margins.top, pageHeight);
    // The right and bottom edges never cross the left and top, so margins wider than the page give
    // an empty rectangle, not an inverted one.
    rect.right = std::max(pageWidth - pixels(margins.right, pageWidth), rect.left);
    rect.bottom = std::max(pageHeight - pixels(margins.bottom, pageHeight), rect.top);
    return rect;
}

int32_t PrintFontHeight(int32_t points, int32_t dpi) {
    // 12 points at 300 dpi gives 3600 / -72 = -50; integer division truncates toward zero.
    return points * dpi / -kPointsPerInch;
}

int32_t FontPixelHeight(int32_t points, int32_t dpi) {
    return std::abs(PrintFontHeight(points, dpi));
}

clsPageFrame PageFrameGeometry(const clsCellRect& margins, int32_t b) {
    clsPageFrame frame;
    frame.b = b;
    // c is a tenth of b plus one, truncated: b = 50 gives c = 6.
    frame.c = static_cast<int32_t>(b * 0.1 + 1);
    const int32_t c = frame.c;
    const int32_t L = margins.left;
    const int32_t T = margins.top;
    const int32_t R = margins.right;
    const int32_t B = margins.bottom;
    frame.margins = margins;
    frame.headerTop = T;
    // Each bar is c high and lies one c past the band of height b; the content starts 6c past that
    // band at the top and ends 6c before it at the bottom.
    frame.headerBar = {L, T + b + c, R, T + b + 2 * c};
    frame.footerTop = B - b - 1;
    frame.footerBar = {L, B - b - 2 * c, R, B - b - c};
    frame.content = {L, T + b + 6 * c, R, B - b - 6 * c};
    // A frame taller than the page leaves no room for cells rather than a negative room.
    frame.content.bottom = std::max(frame.content.bottom, frame.content.top);
    return frame;
}
