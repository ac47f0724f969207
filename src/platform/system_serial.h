#pragma once

// The serial backend of the system the program is built for. Both open a port by its number
// (Open) or a line by its device's name (OpenDevice: /dev/ttyUSB0, or COM5 on Windows).
#if defined(_WIN32)
#include "platform/win_serial.h"
using cmcSystemSerialBackend = cmcWinSerialBackend;
#else
#include "platform/posix_serial.h"
using cmcSystemSerialBackend = cmcPosixSerialBackend;
#endif
