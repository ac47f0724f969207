/*
 * Computes the printing window's client size and its label and button rectangles from the measured
 * label width and the two heights alone.
 */
#include "print/printing_window_layout.h"

#include <algorithm>

clsPrintingWindowLayout LayOutPrintingWindow(int32_t labelWidth, int32_t labelHeight,
                                             int32_t buttonHeight) {
    // Negative inputs count as 0, so every coordinate the layout produces is nonnegative.
    labelWidth = std::max(labelWidth, 0);
    labelHeight = std::max(labelHeight, 0);
    buttonHeight = std::max(buttonHeight, 0);
    clsPrintingWindowLayout layout;
    layout.width = 2 * labelWidth;
    layout.height = 3 * (labelHeight + buttonHeight);
    const int32_t labelLeft = (layout.width - labelWidth) / 2;
    const int32_t labelTop = 2 * labelHeight;
    layout.label = {labelLeft, labelTop, labelLeft + labelWidth, labelTop + labelHeight};
    // Example: a label 100 by 20 with a button 30 high gives a 200 by 150 area, the label from
    // (50, 40) to (150, 60) and a 120-wide button from (40, 105) to (160, 135).
    const auto buttonWidth = static_cast<int32_t>(labelWidth * 1.2);
    const int32_t buttonLeft = (layout.width - buttonWidth) / 2;
    const auto buttonTop = static_cast<int32_t>(layout.height - buttonHeight * 1.5);
    layout.button = {buttonLeft, buttonTop, buttonLeft + buttonWidth, buttonTop + buttonHeight};
    return layout;
}
