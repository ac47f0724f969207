/*
 * Scales printer-pixel geometry to screen pixels for the preview as value * screenPpi /
 * printerPpi, widened to 64 bits before the division. It also bundles one page's sheet name,
 * margins, extent, block and font height into a record.
 */
#include "print/page_record.h"

#include <algorithm>

int32_t PrinterToScreen(int32_t value, int32_t screenPpi, int32_t printerPpi) {
    // 1000 printer pixels at 96 over 600 ppi give 160; a printerPpi of 0 or less is treated as 1.
    return static_cast<int32_t>(static_cast<int64_t>(value) * screenPpi / std::max(printerPpi, 1));
}

clsCellRect PrinterToScreen(const clsCellRect& rect, int32_t screenPpi, int32_t printerPpi) {
    return {PrinterToScreen(rect.left, screenPpi, printerPpi),
            PrinterToScreen(rect.top, screenPpi, printerPpi),
            PrinterToScreen(rect.right, screenPpi, printerPpi),
            PrinterToScreen(rect.bottom, screenPpi, printerPpi)};
}

int32_t PrinterFontToScreen(int32_t fontHeight, int32_t screenPpi, int32_t printerPpi) {
    const int32_t height = PrinterToScreen(fontHeight, screenPpi, printerPpi);
    // A small height that scales to 0 keeps its sign as 1 or -1: -3 at 96/600 gives 0, so -1 is
    // returned.
    if (height != 0) return height;
    return fontHeight < 0 ? -1 : 1;
}

datPageRecord MakePageRecord(const std::string& sheetName, const clsCellRect& margins,
                             const clsCellRect& extent, const clsPageBlock& block,
                             int32_t fontHeight, int32_t screenPpi, int32_t printerPpi) {
    return {sheetName, PrinterToScreen(margins, screenPpi, printerPpi),
            PrinterToScreen(extent, screenPpi, printerPpi), block,
            PrinterFontToScreen(fontHeight, screenPpi, printerPpi)};
}
