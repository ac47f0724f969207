#pragma once

#include <cstddef>
#include <optional>

#include "app/page_listings.h"
#include "cell_binding.h"

class cuiCliProgram;

// Where a cell lies: a page of the tree and its column and row there.
struct datCellPlace {
    size_t page = 0;
    int32_t col = 0;
    int32_t row = 0;
};

// The pages of the tree (the maker-only ones with maker) over the program's working image.
class cuiPageCells : public cuiPageListings {
public:
    explicit cuiPageCells(cuiCliProgram& program, bool maker = false);

    // The first cell, in tree and grid order, that carries the binding.
    std::optional<datCellPlace> Find(const datCliBinding& binding);
};
