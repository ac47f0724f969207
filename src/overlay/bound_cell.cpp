/*
 * Builds a cell bound to a category, label and index by composing its description text and parsing
 * it with empty sheet variables.
 */
#include "overlay/bound_cell.h"

#include <string>

#include "overlay/cell_registry.h"

cmcCellObj BoundCell(int32_t category, int32_t label, int32_t index) {
    std::string description = "{(%";
    if (category != CT_None) {
        description += CategoryName(category);
        description += '.';
    }
    description += LabelName(label);
    description += "[" + std::to_string(index) + "])}";
    cmcCellObj cell;
    clsSheetVariables variables{};
    cell.ParseCell(description, &variables, nullptr);
    return cell;
}
