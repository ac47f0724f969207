#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A cell named on the command line as the description language binds it: an optional category
// name and ".", a label name and an optional "[index]", such as "CT_IntCh.CL_ChList_No[67]" or
// "CL_ComConf_UtcOffset".
struct datCliBinding {
    static constexpr int32_t kAnyCategory = -1;
    int32_t category = kAnyCategory;  // none written: the first cell with the label and index
    int32_t label = 0;
    int32_t index = 0;  // none written: 0
};

// Unlike the overlay's own descriptions, a name the registry does not hold is an error of the
// command line, not a fault of the program: false with a one-line description in error.
bool ParseCellBinding(std::string_view text, datCliBinding& binding, std::string& error);

// One binding of a command line, and how it is named in messages: as written, or for one index
// of a range as it would have been written alone.
struct datCliNamedBinding {
    std::string name;
    datCliBinding cell;
};

// The most indexes one range may span: more than any page shows, far fewer than would make the
// program work for minutes.
constexpr int32_t kMaxRangeIndexes = 65536;

// A binding as ParseCellBinding reads it, or with an index range "[first..last]" the bindings
// of each index from first to last in turn, as if each had been written alone
// ("CT_IntCh.CL_ChList_Poc[1..28]" stands for "CT_IntCh.CL_ChList_Poc[1]" ...
// "CT_IntCh.CL_ChList_Poc[28]"). Appends to bindings; false with a one-line error.
bool ParseCellBindings(std::string_view text, std::vector<datCliNamedBinding>& bindings,
                       std::string& error);
