#pragma once

#include "base/settings.h"
#include "platform/host.h"

// The main window's first rectangle: the stored one, moved onto the work area so that at least
// 16 pixels of it can be grabbed (not right of the right edge, not below the bottom, not left of
// the left edge, its top not above the top). The stored values are taken as the store holds them,
// so a damaged store may give any number: the width and height are kept within 0 ... 65536 and
// the arithmetic never leaves the range of the numbers.
cmcRect PlaceInitialWindow(const datSettings& settings, const cmcRect& workArea);

// The tree panel's first width: the stored splitter position, at least 8 pixels. On a start from
// default settings the panel also grows to the width its page names need (namesWidth), up to two
// fifths of the window, so that a first look shows them whole; a position the user left stays.
int32_t InitialTreePanelWidth(int32_t stored, bool fromDefaults, int32_t namesWidth,
                              int32_t windowWidth);
