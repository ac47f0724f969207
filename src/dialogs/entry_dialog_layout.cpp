/*
 * Sizes the entry dialog: an edit box as wide as two buttons and their gap, with OK and Cancel
 * side by side under it, all inset by the bevel and the border.
 */
#include "dialogs/entry_dialog_layout.h"

namespace {

constexpr int32_t kEntryDialogBevel = 2;  // the raised frame around everything
constexpr int32_t kBorder = 5;            // around the edit and around the buttons
constexpr int32_t kButtonGap = 5;

}  // namespace

clsEntryDialogLayout LayOutEntryDialog(cmcTextSize buttonSample, int32_t editHeight) {
    const int32_t buttonWidth = buttonSample.width;
    // Buttons are as wide as the sample and twice its text height.
    const int32_t buttonHeight = 2 * buttonSample.height;
    const int32_t inset = kEntryDialogBevel + kBorder;
    clsEntryDialogLayout layout;
    // A 60 by 12 sample with an edit height of 20 gives an edit at (7,7) that is 125 wide, buttons
    // at top 37 that are 24 high, with Cancel at 72, and a dialog of 139 by 68.
    layout.edit = {inset, inset, 2 * buttonWidth + kButtonGap, editHeight};
    const int32_t buttonTop = inset + editHeight + 2 * kBorder;
    layout.ok = {inset, buttonTop, buttonWidth, buttonHeight};
    layout.cancel = {inset + buttonWidth + kButtonGap, buttonTop, buttonWidth, buttonHeight};
    layout.width = layout.edit.width + 2 * inset;
    layout.height = buttonTop + buttonHeight + inset;
    return layout;
}
