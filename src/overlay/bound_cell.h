#pragma once

#include <cstdint>

#include "overlay/cell_obj.h"

// A cell that is nothing but its binding: category, label and index, as a description would write
// them ("{(%CT_DscIndId.CL_DscIndId_Id[5])}"). The program's own requests to the cell value engine
// use it: the active cell a menu command acts on, a value the command line or an import commits.
// CT_None leaves the category out.
cmcCellObj BoundCell(int32_t category, int32_t label, int32_t index);
