#pragma once

#include <QDialog>
#include <string>

struct cmcCellCapsule;

// The windows that edit a cell next to it (the selection list, the masked entry dialog, the
// bit-field dialog) are frameless dialogs of the main window, not Qt popups: a popup is no window
// to the desktop's accessibility, so that a screen reader would say nothing of a list open on a
// cell. This gives such a window a popup's ways: it takes the keyboard when it is shown and gives
// it back to the window below when it closes, and clicking elsewhere (the window losing the
// activation it had) closes it, through its close path.
constexpr Qt::WindowFlags kCellPopupFlags = Qt::Dialog | Qt::FramelessWindowHint;
void BehaveAsCellPopup(QDialog& window);

// What a screen reader calls the window: the cell it edits by its column's and row's captions
// ("Power, Channel 06"), by the overlay's format; the window's caption for a cell outside a
// sheet.
QString CellPopupName(const cmcCellCapsule& owner, const std::string& format,
                      const std::string& caption);
