#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/cell_entry.h"

class cuiSheetListing;
class cuiWindowlessHost;

// Cells of a page to and from a spreadsheet through the clipboard's text: display texts as
// tab-separated lines one way; typed and choice texts applied through the engine the other way,
// cell by cell as a user would type or choose them, with the command line's import report. The
// listing is the page built without a window in the state of the page in view (same rows).

// The texts of whole rows, the column captions first, every column of the page; in the order of
// rows.
std::string CopyRowsText(cuiSheetListing& listing, const std::vector<int32_t>& rows);
// The text of the block of cells from (left, top) to (right, bottom), without captions.
std::string CopyBlockText(cuiSheetListing& listing, int32_t left, int32_t top, int32_t right,
                          int32_t bottom);

// A cell a paste did not give the text as given.
struct datPasteCell {
    int32_t col = 0;
    int32_t row = 0;
    int32_t number = 0;   // the row among the page's rows below the captions, from 1
    std::string heading;  // the row's caption ("16"); "" when it has none
    std::string column;   // the column's caption ("Power")
    clsCellApply result = clsCellApply::kTaken;
    std::string given;
    std::string shown;    // what the cell shows afterwards
    std::string choices;  // kNoChoice: the choices, each quoted
};

struct datPasteResult {
    int32_t changed = 0;                // cells that took their text
    std::vector<datPasteCell> reports;  // the others that differed, in row and column order
    int32_t firstRowCut = -1;           // rows of the text from this one (counted from 1) on
    int32_t rowsCut = 0;                // lay beyond the page's last row: how many
    int32_t columnsCut = 0;             // the most fields of a row beyond the page's last column
    bool captionsSkipped = false;       // the text began with the page's column captions
};

// The most rows a text may bring: more than any page has.
constexpr size_t kMaxPastedRows = 1 << 16;

// Applies tab-separated text from (col, row) on: its rows go to that row and the ones below it,
// its fields to that column and the ones right of it. A first line made of column captions of
// the page (as CopyRowsText writes them) is no row: it says which column each field goes to, so
// that whole rows copied out and back land in their own columns. A field whose cell shows its
// text already is left alone; the others are applied by ApplyCellText. Rows and fields beyond the
// page are not applied but counted, and never read into memory past what the page can take.
datPasteResult PasteText(cuiSheetListing& listing, int32_t col, int32_t row, std::string_view text,
                         cuiWindowlessHost& host);
