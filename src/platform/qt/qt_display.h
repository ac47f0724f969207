#pragma once

// Whether a window can be opened: on Linux and the BSDs only with an X11 or Wayland display (or
// a Qt platform chosen by hand, such as offscreen); Windows and macOS always have their desktop.
// Without a display Qt would abort with a message of its own.
bool HasDisplay();
