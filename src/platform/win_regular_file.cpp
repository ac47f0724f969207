#include <windows.h>

#include <algorithm>

#include "platform/native_path.h"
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
    size_t length = 0;
    // One byte beyond the limit tells a file that grew past it while being read.
    contents.resize(maxBytes + 1);
    for (;;) {
        DWORD got = 0;
        const auto wanted = static_cast<DWORD>(std::min(contents.size() - length, kReadChunk));
        if (!ReadFile(handle, contents.data() + length, wanted, &got, nullptr)) {
            fault = datFileFault::System(static_cast<int>(GetLastError()));
            contents.clear();
            return FileReadResult::kReadFailed;
        }
        if (got == 0) break;
        length += got;
        if (length > maxBytes) {
            fault.kind = datFileFault::Kind::kTooLarge;
            contents.clear();
            return FileReadResult::kCannotOpen;
        }
    }
    contents.resize(length);
    return FileReadResult::kOk;
}
