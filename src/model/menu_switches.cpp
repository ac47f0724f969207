/*
 * Answers whether a menu label's item carries a check mark, by a linear search of a fixed list of
 * eleven labels.
 */
#include "model/menu_switches.h"

#include <algorithm>
#include <iterator>

#include "overlay/cell_ids.h"

bool IsMenuSwitchLabel(int32_t label) {
    // The labels whose menu handlers answer the checked state.
    static constexpr int32_t kSwitches[] = {
        CL_Menu_View_FontSize,
        CL_Menu_View_ToolBar,
        CL_Menu_Port_Com,
        CL_Menu_Port_Usb,
        CL_Menu_Port_SpeedHigh,
        CL_Model,
        CL_Menu_Clone_ReviewBeforeWrite,
        CL_Menu_Clone_VerifyAfterWrite,
        CL_Menu_View_ReopenLast,
        CL_Menu_Port_WireLog,
        CL_Menu_View_UsedRowsOnly,
    };
    // Any label not in the list, unknown values included, gives false.
    return std::find(std::begin(kSwitches), std::end(kSwitches), label) != std::end(kSwitches);
}
