/*
 * Holds the preview window's rules. clsPreviewNavigation keeps a 0-based current page inside the
 * page count, while typed page numbers are 1-based. Key codes map to page or scroll actions
 * depending on zoom, and the page image is fitted and centred in the view. A page's column widths
 * and row heights are stretched or shrunk so its block fills a given extent, with Share spreading
 * the pixel difference over the block's sizes.
 */
#include "print/preview_rules.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "platform/text_pieces.h"

namespace {

constexpr char kBackspace = 8;
constexpr int32_t kPageUp = 33;
constexpr int32_t kPageDown = 34;
constexpr int32_t kLeft = 37;
constexpr int32_t kUp = 38;
constexpr int32_t kRight = 39;
constexpr int32_t kDown = 40;

int32_t& SizeAt(std::vector<int32_t>& sizes, int32_t index) {
    return sizes[static_cast<size_t>(index)];
}

// Adds the first fixed sizes and then the span's sizes; every index must lie inside sizes.
int32_t Sum(const std::vector<int32_t>& sizes, int32_t fixed, const clsPageSpan& span) {
    int32_t sum = 0;
    for (int32_t i = 0; i < fixed; ++i)
        sum += sizes[static_cast<size_t>(i)];
    for (int32_t i = 0; i < span.count; ++i)
        sum += sizes[static_cast<size_t>(span.first + i)];
    return sum;
}

// Moves the span's sizes by difference in total, each by step(size) pixels (at least one) in
// turn, until the difference is used up or no size can give any more.
template <typename Step>
void Share(std::vector<int32_t>& sizes, const clsPageSpan& span, int32_t difference, Step step) {
    const int32_t sign = difference < 0 ? -1 : 1;
    int32_t left = std::abs(difference);
    while (left > 0) {
        bool moved = false;
        for (int32_t i = 0; i < span.count && left > 0; ++i) {
            int32_t& size = SizeAt(sizes, span.first + i);
            // Each turn gives step(size), at least 1 and at most what is left; when shrinking, a
            // size never goes below 0.
            int32_t amount = std::min(std::max(step(size), 1), left);
            if (sign < 0) amount = std::min(amount, size);
            if (amount <= 0) continue;
            size += sign * amount;
            left -= amount;
            moved = true;
        }
        // A full pass that moved nothing means the span is empty, or every size is 0 in a shrink,
        // so the loop stops instead of spinning.
        if (!moved) return;
    }
}

}  // namespace

void clsPreviewNavigation::SetPageCount(int32_t count) {
    // At least one page always exists, so m_count - 1 is a valid last index, and the current page
    // is pulled back inside the new count.
    m_count = std::max(count, 1);
    GoTo(m_current);
}

void clsPreviewNavigation::GoTo(int32_t page) {
    // A page out of range is clamped to the first or last page, never refused.
    m_current = std::clamp(page, 0, m_count - 1);
}

// " 3 " goes to index 2; "0" and "-5" clamp to the first page and "99" to the last; text that is
// not a whole number, such as "3x", returns false and leaves the page as it was.
bool clsPreviewNavigation::GoToTyped(std::string_view text) {
    text = TrimSpacesAndTabs(text);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return false;
    GoTo(number - 1);
    return true;
}

// Digits and backspace pass, as do '!' through '(' and '.'; every other character is refused.
bool PageFieldAccepts(char character) {
    return (character >= '0' && character <= '9') || character == kBackspace ||
           (character >= '!' && character <= '(') || character == '.';
}

// Page up and down always turn pages. Without zoom, up and down turn pages and left and right do
// nothing; with zoom, all four arrows scroll.
PreviewKeyAction PreviewKeyActionOf(int32_t keyCode, bool zoomOn) {
    switch (keyCode) {
        case kPageUp:
            return PreviewKeyAction::PreviousPage;
        case kPageDown:
            return PreviewKeyAction::NextPage;
        case kUp:
            return zoomOn ? PreviewKeyAction::ScrollUp : PreviewKeyAction::PreviousPage;
        case kDown:
            return zoomOn ? PreviewKeyAction::ScrollDown : PreviewKeyAction::NextPage;
        case kLeft:
            return zoomOn ? PreviewKeyAction::ScrollLeft : PreviewKeyAction::None;
        case kRight:
            return zoomOn ? PreviewKeyAction::ScrollRight : PreviewKeyAction::None;
        default:
            return PreviewKeyAction::None;
    }
}

clsCellRect FitPageImage(int32_t imageWidth, int32_t imageHeight, int32_t viewWidth,
                         int32_t viewHeight) {
    imageWidth = std::max(imageWidth, 1);
    imageHeight = std::max(imageHeight, 1);
    viewWidth = std::max(viewWidth, 0);
    viewHeight = std::max(viewHeight, 0);
    // The scale never exceeds 1, so a small image is not enlarged: a 2000x1000 image in a 500x500
    // view gets 0.25 and becomes 500x250 at top 125.
    const double scale = std::min({1.0, static_cast<double>(viewWidth) / imageWidth,
                                   static_cast<double>(viewHeight) / imageHeight});
    const auto width = static_cast<int32_t>(imageWidth * scale);
    const auto height = static_cast<int32_t>(imageHeight * scale);
    const int32_t left = (viewWidth - width) / 2;
    const int32_t top = (viewHeight - height) / 2;
    return {left, top, left + width, top + height};
}

void StretchBlockToExtent(clsSheetSizes& sizes, const clsPageBlock& block, int32_t width,
                          int32_t height) {
    // The difference counts the fixed sizes as well as the block's, so it is what the block alone
    // must gain or lose.
    const int32_t widthDifference = width - Sum(sizes.widths, sizes.fixedCols, block.cols);
    int32_t blockWidth = 0;
    for (int32_t i = 0; i < block.cols.count; ++i)
        blockWidth += SizeAt(sizes.widths, block.cols.first + i);
    blockWidth = std::max(blockWidth, 1);
    // Widths change in proportion to their size: a difference of 30 over widths 100 and 200 gives
    // steps of 10 and 20.
    Share(sizes.widths, block.cols, widthDifference, [&](int32_t size) {
        return static_cast<int32_t>(static_cast<int64_t>(std::abs(widthDifference)) * size /
                                    blockWidth);
    });
    const int32_t heightDifference = height - Sum(sizes.heights, sizes.fixedRows, block.rows);
    // Rows share the difference evenly: 10 pixels over 4 rows gives steps of 2, and the 2 left
    // after the first pass go to the first row in the next pass.
    const int32_t rowStep = std::abs(heightDifference) / std::max(block.rows.count, 1);
    Share(sizes.heights, block.rows, heightDifference, [rowStep](int32_t) { return rowStep; });
}
