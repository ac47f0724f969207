/*
 * Reads standard input without blocking: Take appends every byte already waiting to pending and
 * returns true once nothing more is ready. It returns false at end of input or on an error,
 * keeping what it appended before.
 */
#include "platform/input_lines.h"

#if !defined(_WIN32)

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace {

class PosixInputLines : public cmcInputLines {
protected:
    bool Take(std::string& pending) override {
        for (;;) {
            pollfd entry{STDIN_FILENO, POLLIN, 0};
            // A timeout of 0 only asks whether input waits.
            const int ready = poll(&entry, 1, 0);
            if (ready < 0 && errno == EINTR) continue;
            if (ready < 0) return false;
            if (ready == 0) return true;
            char buffer[256];
            const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            pending.append(buffer, static_cast<size_t>(count));
        }
    }
};

}  // namespace

std::unique_ptr<cmcInputLines> CreateStandardInputLines() {
    return std::make_unique<PosixInputLines>();
}

#endif
