/*
 * Reads a whole file into contents, but only when it is a regular file no larger than maxBytes;
 * otherwise it reports kCannotOpen and fills in fault. The checks run through fstat on the
 * descriptor that was opened, so they apply to the same file that is then read.
 */
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/read_at_most.h"
#include "platform/unique_fd.h"

FileReadResult ReadRegularFile(const std::string& path, size_t maxBytes, std::string& contents,
                               datFileFault& fault) {
    contents.clear();
    fault = {};
    // Without O_NONBLOCK the open of a FIFO waits for a writer that may never come.
    const cmcUniqueFd file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen()) {
        fault = datFileFault::System(errno);
        return FileReadResult::kCannotOpen;
    }
    struct stat status {};
    if (fstat(file.get(), &status) != 0) {
        fault = datFileFault::System(errno);
        return FileReadResult::kCannotOpen;
    }
    if (!S_ISREG(status.st_mode)) {
        fault.kind = datFileFault::Kind::kNotRegular;
        return FileReadResult::kCannotOpen;
    }
    // The size is checked before reading, and ReadAtMost is still given maxBytes as its bound.
    if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
        fault.kind = datFileFault::Kind::kTooLarge;
        return FileReadResult::kCannotOpen;
    }
    return ReadAtMost(maxBytes, contents, fault, [&](char* buffer, size_t room, int& error) {
        for (;;) {
            const ssize_t got = read(file.get(), buffer, room);
            // Reads interrupted by a signal are retried; any other result, including 0 at the end
            // and -1 with errno, goes back to ReadAtMost.
            if (got < 0 && errno == EINTR) continue;
            error = errno;
            return static_cast<long long>(got);
        }
    });
}
