#pragma once

#include <cstdint>

#include "dialogs/entry_dialog_layout.h"

// The clone progress window's client area: the sunken panel with the bar at the top, and the
// Cancel button below it at the right, both inside the same side margins.
struct clsProgressWindowLayout {
    clsBox panel;  // the bar fills it inside its bevel
    clsBox cancel;
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const clsProgressWindowLayout&) const = default;
};

// The bar is 256 pixels wide inside a bevel of 1 and 16 pixels high, 16 pixels in from the sides
// and 8 from the top; the button (its own size) goes 8 pixels below the panel, flush with the
// panel's right edge, with 8 pixels below it. A button wider than the panel widens the window,
// and the panel stays at the left.
clsProgressWindowLayout LayOutProgressWindow(int32_t buttonWidth, int32_t buttonHeight);

// The bar's inner width and the panel's bevel.
constexpr int32_t kProgressBarWidth = 256;
constexpr int32_t kProgressBevelWidth = 1;
