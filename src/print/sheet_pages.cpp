/*
 * Produces the printed pages of one sheet. It paginates the sheet's first build once over the
 * content rectangle, then measures each block. A block that overflows makes the sheet rebuild with
 * a smaller font until the block fits or the rebuilds run out.
 */
#include "print/sheet_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Only the right and bottom edges are compared, as the extent is laid out from content's left and
// top.
bool Fits(const clsCellRect& extent, const clsCellRect& content) {
    return extent.right <= content.right && extent.bottom <= content.bottom;
}

// The font height that shrinks extent into content, at least one pixel.
int32_t ShrunkFontHeight(int32_t fontHeight, const clsCellRect& extent,
                         const clsCellRect& content) {
    // An empty extent counts as one pixel.
    const double width = std::max(extent.right - extent.left, 1);
    const double height = std::max(extent.bottom - extent.top, 1);
    // The tighter ratio wins: an 800 by 600 content against a 1000 by 500 extent gives min(1.2,
    // 0.8) = 0.8, so a font height of -20 becomes 16; the result is always positive.
    const double factor =
        std::min((content.bottom - content.top) / height, (content.right - content.left) / width);
    const double shrunk = std::trunc(std::abs(fontHeight) * factor);
    return static_cast<int32_t>(std::max(shrunk, 1.0));
}

}  // namespace

int32_t ProduceSheetPages(cuiPrintSource& sheet, const clsCellRect& content, int32_t fontHeight,
                          const bool& cancelled,
                          const std::function<void(const clsProducedPage&)>& onPage) {
    sheet.Build(fontHeight);
    if (!sheet.IsPrintable()) return 0;
    // The blocks come from the first build only, so a later rebuild with a smaller font shrinks
    // the pages but never repaginates them.
    const clsPagination pagination =
        Paginate(sheet.Sizes(), content.right - content.left, content.bottom - content.top);
    int32_t pages = 0;
    for (const clsPageBlock& block : pagination.Pages()) {
        for (int32_t rebuild = 0; rebuild < kMaxFitRebuilds; ++rebuild) {
            if (!sheet.IsPrintable() || cancelled) return pages;
            const clsCellRect extent =
                PageCellExtent(sheet.Sizes(), block, content.left, content.top);
            // After kMaxFitRebuilds rebuilds the page is handed on even if its extent still
            // overflows.
            if (Fits(extent, content)) break;
            fontHeight = ShrunkFontHeight(fontHeight, extent, content);
            sheet.Build(fontHeight);
        }
        if (!sheet.IsPrintable() || cancelled) return pages;
        onPage(
            {block, PageCellExtent(sheet.Sizes(), block, content.left, content.top), fontHeight});
        ++pages;
    }
    return pages;
}
