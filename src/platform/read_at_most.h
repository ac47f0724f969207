#pragma once

#include <cstddef>
#include <string>

#include "platform/file_fault.h"
#include "platform/regular_file.h"

// The reading loop of ReadRegularFile, over the system's own read: read(buffer, size, error)
// gives the count of bytes read, 0 at the end, or -1 with the system's error in error. At most
// maxBytes are kept; one byte beyond the limit tells a file that grew past it while being read.
template <typename Read>
FileReadResult ReadAtMost(size_t maxBytes, std::string& contents, datFileFault& fault, Read read) {
    size_t length = 0;
    contents.resize(maxBytes + 1);
    for (;;) {
        int error = 0;
        const long long got = read(contents.data() + length, contents.size() - length, error);
        if (got < 0) {
            fault = datFileFault::System(error);
            contents.clear();
            return FileReadResult::kReadFailed;
        }
        if (got == 0) break;
        length += static_cast<size_t>(got);
        if (length > maxBytes) {
            fault.kind = datFileFault::Kind::kTooLarge;
            contents.clear();
            return FileReadResult::kCannotOpen;
        }
    }
    contents.resize(length);
    return FileReadResult::kOk;
}
