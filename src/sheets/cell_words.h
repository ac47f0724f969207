#pragma once

#include <cstdint>
#include <optional>
#include <string>

class cuiSheet;

// The words that name a cell of a page for a person, as the Edit menu names a change: the page's
// name, the headings of the cell's row and the caption of its column.
struct datCellWords {
    std::string sheetKey;  // "GI_Sheet_DscIndId"
    std::string page;      // "DSC individual IDs"
    std::string row;       // "1"; "Scan type"; "0 Distress Alert": the texts left of the data
    std::string column;    // "MMSI"; "" on a page without column headings
};

// The words of the data cell bound to category, label and index; none when the sheet has no
// such cell.
std::optional<datCellWords> CellWordsOf(cuiSheet& sheet, int32_t category, int32_t label,
                                        int32_t index);
