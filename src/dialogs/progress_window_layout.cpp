/*
 * Lays out the progress window from the button's size alone: the wider of the bar's panel and the
 * button sets the inner width between the two side margins.
 */
#include "dialogs/progress_window_layout.h"

#include <algorithm>

namespace {

constexpr int32_t kPanelHeight = 16;
constexpr int32_t kMarginSide = 16;
constexpr int32_t kMarginTop = 8;
constexpr int32_t kGap = 8;  // between the panel and the button, and below the button

}  // namespace

clsProgressWindowLayout LayOutProgressWindow(int32_t buttonWidth, int32_t buttonHeight) {
    clsProgressWindowLayout layout;
    const int32_t panelWidth = kProgressBarWidth + 2 * kProgressBevelWidth;
    const int32_t inner = std::max(panelWidth, buttonWidth);
    layout.width = kMarginSide + inner + kMarginSide;
    layout.panel = {kMarginSide, kMarginTop, panelWidth, kPanelHeight};
    const int32_t buttonTop = kMarginTop + kPanelHeight + kGap;
    // The button sits flush right: with a 75-wide button, inner is 258 and the button's left edge
    // is 16 + 258 - 75 = 199.
    layout.cancel = {kMarginSide + inner - buttonWidth, buttonTop, buttonWidth, buttonHeight};
    layout.height = buttonTop + buttonHeight + kGap;
    return layout;
}
