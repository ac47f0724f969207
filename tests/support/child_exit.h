#pragma once

#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>

// Waits for a child process to end, through interrupted waits; false when it cannot be waited for.
inline bool WaitForChild(pid_t pid, int& status) {
    pid_t waited;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    return waited == pid;
}
