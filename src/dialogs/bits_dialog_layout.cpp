/*
 * Computes the bits dialog's size and the boxes for its sheet and its OK and Cancel buttons from
 * the sheet size and one button size. The buttons sit right-aligned under the sheet.
 */
#include "dialogs/bits_dialog_layout.h"

#include <algorithm>

namespace {

constexpr int32_t kBitsDialogBevel = 2;  // the raised bevel around everything
constexpr int32_t kPanelBorder = 5;      // inside the sheet panel and the button panel
constexpr int32_t kButtonSpacing = 8;    // between OK and Cancel

}  // namespace

clsBitsDialogLayout LayOutBitsDialog(int32_t sheetWidth, int32_t sheetHeight, cmcTextSize button) {
    clsBitsDialogLayout layout;
    // The wider of the sheet and the two buttons decides: a sheet 300 wide with 75-wide buttons
    // gives max(310, 168) = 310, so the width is 314.
    const int32_t inner = std::max(sheetWidth + 2 * kPanelBorder,
                                   2 * button.width + 2 * kPanelBorder + kButtonSpacing);
    layout.width = inner + 2 * kBitsDialogBevel;
    layout.sheet = {kBitsDialogBevel + kPanelBorder, kBitsDialogBevel + kPanelBorder, sheetWidth,
                    sheetHeight};
    // The sheet's top border plus two more borders: a sheet 200 high puts the buttons at 217.
    const int32_t buttonTop = kBitsDialogBevel + sheetHeight + 3 * kPanelBorder;
    // With width 314 and buttons 75 wide, Cancel starts at 232 and OK at 149.
    layout.cancel = {layout.width - kBitsDialogBevel - kPanelBorder - button.width, buttonTop,
                     button.width, button.height};
    layout.ok = {layout.cancel.left - kButtonSpacing - button.width, buttonTop, button.width,
                 button.height};
    // For buttons 23 high, 217 + 23 + 5 + 2 gives a height of 247.
    layout.height = buttonTop + button.height + kPanelBorder + kBitsDialogBevel;
    return layout;
}
