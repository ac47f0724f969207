#pragma once

#include <QRect>

#include "dialogs/entry_dialog_layout.h"
#include "overlay/cell_capsule.h"
#include "platform/host.h"

// The core's rectangles as Qt takes them: a control's box, a cell's and a desktop rectangle.

inline QRect QRectOf(const clsBox& box) {
    return {box.left, box.top, box.width, box.height};
}

inline QRect QRectOf(const clsCellRect& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

inline QRect QRectOf(const cmcRect& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}
