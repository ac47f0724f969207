/*
 * Sizes and places the print preview. The page bitmap is the printer page scaled to the screen.
 * The window is that bitmap plus a fixed gap and the chrome, cut to the work area and centred in
 * it, and two helpers format the page counts.
 */
#include "print/preview_layout.h"

#include <algorithm>

#include "platform/string_format.h"
#include "print/page_record.h"

clsPixelSize PreviewBitmapSize(int32_t pageWidth, int32_t pageHeight, int32_t screenPpi,
                               int32_t printerPpi) {
    // A bitmap of no pixels cannot be drawn on: a page always shows at least one.
    return {std::max(PrinterToScreen(pageWidth, screenPpi, printerPpi), 1),
            std::max(PrinterToScreen(pageHeight, screenPpi, printerPpi), 1)};
}

cmcRect PlacePreviewWindow(const clsPixelSize& bitmap, const clsPixelSize& chrome,
                           const cmcRect& workArea) {
    const int32_t areaWidth = std::max(workArea.right - workArea.left, 0);
    const int32_t areaHeight = std::max(workArea.bottom - workArea.top, 0);
    // A bitmap of 800x1000 with chrome 20x80 asks for 870x1130; in a 1920x1040 area the height is
    // cut to 1040.
    const int32_t width = std::min(bitmap.width + kPreviewBitmapGap + chrome.width, areaWidth);
    const int32_t height = std::min(bitmap.height + kPreviewBitmapGap + chrome.height, areaHeight);
    // Since the width is at most the area's width, the offset is never negative, so the window
    // never starts left of or above the area.
    const int32_t left = workArea.left + (areaWidth - width) / 2;
    const int32_t top = workArea.top + (areaHeight - height) / 2;
    return {left, top, left + width, top + height};
}

std::string PreviewTotalText(int32_t pageCount) {
    return StringPrintf(" / %d", pageCount);
}

std::string PreviewStatusText(int32_t page, int32_t pageCount) {
    return StringPrintf(" %d / %d", page, pageCount);
}
