/*
 * Tells whether a window can open: on Linux or FreeBSD only when a display variable is set,
 * elsewhere always.
 */
#include "platform/qt/qt_display.h"

#include <QtGlobal>

bool HasDisplay() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}
