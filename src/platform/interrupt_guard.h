#pragma once

// While it lives, the user's interrupt (Ctrl-C; SIGTERM on POSIX systems; Ctrl-Break and the
// closing console on Windows) does not end the program at once: it is only noted, so that a
// running clone can stop at its next frame boundary, close the port and leave every file whole.
// A second interrupt is noted the same way.
class cmcInterruptGuard {
public:
    cmcInterruptGuard();
    ~cmcInterruptGuard();
    cmcInterruptGuard(const cmcInterruptGuard&) = delete;
    cmcInterruptGuard& operator=(const cmcInterruptGuard&) = delete;

    // Whether an interrupt came since the guard was made.
    static bool Interrupted();
};
