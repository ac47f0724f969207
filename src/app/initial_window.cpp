/*
 * Computes the main window's first rectangle and the tree panel's first width from stored
 * settings. Positions are widened to 64 bits and sizes are clamped, so the placement sums cannot
 * overflow. The results are then saturated back into 32 bits.
 */
#include "app/initial_window.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

constexpr int64_t kVisibleMargin = 16;
// Far beyond any desktop, and small enough that no sum below can overflow.
constexpr int64_t kMaxExtent = 65536;

int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

cmcRect PlaceInitialWindow(const datSettings& settings, const cmcRect& workArea) {
    const int64_t width = std::clamp<int64_t>(settings.width, 0, kMaxExtent);
    const int64_t height = std::clamp<int64_t>(settings.height, 0, kMaxExtent);
    int64_t left = settings.left;
    int64_t top = settings.top;
    // For a work area with its right edge at 1920, a stored left of 5000 becomes 1904, which
    // leaves 16 pixels on screen.
    if (left > workArea.right - kVisibleMargin) left = workArea.right - kVisibleMargin;
    if (top > workArea.bottom - kVisibleMargin) top = workArea.bottom - kVisibleMargin;
    // For a width of 800, a work area left of 0 and a stored left of -2000, the right edge is
    // -1200, so left becomes 16 - 800 = -784.
    if (left + width < workArea.left + kVisibleMargin)
        left = workArea.left + kVisibleMargin - width;
    if (top < workArea.top) top = workArea.top;
    return {Saturated(left), Saturated(top), Saturated(left + width), Saturated(top + height)};
}

int32_t InitialTreePanelWidth(int32_t stored, bool fromDefaults, int32_t namesWidth,
                              int32_t windowWidth) {
    constexpr int32_t kMinTreePanelWidth = 8;
    const int32_t width = std::max(stored, kMinTreePanelWidth);
    if (!fromDefaults) return width;
    return std::max(width, std::min(namesWidth, windowWidth * 2 / 5));
}
