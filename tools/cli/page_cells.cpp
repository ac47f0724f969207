#include "page_cells.h"

#include <algorithm>

#include "cli_program.h"

namespace {

std::vector<datTreePage> PagesOf(cmcGTex& store, bool maker) {
    std::vector<datTreePage> pages = ReadTreePages(store);
    std::erase_if(pages, [maker](const datTreePage& page) { return page.makerOnly && !maker; });
    return pages;
}

}  // namespace

cuiPageCells::cuiPageCells(cuiCliProgram& program, bool maker)
    : cuiPageListings(program.GTex(), program.Main(), PagesOf(program.GTex(), maker)) {}

std::optional<datCellPlace> cuiPageCells::Find(const datCliBinding& binding) {
    for (size_t page = 0; page < Pages().size(); ++page) {
        cuiSheetListing& listing = Listing(page);
        for (int32_t row = 0; row < listing.RowCount(); ++row) {
            for (int32_t col = 0; col < listing.ColCount(); ++col) {
                const cmcCellObj& cell = listing.Cell(col, row);
                if (cell.GetLabel() == binding.label && cell.GetIndex() == binding.index &&
                    (binding.category == datCliBinding::kAnyCategory ||
                     cell.GetCategory() == binding.category)) {
                    return datCellPlace{page, col, row};
                }
            }
        }
    }
    return std::nullopt;
}
