#include <windows.h>

#include <atomic>

#include "platform/interrupt_guard.h"

namespace {

std::atomic<bool> g_interrupted{false};

// The system ends the process five seconds after the console closes or the user logs off.
constexpr DWORD kClosingGraceMs = 4000;

// Runs on a thread of its own that the system starts for each event.
BOOL WINAPI NoteInterrupt(DWORD event) {
    switch (event) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            g_interrupted = true;
            return TRUE;
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            // The process ends as soon as this returns: the clone gets the time to stop at a
            // frame boundary and close the port. A program that is done sooner ends sooner.
            g_interrupted = true;
            Sleep(kClosingGraceMs);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

cmcInterruptGuard::cmcInterruptGuard() {
    g_interrupted = false;
    SetConsoleCtrlHandler(NoteInterrupt, TRUE);
}

cmcInterruptGuard::~cmcInterruptGuard() {
    SetConsoleCtrlHandler(NoteInterrupt, FALSE);
}

bool cmcInterruptGuard::Interrupted() {
    return g_interrupted;
}
