#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <cstdlib>
#include <filesystem>

#include "platform/data_folder.h"
#include "platform/native_path.h"

namespace {

constexpr const wchar_t* kProgramFolder = L"ktv818x";

// %LOCALAPPDATA% first, so that a test or a portable set-up may point it elsewhere; then the
// system's own answer.
std::filesystem::path LocalApplicationData() {
    if (const wchar_t* variable = _wgetenv(L"LOCALAPPDATA")) {
        const std::filesystem::path path(variable);
        if (path.is_absolute()) return path;
    }
    wchar_t* known = nullptr;
    std::filesystem::path path;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &known) == S_OK) path = known;
    CoTaskMemFree(known);
    if (!path.empty()) return path;
    std::error_code error;
    return std::filesystem::temp_directory_path(error);
}

}  // namespace

std::string UserDataFolder() {
    return PathText(LocalApplicationData() / kProgramFolder);
}
