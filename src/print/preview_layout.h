#pragma once

#include <cstdint>
#include <string>

#include "platform/host.h"

// A width and a height in pixels.
struct clsPixelSize {
    int32_t width = 0;
    int32_t height = 0;

    bool operator==(const clsPixelSize&) const = default;
};

// The preview's page bitmap: the printer's page at the screen's resolution (integer division).
clsPixelSize PreviewBitmapSize(int32_t pageWidth, int32_t pageHeight, int32_t screenPpi,
                               int32_t printerPpi);

// How far the preview window is larger than its page bitmap.
constexpr int32_t kPreviewBitmapGap = 50;

// The preview window on the desktop: the bitmap with room around it, plus the window's own
// toolbar, status bar and frame (chrome), at most the work area's size, centred in the work area
// and never above or left of it.
cmcRect PlacePreviewWindow(const clsPixelSize& bitmap, const clsPixelSize& chrome,
                           const cmcRect& workArea);

// The page total beside the page field (" / 12") and the first status panel (" 3 / 12"); page
// is 1-based.
std::string PreviewTotalText(int32_t pageCount);
std::string PreviewStatusText(int32_t page, int32_t pageCount);
