#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/atomic_file.h"
#include "platform/native_path.h"
#include "platform/path_parts.h"
#include "platform/whole_number.h"
#include "platform/win_full_path.h"
#include "platform/win_handle.h"
#include "platform/win_wide_text.h"

namespace {

constexpr char kTemporaryMark[] = ".ktv818x-tmp-";
// Checking a file lets others go on with it in every way.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// What a save would replace: the full path of the file, after any links.
struct Target {
    std::string path;
    bool exists = false;
};

bool Fail(datFileFault* fault, datFileFault value) {
    if (fault) *fault = value;
    return false;
}

bool FailWithLastError(datFileFault* fault) {
    return Fail(fault, datFileFault::System(static_cast<int>(GetLastError())));
}

// The path with its folder named in full: a temporary file beside it needs the folder, and
// "C:boat.icf" or "..\\boat.icf" do not say it plainly.
std::string FullPathText(const std::string& path) {
    return PathText(FullWidePath(WideFromUtf8(path)));
}

// The path of the file a link leads to.
bool FollowLinks(const cmcWinHandle& file, Target& target, datFileFault* fault) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFinalPathNameByHandleW(file.get(), buffer.data(), static_cast<DWORD>(buffer.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0) return FailWithLastError(fault);
        if (length < buffer.size()) {
            buffer.resize(length);
            target.path = PathText(buffer);
            return true;
        }
        buffer.resize(length + 1);
    }
}

bool FindTarget(const std::string& path, Target& target, datFileFault* fault) {
    target.path = FullPathText(path);
    // Links are followed; a folder opens only with backup semantics.
    const cmcWinHandle file(CreateFileW(NativePath(target.path).c_str(), FILE_READ_ATTRIBUTES,
                                        kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.IsOpen()) {
        // A new file; a missing folder gives another error.
        if (GetLastError() != ERROR_FILE_NOT_FOUND) return FailWithLastError(fault);
        target.exists = false;
        return true;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    // NUL, CON, COM1 and pipes open too: only a file on a disk is replaced.
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return Fail(fault, datFileFault{datFileFault::Kind::kNotRegular, 0});
    }
    // A file the user made read-only stays untouched, as an ordinary overwrite would fail.
    if (information.dwFileAttributes & FILE_ATTRIBUTE_READONLY)
        return Fail(fault, datFileFault::System(ERROR_ACCESS_DENIED));
    // The path itself may be a link: the save replaces the file it leads to.
    const DWORD ownAttributes = GetFileAttributesW(NativePath(target.path).c_str());
    if (ownAttributes != INVALID_FILE_ATTRIBUTES &&
        (ownAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && !FollowLinks(file, target, fault)) {
        return false;
    }
    target.exists = true;
    return true;
}

// The rename over the file needs the right to delete it, and no other program may hold it open
// without letting it go (a spreadsheet that keeps its file locked): both show before a byte is
// written.
bool CheckReplaceableFile(const Target& target, datFileFault* fault) {
    if (!target.exists) return true;
    const cmcWinHandle file(CreateFileW(NativePath(target.path).c_str(), DELETE, kShareAll, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    return file.IsOpen() || FailWithLastError(fault);
}

bool IsProcessGone(DWORD pid) {
    const cmcWinHandle process(OpenProcess(SYNCHRONIZE, FALSE, pid));
    // Another user's process is not to be opened, but it is alive.
    if (!process.IsOpen()) return GetLastError() == ERROR_INVALID_PARAMETER;
    return WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
}

// Removes the temporaries of target left by processes that ended before their rename, and any
// earlier one of this process, whose number the system may have given again.
void RemoveStaleTemporaries(const std::string& target) {
    const std::string prefix = "." + FileNameOf(target) + kTemporaryMark;
    const std::string folder = WithTrailingSeparator(FolderOf(target));
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW(NativePath(folder + prefix + "*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = Utf8FromWide(entry.cFileName);
        if (!name.starts_with(prefix)) continue;
        const std::optional<DWORD> pid =
            ParseWholeNumber<DWORD>(std::string_view(name).substr(prefix.size()));
        if (!pid || (*pid != GetCurrentProcessId() && !IsProcessGone(*pid))) continue;
        DeleteFileW(NativePath(folder + name).c_str());
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

bool WriteAll(HANDLE file, std::string_view contents) {
    while (!contents.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<size_t>(contents.size(), 1 << 20));
        DWORD written = 0;
        if (!WriteFile(file, contents.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        contents.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::string TemporaryPathFor(const std::string& target, long pid) {
    const std::string name = "." + FileNameOf(target) + kTemporaryMark + std::to_string(pid);
    return WithTrailingSeparator(FolderOf(target)) + name;
}

AtomicWriteResult CheckReplaceable(const std::string& path, datFileFault* fault) {
    if (fault) *fault = {};
    Target target;
    if (!FindTarget(path, target, fault) || !CheckReplaceableFile(target, fault))
        return AtomicWriteResult::kCannotCreate;
    // Whether the folder takes a new file shows only by making one; it goes when closed.
    const std::string probe =
        TemporaryPathFor(target.path, static_cast<long>(GetCurrentProcessId()));
    const cmcWinHandle file(
        CreateFileW(NativePath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!file.IsOpen()) {
        FailWithLastError(fault);
        return AtomicWriteResult::kCannotCreate;
    }
    return AtomicWriteResult::kOk;
}

AtomicWriteResult WriteFileAtomically(const std::string& path, std::string_view contents,
                                      datFileFault* fault) {
    if (fault) *fault = {};
    Target target;
    if (!FindTarget(path, target, fault) || !CheckReplaceableFile(target, fault))
        return AtomicWriteResult::kCannotCreate;
    RemoveStaleTemporaries(target.path);
    const std::filesystem::path temporary =
        NativePath(TemporaryPathFor(target.path, static_cast<long>(GetCurrentProcessId())));
    cmcWinHandle file(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) {
        FailWithLastError(fault);
        return AtomicWriteResult::kCannotCreate;
    }
    const bool written = WriteAll(file.get(), contents) && FlushFileBuffers(file.get());
    const DWORD writeError = GetLastError();
    const bool closed = file.Close();
    // The rename replaces the file in one step, and returns only once it is on the disk. The
    // new file takes the folder's permissions, as any new file there would.
    if (!written || !closed ||
        !MoveFileExW(temporary.c_str(), NativePath(target.path).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        Fail(fault, datFileFault::System(static_cast<int>(!written ? writeError : GetLastError())));
        DeleteFileW(temporary.c_str());
        return AtomicWriteResult::kWriteFailed;
    }
    return AtomicWriteResult::kOk;
}
