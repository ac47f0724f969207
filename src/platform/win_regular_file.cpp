#include <windows.h>

#include <algorithm>

#include "platform/native_path.h"
#include "platform/read_at_most.h"
#include "platform/regular_file.h"
#include "platform/win_handle.h"

namespace {

// The most one ReadFile is asked for: its count is 32 bits wide.
constexpr size_t kReadChunk = size_t{1} << 20;

}  // namespace

FileReadResult ReadRegularFile(const std::string& path, size_t maxBytes, std::string& contents,
                               datFileFault& fault) {
    contents.clear();
    fault = {};
    const std::filesystem::path native = NativePath(path);
    // A folder opens only with backup semantics; without them it fails as access denied, which
    // would hide what it is.
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        fault.kind = datFileFault::Kind::kNotRegular;
        return FileReadResult::kCannotOpen;
    }
    // Others may go on reading, writing, renaming or deleting it: the program reads a snapshot.
    const cmcWinHandle file(CreateFileW(native.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) {
        fault = datFileFault::System(static_cast<int>(GetLastError()));
        return FileReadResult::kCannotOpen;
    }
    const HANDLE handle = file.get();
    // NUL, CON, COM1 and pipes are no files: a read of them would never end or never come.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        fault.kind = datFileFault::Kind::kNotRegular;
        return FileReadResult::kCannotOpen;
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle, &size)) {
        fault = datFileFault::System(static_cast<int>(GetLastError()));
        return FileReadResult::kCannotOpen;
    }
    if (static_cast<unsigned long long>(size.QuadPart) > maxBytes) {
        fault.kind = datFileFault::Kind::kTooLarge;
        return FileReadResult::kCannotOpen;
    }
    return ReadAtMost(maxBytes, contents, fault, [&](char* buffer, size_t room, int& error) {
        DWORD got = 0;
        if (!ReadFile(handle, buffer, static_cast<DWORD>(std::min(room, kReadChunk)), &got,
                      nullptr)) {
            error = static_cast<int>(GetLastError());
            return -1LL;
        }
        return static_cast<long long>(got);
    });
}
