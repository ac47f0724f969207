#pragma once

#include <cstdint>

#include "platform/host.h"

// Where the help's contents window first goes (its frame on the desktop, width x height wanted):
// beside the main window's frame where the work area has room, to its right, else to its left, so
// that the page and the help are read side by side; where neither side has room, over the main
// window with its right edge on the main window's, so that the page tree stays in sight. Its top
// is the main window's, moved as little as needed to keep the window in the work area; a window
// larger than the work area takes the work area's size.
cmcRect PlaceContentsWindow(const cmcRect& owner, int32_t width, int32_t height,
                            const cmcRect& workArea);

// A place the user gave the contents window, for showing it again: moved as little as needed,
// and shrunk where it is larger, to lie inside the work area, so that a place kept from a larger
// screen, or one unplugged since, is never out of reach.
cmcRect KeepInWorkArea(const cmcRect& place, const cmcRect& workArea);
