#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class cuiPageListings;

// One cell whose display text holds the text looked for, and the words that tell a person where
// it is.
struct datFindHit {
    size_t page = 0;  // of the listings' pages
    int32_t col = 0;
    int32_t row = 0;
    bool whole = false;   // the cell shows the text and nothing else
    std::string text;     // what the cell shows, on one line
    std::string heading;  // the row's caption ("16"), else the captions left of the cell
    std::string column;   // the column's caption ("Name"); "" on a page without captions
};

// The text to look for as typed: blanks and tabs around it do not count; none when nothing is
// left, and then nothing is looked for.
std::optional<std::string> FindKey(const std::string& typed);

// Every cell of every page whose display text holds key, letters of either case alike: first the
// cells that show key and nothing else, then the others, each in the order of the pages, their
// rows and their columns, so that a channel number or an MMSI typed whole comes first. The
// column captions (the fixed rows) are not searched. Finding only reads: it never changes the
// document.
std::vector<datFindHit> FindInPages(cuiPageListings& pages, const std::string& key);

// The hit after (step 1) or before (step -1) the current one, round the list; -1 for an empty
// list. current -1 means none yet: the first or the last.
int32_t StepHit(int32_t current, int32_t step, size_t count);
