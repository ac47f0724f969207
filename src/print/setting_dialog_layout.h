#pragma once

#include <cstdint>

#include "overlay/cell_capsule.h"

// The print Setting dialog: "Font Size: " and its drop-down list in a row, the OK and Cancel
// buttons below, everything 10 pixels from the edges and from each other.
struct clsSettingDialogLayout {
    int32_t width = 0;  // the client area
    int32_t height = 0;
    clsCellRect label;
    clsCellRect list;
    clsCellRect ok;
    clsCellRect cancel;
};

// What the layout is measured from, in the dialog's font: the label's text, the sample "WWW" the
// list is twice as wide as, the button sample the buttons are as wide as, the height of a line of
// text (the buttons are twice as high) and the list's own height.
struct clsSettingDialogMeasures {
    int32_t labelWidth = 0;
    int32_t labelHeight = 0;
    int32_t listSampleWidth = 0;
    int32_t listHeight = 0;
    int32_t buttonWidth = 0;
    int32_t textHeight = 0;
};

constexpr int32_t kSettingDialogSpacing = 10;

// The label at (10, 10) is centred on the list's height when the list is the taller, so that
// its text lines up with the list's.
clsSettingDialogLayout LayOutSettingDialog(const clsSettingDialogMeasures& measures);
