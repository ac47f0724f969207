/*
 * Searches the sheet listings of every page for a typed text, and steps through the hits.
 * FindInPages folds both the key and each cell to Latin-1 upper case, and collects exact and
 * partial matches apart before joining them, exact ones first. Each hit is named by its row
 * caption or, failing that, by the captions to its left. StepHit moves an index round the
 * resulting list.
 */
#include "app/page_find.h"

#include "app/page_listings.h"
#include "platform/text_pieces.h"

namespace {

// Latin-1 letters in upper case: ASCII and the accented letters 0xE0-0xFE (not 0xF7, the
// division sign) have their capitals 0x20 below.
char UpperLatin1(char c) {
    // The cast to unsigned char makes bytes above 0x7F compare as 128-255 rather than as negative
    // values.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7))
        return static_cast<char>(byte - 0x20);
    return c;
}

std::string Folded(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = UpperLatin1(c);
    return folded;
}

// A text of several lines read as one.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// On a page without fixed columns a value's row is named by the captions left of it.
std::string HeadingLeftOf(cuiSheetListing& listing, int32_t col, int32_t row) {
    std::string joined;
    for (int32_t left = 0; left < col; ++left) {
        // Only cells that cannot be selected are taken as captions, and the non-empty ones are
        // joined with ", ".
        if (listing.Cell(left, row).IsSelectable()) continue;
        const std::string part(TrimBlanks(OneLine(listing.Text(left, row))));
        if (!part.empty()) joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

}  // namespace

std::optional<std::string> FindKey(const std::string& typed) {
    const std::string_view key = TrimSpacesAndTabs(typed);
    if (key.empty()) return std::nullopt;
    return std::string(key);
}

std::vector<datFindHit> FindInPages(cuiPageListings& pages, const std::string& key) {
    // The key is trimmed here again, so FindInPages also works for a key that did not pass through
    // FindKey. An all-blank key returns no hits.
    const std::string wanted = Folded(TrimSpacesAndTabs(key));
    std::vector<datFindHit> whole;
    std::vector<datFindHit> part;
    if (wanted.empty()) return whole;
    for (size_t page = 0; page < pages.Pages().size(); ++page) {
        cuiSheetListing& listing = pages.Listing(page);
        // Rows start after the fixed rows, so the column captions are never matched.
        for (int32_t row = listing.Sheet().FixedRows(); row < listing.RowCount(); ++row) {
            for (int32_t col = 0; col < listing.ColCount(); ++col) {
                const std::string shown(TrimBlanks(OneLine(listing.Text(col, row))));
                const std::string folded = Folded(shown);
                if (folded.find(wanted) == std::string::npos) continue;
                // A hit is whole when the folded cell text equals the folded key. For example,
                // "ch" matches a cell showing "CH" whole, and a cell showing "Channel" only in
                // part.
                datFindHit hit{page, col, row, folded == wanted, shown, "", ""};
                hit.heading = listing.RowCaption(row);
                if (hit.heading.empty()) hit.heading = HeadingLeftOf(listing, col, row);
                hit.column = OneLine(listing.ColumnCaption(col));
                (hit.whole ? whole : part).push_back(std::move(hit));
            }
        }
    }
    // Partial hits go after all whole hits, and each group keeps its page, row and column order.
    whole.insert(whole.end(), std::make_move_iterator(part.begin()),
                 std::make_move_iterator(part.end()));
    return whole;
}

int32_t StepHit(int32_t current, int32_t step, size_t count) {
    if (count == 0) return -1;
    const auto size = static_cast<int32_t>(count);
    // With no current hit, a forward step starts at 0 and a backward step at the last hit: for
    // size 5, step -1 gives 4.
    if (current < 0 || current >= size) return step > 0 ? 0 : size - 1;
    // Adding size after the first modulo keeps the result non-negative: current 0, step -1, size 5
    // gives (-1 % 5 + 5) % 5 = 4.
    return ((current + step) % size + size) % size;
}
