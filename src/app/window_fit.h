#pragma once

#include <cstdint>

#include "platform/host.h"

// What View > Fit Window to Page works from: the main window's frame now, the room its page's
// cells have now (the grid's area without scroll bars), the room they need to show whole (every
// column and every row), the width of a scroll bar, the smallest the window may be and the work
// area of its screen.
struct datWindowFit {
    cmcRect frame;
    int32_t roomWidth = 0;
    int32_t roomHeight = 0;
    int32_t pageWidth = 0;
    int32_t pageHeight = 0;
    int32_t scrollBar = 0;
    int32_t minimumWidth = 0;
    int32_t minimumHeight = 0;
    cmcRect workArea;
};

// The main window's frame that shows the page whole, tree and all: everything around the page's
// cells (frame, menus, toolbar, tree, title, status bar) keeps its size and the cells get the room
// they need, the window growing or shrinking to it. Where the work area is too small in a
// direction the window takes the work area's size there, and the room of the scroll bar that the
// page then needs is added in the other direction. The window stays where it is, moved as little
// as needed to lie in the work area; never smaller than its minimum.
cmcRect FitWindowToPage(const datWindowFit& fit);
