#pragma once

#include <cstdint>

// Whether a menu item of this cell label shows a check mark for a setting: a switch (the toolbar,
// the review and verify of a write, the wire log) or one of a choice's entries (a port, a speed, a
// model type, a font size). Such an item is checkable from the start, also while it is off, so that
// a screen reader says "not checked" rather than nothing.
bool IsMenuSwitchLabel(int32_t label);
