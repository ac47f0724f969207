#pragma once

#include <cstdint>
#include <string>

class cuiSheet;
struct cmcCellCapsule;

// What names a cell to a user who cannot see the grid: the captions of its column (the texts of
// the fixed rows above it) and of its row (the texts of the fixed columns beside it, the first
// after the caption over that column: "Channel 06"). A window that edits the cell is named by
// them: "Power, Channel 06".
struct clsCellHeading {
    std::string column;
    std::string row;
};
clsCellHeading CellHeading(cuiSheet& sheet, int32_t col, int32_t row);

// Column and row joined by format (the overlay's, two "%s"), or the one of them that is not empty.
std::string CellHeadingText(const clsCellHeading& heading, const std::string& format);

// The heading text of the cell a request was made for, found in the request's sheet; "" when the
// request came from no sheet's cell.
std::string RequestCellName(const cmcCellCapsule& capsule, const std::string& format);
