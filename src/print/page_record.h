#pragma once

#include <cstdint>
#include <string>

#include "overlay/cell_capsule.h"
#include "print/pagination.h"

// One page of the preview, in print order: the sheet it comes from, its margins and the
// rectangle its cells cover, both in screen pixels, the block it shows, and the font height the
// page was printed with, in screen pixels (the preview draws the page in the same share of
// the paper as the printer does).
struct datPageRecord {
    std::string sheetName;
    clsCellRect margins;
    clsCellRect extent;
    clsPageBlock block;
    int32_t fontHeight = 0;
};

// A length in printer pixels as the preview shows it (integer division).
int32_t PrinterToScreen(int32_t value, int32_t screenPpi, int32_t printerPpi);
clsCellRect PrinterToScreen(const clsCellRect& rect, int32_t screenPpi, int32_t printerPpi);

// A font height in printer pixels as the preview builds the sheet with it: the same sign (a
// negative height is the character height), never 0, which would mean no height at all.
int32_t PrinterFontToScreen(int32_t fontHeight, int32_t screenPpi, int32_t printerPpi);

datPageRecord MakePageRecord(const std::string& sheetName, const clsCellRect& margins,
                             const clsCellRect& extent, const clsPageBlock& block,
                             int32_t fontHeight, int32_t screenPpi, int32_t printerPpi);
