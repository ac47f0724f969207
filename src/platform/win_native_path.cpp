#include <windows.h>

#include <cstdio>
#include <string_view>

#include "platform/native_path.h"
#include "platform/win_full_path.h"
#include "platform/win_wide_text.h"

namespace {

// A folder's path must leave room for a file name of twelve characters below the old limit.
constexpr size_t kShortPathLimit = MAX_PATH - 12;
constexpr std::wstring_view kLongPrefix = L"\\\\?\\";
constexpr std::wstring_view kLongUncPrefix = L"\\\\?\\UNC\\";
constexpr std::wstring_view kDevicePrefix = L"\\\\.\\";

}  // namespace

std::wstring FullWidePath(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return path;
    full.resize(length);
    return full;
}

std::filesystem::path NativePath(const std::string& path) {
    const std::wstring wide = WideFromUtf8(path);
    // An empty path stays empty, and one in the system's own forms stays as it is.
    if (wide.empty() || wide.starts_with(kLongPrefix) || wide.starts_with(kDevicePrefix))
        return wide;
    const std::wstring full = FullWidePath(wide);
    if (full.size() < kShortPathLimit) return wide;
    // The long form takes no relative parts, no "." or "..", and only backslashes: the full
    // path has none of them.
    if (full.starts_with(L"\\\\")) return std::wstring(kLongUncPrefix) + full.substr(2);
    return std::wstring(kLongPrefix) + full;
}

std::string PathText(const std::filesystem::path& path) {
    std::wstring_view text = path.native();
    if (text.starts_with(kLongUncPrefix)) {
        return Utf8FromWide(L"\\\\" + std::wstring(text.substr(kLongUncPrefix.size())));
    }
    if (text.starts_with(kLongPrefix)) text.remove_prefix(kLongPrefix.size());
    return Utf8FromWide(text);
}

std::FILE* OpenFile(const std::string& path, const char* mode) {
    return _wfopen(NativePath(path).c_str(), WideFromUtf8(mode).c_str());
}
