/*
 * Lays the Setting dialog out from measured text sizes. The label and the list share a row as tall
 * as the taller of them, and each is centred in it. The buttons come one spacing below that row,
 * and the client size reaches one spacing past the rightmost and lowest edges.
 */
#include "print/setting_dialog_layout.h"

#include <algorithm>

clsSettingDialogLayout LayOutSettingDialog(const clsSettingDialogMeasures& m) {
    constexpr int32_t s = kSettingDialogSpacing;
    clsSettingDialogLayout layout;
    const int32_t rowHeight = std::max(m.labelHeight, m.listHeight);
    // A label 13 high beside a list 21 high gives a row of 21 and a label top of 10 + 4 = 14,
    // while the list's top stays at 10.
    const int32_t labelTop = s + (rowHeight - m.labelHeight) / 2;
    layout.label = {s, labelTop, s + m.labelWidth, labelTop + m.labelHeight};
    const int32_t listLeft = layout.label.right + s;
    const int32_t listTop = s + (rowHeight - m.listHeight) / 2;
    layout.list = {listLeft, listTop, listLeft + 2 * m.listSampleWidth, listTop + m.listHeight};
    const int32_t buttonTop = s + rowHeight + s;
    const int32_t buttonHeight = 2 * m.textHeight;
    layout.ok = {s, buttonTop, s + m.buttonWidth, buttonTop + buttonHeight};
    layout.cancel = {layout.ok.right + s, buttonTop, layout.ok.right + s + m.buttonWidth,
                     buttonTop + buttonHeight};
    layout.width = std::max(layout.list.right, layout.cancel.right) + s;
    layout.height = layout.ok.bottom + s;
    return layout;
}
