/*
 * Computes where windows go and how large they are, from plain desktop rectangles and sizes, with
 * no toolkit involved. PlaceNextToCell and CentreOverOwner return a top left corner, and
 * CentreOverOwner's corner is clamped by KeepInside. SizeSelectionList and FitListWindow return
 * sizes bounded by the work area.
 */
#include "dialogs/window_placement.h"

#include <algorithm>

namespace {

// The popup starts this far in from the cell's left edge, so that the cell's start stays visible.
constexpr int32_t kIndent = 8;

// Moves a window's top left corner so that it ends inside the work area, and then, should it still
// not fit, so that it starts there.
clsWindowPlace KeepInside(clsWindowPlace place, int32_t width, int32_t height,
                          const cmcRect& workArea) {
    // The inner min pulls the window back until its right edge meets the area's. The outer max is
    // applied last and so wins, which makes a window wider than the area start at its left edge.
    // Example: left 900, width 200 and area 0 to 1024 give min(900, 824) = 824.
    place.left = std::max(std::min(place.left, workArea.right - width), workArea.left);
    place.top = std::max(std::min(place.top, workArea.bottom - height), workArea.top);
    return place;
}

}  // namespace

clsWindowPlace PlaceNextToCell(const cmcRect& cell, int32_t width, int32_t height,
                               const cmcRect& workArea) {
    clsWindowPlace place{cell.left + kIndent, cell.bottom};
    bool onBottom = false;
    if (place.top + height > workArea.bottom) {
        // The test is strict: room exactly as high as the popup does not count, and the popup then
        // rests on the bottom.
        if (cell.top - workArea.top > height) {
            place.top = cell.top - height;
        } else {
            place.top = workArea.bottom - height;
            // Only in this case, where the popup covers the cell, may it move to the cell's left.
            onBottom = true;
        }
    }
    if (place.left + width > workArea.right) {
        // Example: a cell at left 500 and a popup 300 wide give left 200, if 200 is not left of
        // the area.
        if (onBottom && cell.left - width >= workArea.left) {
            place.left = cell.left - width;
        } else {
            place.left = workArea.right - width;
        }
    }
    // These clamps keep only the top left corner inside the area. A popup larger than the area
    // still crosses its right or bottom edge.
    place.left = std::max(place.left, workArea.left);
    place.top = std::max(place.top, workArea.top);
    return place;
}

clsWindowPlace CentreOverOwner(const cmcRect& owner, int32_t width, int32_t height,
                               const cmcRect& workArea) {
    // The halving rounds towards zero. An owner smaller than the window gives a negative offset.
    // Example: owner 100 to 500 and width 200 give 100 + 200 / 2 = 200.
    const clsWindowPlace centred{owner.left + (owner.right - owner.left - width) / 2,
                                 owner.top + (owner.bottom - owner.top - height) / 2};
    return KeepInside(centred, width, height, workArea);
}

clsListWindowSize SizeSelectionList(int32_t sheetWidth, int32_t sheetHeight, int32_t frameWidth,
                                    int32_t frameHeight, const cmcRect& workArea) {
    clsListWindowSize size{sheetWidth + frameWidth, sheetHeight + frameHeight, false};
    const int32_t areaWidth = workArea.right - workArea.left;
    const int32_t areaHeight = workArea.bottom - workArea.top;
    // Overflow in either direction turns the scroll bars on, but only the dimension that overflows
    // is cut to the area.
    if (size.width > areaWidth || size.height > areaHeight) {
        size.scrollBars = true;
        size.width = std::min(size.width, areaWidth);
        size.height = std::min(size.height, areaHeight);
    }
    return size;
}

clsWindowSize FitListWindow(int32_t wantedWidth, int32_t wantedHeight, int32_t minimumWidth,
                            int32_t minimumHeight, const cmcRect& workArea) {
    // Example: an area 1000 wide gives at most 900. The minimum is applied last, so it wins even
    // over this cap.
    const int32_t maximumWidth = (workArea.right - workArea.left) * 9 / 10;
    const int32_t maximumHeight = (workArea.bottom - workArea.top) * 2 / 3;
    return {std::max(std::min(wantedWidth, maximumWidth), minimumWidth),
            std::max(std::min(wantedHeight, maximumHeight), minimumHeight)};
}
