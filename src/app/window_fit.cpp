#include "app/window_fit.h"

#include <algorithm>

namespace {

// The start of a span of length within [low, high), moved as little as needed; at low when the
// span is longer.
int32_t Fit(int32_t start, int32_t length, int32_t low, int32_t high) {
    return std::max(std::min(start, high - length), low);
}

}  // namespace

cmcRect FitWindowToPage(const datWindowFit& fit) {
    const cmcRect& area = fit.workArea;
    const int32_t maxWidth = area.right - area.left;
    const int32_t maxHeight = area.bottom - area.top;
    // Everything that is not the page's cells.
    const int32_t aroundWidth = (fit.frame.right - fit.frame.left) - fit.roomWidth;
    const int32_t aroundHeight = (fit.frame.bottom - fit.frame.top) - fit.roomHeight;
    int64_t width = int64_t{aroundWidth} + fit.pageWidth;
    int64_t height = int64_t{aroundHeight} + fit.pageHeight;
    // A page taller than the work area scrolls down, and its scroll bar takes width; one wider
    // scrolls across, and its bar takes height, which may make it too tall in turn.
    bool verticalBar = height > maxHeight;
    if (verticalBar) width += fit.scrollBar;
    if (width > maxWidth) {
        height += fit.scrollBar;
        if (!verticalBar && height > maxHeight) width += fit.scrollBar;
    }
    const auto w = static_cast<int32_t>(
        std::clamp<int64_t>(width, fit.minimumWidth, std::max(maxWidth, fit.minimumWidth)));
    const auto h = static_cast<int32_t>(
        std::clamp<int64_t>(height, fit.minimumHeight, std::max(maxHeight, fit.minimumHeight)));
    const int32_t left = Fit(fit.frame.left, w, area.left, area.right);
    const int32_t top = Fit(fit.frame.top, h, area.top, area.bottom);
    return {left, top, left + w, top + h};
}
