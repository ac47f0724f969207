/*
 * Implements the shared Windows test helpers with the UTF-16 file calls, converting each UTF-8
 * path through NativePath. WinTempFolder makes a uniquely named folder in the temporary folder,
 * and RemoveTree deletes it with all its contents when the object is destroyed. ReadWholeFile and
 * WriteWholeFile move whole files in and out of such a folder.
 */
#include "windows/windows_test_support.h"

#include <windows.h>

#include <atomic>
#include <stdexcept>

#include "platform/native_path.h"
#include "platform/win_handle.h"
#include "platform/win_wide_text.h"

namespace {

// Counts the folders made by this process, so two folders of the same process get different names,
// even when separate threads make them.
std::atomic<int> g_folderCount{0};

// Removes a folder with everything in it, read-only files and paths past the old limit too
// (which std::filesystem::remove_all does not reach).
void RemoveTree(const std::string& folder) {
    WIN32_FIND_DATAW entry{};
    const HANDLE search = FindFirstFileW(NativePath(folder + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::string path = folder + "\\" + Utf8FromWide(name);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                // The read-only attribute is cleared first, since DeleteFileW refuses a read-only
                // file.
                SetFileAttributesW(NativePath(path).c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(NativePath(path).c_str());
            }
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    // Runs after the contents are gone, since RemoveDirectoryW removes only an empty folder.
    RemoveDirectoryW(NativePath(folder).c_str());
}

}  // namespace

WinTempFolder::WinTempFolder() {
    wchar_t temporary[MAX_PATH + 1] = {};
    if (GetTempPathW(MAX_PATH + 1, temporary) == 0) throw std::runtime_error("no temporary folder");
    // Process numbers come again (under wine at every run): a name left by an earlier run that
    // ended badly is passed over.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        m_path = Utf8FromWide(temporary) + "ktv818x-t\xC3\xABst-" +
                 std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++g_folderCount);
        // Only a name that already exists is worth another try with the next count; any other
        // error ends the loop and throws.
        if (CreateDirectoryW(NativePath(m_path).c_str(), nullptr)) return;
        if (GetLastError() != ERROR_ALREADY_EXISTS) break;
    }
    throw std::runtime_error("cannot make a folder in " + Utf8FromWide(temporary));
}

WinTempFolder::~WinTempFolder() {
    RemoveTree(m_path);
}

std::string ReadWholeFile(const std::string& path) {
    const cmcWinHandle file(CreateFileW(NativePath(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                        nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file.IsOpen()) return {};
    std::string contents;
    char buffer[4096];
    DWORD got = 0;
    // Reads 4096-byte pieces until ReadFile fails or returns 0 bytes at the end of the file, so an
    // unreadable file and an empty file both give "".
    while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr) && got > 0)
        contents.append(buffer, got);
    return contents;
}

bool WriteWholeFile(const std::string& path, const std::string& contents) {
    // CREATE_ALWAYS empties an existing file; success needs every byte written by the one
    // WriteFile call.
    const cmcWinHandle file(CreateFileW(NativePath(path).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file.IsOpen() &&
           WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written,
                     nullptr) &&
           written == contents.size();
}

std::string LongName() {
    // 240 ASCII letters around one multi-byte UTF-8 sequence; with the temporary folder's path in
    // front and a file name after, a path inside it passes the limit.
    return std::string(120, 'l') + "\xE2\x80\x94" + std::string(120, 'o');
}
