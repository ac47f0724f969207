#pragma once

#include <cstdint>

#include "overlay/cell_capsule.h"

// The printing window: its one line of text over its Cancel button, with room around both that
// grows with the text, so that it reads well in any font.
struct clsPrintingWindowLayout {
    int32_t width = 0;  // the client area
    int32_t height = 0;
    clsCellRect label;
    clsCellRect button;
};

// The client area is twice the label's width and three times the label and button high; the
// label sits centred two label heights from the top, the button (1.2 times the label's width)
// centred with its top one and a half button heights above the bottom.
clsPrintingWindowLayout LayOutPrintingWindow(int32_t labelWidth, int32_t labelHeight,
                                             int32_t buttonHeight);
