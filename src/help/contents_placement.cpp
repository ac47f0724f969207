/*
 * Computes where the help contents window goes on the desktop and keeps a stored place inside the
 * work area. Both functions clamp the size to the work area first and then slide each edge with
 * Fit. For example, with an owner from 100 to 900, a width of 400 and a work area from 0 to 1280,
 * neither side has room, so the window goes at 500, its right edge on the owner's.
 */
#include "help/contents_placement.h"

#include <algorithm>

namespace {

// The start of a span of length within [low, high), moved as little as needed to fit.
int32_t Fit(int32_t start, int32_t length, int32_t low, int32_t high) {
    // For example, a start of 1000, a length of 400 and a range of 0 to 1280 give min(1000, 880) =
    // 880. A length longer than the range leaves low as the result.
    return std::max(std::min(start, high - length), low);
}

}  // namespace

cmcRect PlaceContentsWindow(const cmcRect& owner, int32_t width, int32_t height,
                            const cmcRect& workArea) {
    const int32_t w = std::min(width, workArea.right - workArea.left);
    const int32_t h = std::min(height, workArea.bottom - workArea.top);
    const int32_t top = Fit(owner.top, h, workArea.top, workArea.bottom);
    int32_t left = 0;
    // The right side is tried before the left, and the middle case is only a fallback.
    if (owner.right + w <= workArea.right) {
        left = owner.right;
    } else if (owner.left - w >= workArea.left) {
        left = owner.left - w;
    } else {
        left = Fit(owner.right - w, w, workArea.left, workArea.right);
    }
    return {left, top, left + w, top + h};
}

cmcRect KeepInWorkArea(const cmcRect& place, const cmcRect& workArea) {
    const int32_t w = std::min(place.right - place.left, workArea.right - workArea.left);
    const int32_t h = std::min(place.bottom - place.top, workArea.bottom - workArea.top);
    const int32_t left = Fit(place.left, w, workArea.left, workArea.right);
    const int32_t top = Fit(place.top, h, workArea.top, workArea.bottom);
    return {left, top, left + w, top + h};
}
