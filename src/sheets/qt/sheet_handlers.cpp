/*
 * Wires a grid's handlers to a sheet, so that each key, click, focus change and editor event the
 * grid reports reaches the matching sheet method. Each lambda holds raw pointers to the sheet and
 * the grid, so the sheet must outlive these handlers or they must be cleared first. Handlers not
 * assigned here, such as drawCell, topLeftChanged and contextMenu, are left as they were.
 */
#include "sheets/qt/sheet_handlers.h"

#include "sheets/qt/qt_grid.h"
#include "sheets/sheet.h"

void ConnectSheetToGrid(cuiQtGrid& grid, cuiSheet& sheet) {
    clsGridHandlers& on = grid.Handlers();
    cuiSheet* s = &sheet;
    cuiQtGrid* g = &grid;
    on.selectCell = [s](int32_t column, int32_t row, bool& allow) {
        // allow arrives true from the grid; and-ing keeps any refusal already made and lets the
        // sheet only refuse, never overrule one.
        allow = allow && s->CanSelect(column, row);
    };
    // The grid has already applied the new widths when it calls this, so the sheet updates first
    // and then every cell is repainted.
    on.colWidthsChanged = [s, g] {
        s->ColumnWidthsChanged();
        g->InvalidateAll();
    };
    on.timedScroll = [s](uint8_t directions) { s->TimedScroll(directions); };
    on.focusEnter = [s] { s->FocusEnter(); };
    on.focusLeave = [s] { s->FocusLeave(); };
    on.keyDown = [s](int32_t key, uint8_t modifiers) { s->KeyDown(key, modifiers); };
    on.keyPress = [s](char character) { s->KeyPress(character); };
    on.mouseDown = [s](int32_t x, int32_t y, bool right, uint8_t modifiers) {
        s->MouseDown(x, y, right, modifiers);
    };
    on.mouseMove = [s](int32_t x, int32_t y) { s->MouseMove(x, y); };
    on.mouseUp = [s](int32_t x, int32_t y, bool right) { s->MouseUp(x, y, right); };
    on.doubleClick = [s](int32_t x, int32_t y) { s->DoubleClick(x, y); };
    on.cellText = [s](int32_t column, int32_t row) { return s->CellText(column, row); };
    on.cellNote = [s](int32_t column, int32_t row) { return s->CellNote(column, row); };
    on.editorKey = [s](int32_t key) { s->EditorKeyDown(key); };
    on.editorLeft = [s] { s->CommitEditor(); };
}
