/*
 * Computes scroll limits, whole-cell fits and placements for a grid from its sizes and fixed
 * parts. A small axis view lets one routine serve both columns and rows. The fixed columns or rows
 * are subtracted from the client extent first, as they stay in view while the rest scrolls.
 */
#include "sheets/grid_geometry.h"

#include <algorithm>

#include "overlay/cell_obj.h"
#include "sheets/grid.h"
#include "sheets/layout_grid.h"
#include "sheets/sheet_keys.h"

namespace {

// One axis of a grid: its count, fixed part, first scrolling index in view and sizes.
struct clsAxis {
    const cuiGrid& grid;
    bool columns;

    int32_t Count() const { return columns ? grid.ColCount() : grid.RowCount(); }
    int32_t Fixed() const { return columns ? grid.FixedCols() : grid.FixedRows(); }
    int32_t First() const { return columns ? grid.LeftCol() : grid.TopRow(); }
    int32_t Size(int32_t i) const { return columns ? grid.ColWidth(i) : grid.RowHeight(i); }
    int32_t FixedSize() const {
        int32_t size = 0;
        for (int32_t i = 0; i < Fixed(); ++i)
            size += Size(i);
        return size;
    }
};

// Walks back from the last one, adding each earlier one while the sum fits the room. For example,
// a fixed size of 50 and a client of 300 leave 250. With the last three sizes at 100, the walk
// stops after adding one, at the second from last. The last one is kept even when alone it
// overflows the room, and the result is never a fixed one.
int32_t LastFirst(const clsAxis& axis, int32_t extent) {
    const int32_t room = extent - axis.FixedSize();
    int32_t first = axis.Count() - 1;
    int32_t used = axis.Size(first);
    while (first - 1 >= axis.Fixed() && used + axis.Size(first - 1) <= room) {
        --first;
        used += axis.Size(first);
    }
    return std::max(first, axis.Fixed());
}

// Counts from the first in view, never a fixed one, while the running sum stays within the room; a
// first one wider than the room still counts as 1.
int32_t Whole(const clsAxis& axis, int32_t extent) {
    const int32_t room = extent - axis.FixedSize();
    int32_t count = 0;
    int32_t used = 0;
    for (int32_t i = std::max(axis.First(), axis.Fixed()); i < axis.Count(); ++i) {
        used += axis.Size(i);
        if (used > room) break;
        ++count;
    }
    return std::max(count, 1);
}

}  // namespace

int32_t LastLeftColumn(const cuiGrid& grid, int32_t clientWidth) {
    if (grid.ColCount() == 0) return 0;
    return LastFirst({grid, true}, clientWidth);
}

int32_t LastTopRow(const cuiGrid& grid, int32_t clientHeight) {
    if (grid.RowCount() == 0) return 0;
    return LastFirst({grid, false}, clientHeight);
}

int32_t WholeColumnsInView(const cuiGrid& grid, int32_t clientWidth) {
    return Whole({grid, true}, clientWidth);
}

int32_t WholeRowsInView(const cuiGrid& grid, int32_t clientHeight) {
    return Whole({grid, false}, clientHeight);
}

bool RowWhollyInView(const cuiGrid& grid, int32_t row, int32_t clientHeight) {
    if (row < grid.FixedRows()) return true;
    return row >= grid.TopRow() && row < grid.TopRow() + WholeRowsInView(grid, clientHeight);
}

int32_t CentredTopRow(const cuiGrid& grid, int32_t row, int32_t clientHeight) {
    const int32_t fixed = grid.FixedRows();
    if (row < fixed || grid.RowCount() == 0) return grid.TopRow();
    // This is half the room left after the fixed rows and the row itself. Rows above are added
    // while they fit in it, then the top is capped at LastTopRow so the grid never scrolls past
    // its end. A negative half leaves the row itself on top.
    const int32_t above =
        (clientHeight - clsAxis{grid, false}.FixedSize() - grid.RowHeight(row)) / 2;
    int32_t top = row;
    int32_t used = 0;
    while (top - 1 >= fixed && used + grid.RowHeight(top - 1) <= above) {
        --top;
        used += grid.RowHeight(top);
    }
    return std::min(top, LastTopRow(grid, clientHeight));
}

clsCellRect ScrollingArea(const cuiGrid& grid, int32_t clientWidth, int32_t clientHeight) {
    const int32_t left = clsAxis{grid, true}.FixedSize();
    const int32_t top = clsAxis{grid, false}.FixedSize();
    // The fixed sizes are clamped to the client, so fixed parts wider than it give an empty area
    // rather than an inverted one.
    return {std::min(left, clientWidth), std::min(top, clientHeight), clientWidth, clientHeight};
}

clsCellRect EditorRect(const clsCellRect& cell, uint8_t verticalAlignment, int32_t textHeight) {
    constexpr int32_t kRise = 1;  // as the text is drawn: one pixel from the top or bottom
    const int32_t cellHeight = std::max(cell.bottom - cell.top, 0);
    const int32_t height = std::clamp(textHeight, 0, cellHeight);
    int32_t top = cell.top + kRise;
    const uint8_t vertical = verticalAlignment & clsCellLayout::kVAlignMask;
    if (vertical == clsCellLayout::kVAlignCentre) {
        top = cell.top + (cellHeight - height) / 2;
    } else if (vertical == clsCellLayout::kVAlignBottom) {
        top = cell.bottom - kRise - height;
    }
    // This keeps the editor inside the cell: in a cell exactly one line high, a bottom-aligned
    // line would otherwise start a pixel above the cell.
    top = std::clamp(top, cell.top, cell.bottom - height);
    return {cell.left, top, cell.right, top + height};
}

int32_t SizingEdgeAt(const cuiLayoutGrid& grid, int32_t x, int32_t y, int32_t slack) {
    int32_t fixedHeight = 0;
    for (int32_t r = 0; r < grid.FixedRows(); ++r)
        fixedHeight += grid.RowHeight(r);
    if (y < 0 || y >= fixedHeight) return -1;
    return grid.ColumnEdgeAt(x, slack);
}

// The right and bottom edges are exclusive, so x equal to area.right already scrolls right; a
// point beyond a corner sets two bits.
uint8_t TimedScrollDirections(const clsCellRect& area, int32_t x, int32_t y) {
    uint8_t directions = 0;
    if (x < area.left) directions |= clsScrollDirection::kLeft;
    if (x >= area.right) directions |= clsScrollDirection::kRight;
    if (y < area.top) directions |= clsScrollDirection::kUp;
    if (y >= area.bottom) directions |= clsScrollDirection::kDown;
    return directions;
}

int32_t TitlePanelHeight(int32_t textHeight) {
    constexpr int32_t kMargin = 8;
    return textHeight + kTitleBevel + kMargin;
}
